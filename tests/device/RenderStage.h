#pragma once
// The small stage the renderer's feature tests draw on: a camera, a black background and a renderer.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/render/gl/Context.h"
#include "engine/render/gl/Renderer.h"
#include "engine/scene/World.h"

namespace engine {

inline constexpr int kW = 320;
inline constexpr int kH = 180;

/// A camera at the origin looking along +z over a black background, and a renderer.
class Stage : public ::testing::Test {
  protected:
    gl::OffscreenContext context{kW, kH};
    World world;
    Camera& camera = world.Create("Camera").Add<Camera>();
    std::unique_ptr<gl::Renderer> renderer;

    void SetUp() override {
        camera.clear = ClearMode::Color;
        camera.clearColor = {0, 0, 0, 1};
        camera.fieldOfView = 60.0f;
    }
    gl::Renderer& R() {
        if (!renderer) renderer = std::make_unique<gl::Renderer>(world);
        return *renderer;
    }
    Object& Add(const char* name, std::shared_ptr<Mesh> mesh, const char* shader, Vec4 colour, Vec3 at) {
        Object& o = world.Create(name);
        o.transform().SetPosition(at);
        auto m = Material::Make(shader);
        m->SetColour("_Color", colour);
        o.Add<MeshRenderer>(std::move(mesh), m);
        return o;
    }
    /// Brightness (0..255) of a pixel counted from the bottom left.
    int Brightness(const std::vector<std::uint8_t>& px, int x, int y) const {
        const std::uint8_t* p = &px[(std::size_t(kH - 1 - y) * kW + x) * 4];
        return (p[0] + p[1] + p[2]) / 3;
    }
    std::vector<std::uint8_t> Frame(float alpha = 1.0f) {
        R().Draw(kW, kH, alpha);
        return R().ReadPixels(kW, kH);
    }
};

}  // namespace engine
