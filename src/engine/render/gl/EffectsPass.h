#pragma once
/// Draws the world's live particles, trails and world sprites in the transparent part of each picture.
///
/// Everything goes through one small shader as streamed quads and ribbons: particles turn to face the
/// camera (or stretch along their motion), trails are camera-facing ribbons, world sprites stand at their
/// objects' poses. Colours are premultiplied in the shader, with an additive share that keeps the alpha
/// out, so additive light and alpha-blended pictures mix under one blend state, and things are drawn
/// in sorting order, far before near, merged into one draw call for each run of the same texture.
/// Depth is tested against the opaque scene and never written. In the water's mirrored picture the
/// clip plane is honoured in the fragment shader.
///
/// Positions come from the effects themselves, between their last two steps by the frame's `alpha`
/// (see `EffectsRegistry`); `CaptureStep` has nothing to do.

#include <memory>

#include "engine/render/gl/Renderer.h"

namespace engine::gl {

class EffectsPass final : public RenderPass {
  public:
    explicit EffectsPass(World& world);
    ~EffectsPass() override;
    EffectsPass(const EffectsPass&) = delete;
    EffectsPass& operator=(const EffectsPass&) = delete;

    void Initialize() override;
    void DrawTransparent(const Context& context) override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// The effects pass of `world`, ready for `Renderer::AddPass`.
std::unique_ptr<RenderPass> MakeEffectsPass(World& world);

}  // namespace engine::gl
