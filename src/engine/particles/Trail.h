#pragma once
/// A ribbon of light that follows its object and fades behind it: the coloured wake of a light beam.
///
/// At the end of each step the trail records where its object ended up (in world space, whenever it has
/// moved `minVertexDistance` since the last point) and forgets points older than `time` seconds. It is
/// drawn as a camera-facing ribbon from the object back to the oldest point, `width` wide times
/// `widthCurve`, coloured by `colorGradient`; both are sampled by age over `time` (0 at the object, 1 at the
/// end), so the tail thins and fades out smoothly as it runs out.
///
/// The ribbon never joins places that were not travelled between: a jump of more than
/// `EffectsRegistry::kJumpDistance` in one step (a teleport), `Break`, and a pause in `emitting` each start a
/// new piece, and the old one fades where it is. Disabling the trail (or its object) clears it.

#include <deque>
#include <vector>

#include "engine/particles/EffectTypes.h"
#include "engine/particles/EffectsRegistry.h"
#include "engine/scene/Component.h"

namespace engine {

/// One drawn point of a ribbon, head first.
struct TrailVertex {
    Vec3 position;
    float width;
    Vec4 color;
    float along;  // 0 at the head, 1 where the trail runs out
};

class Trail final : public Component {
    ENGINE_COMPONENT(Trail)
  public:
    Trail() { look.glow = 0.3f; }

    /// Seconds a point lasts.
    float time = 1.5f;
    float width = 0.2f;
    FloatCurve widthCurve{{0.0f, 1.0f}, {1.0f, 0.0f}};
    ColorGradient colorGradient;
    float minVertexDistance = 0.05f;
    /// Whether it records new points; when off, what is there fades out.
    bool emitting = true;
    EffectLook look;

    struct Point {
        Vec3 position;
        double time;
        bool startsPiece;  // not joined to the point before
    };
    const std::deque<Point>& points() const { return points_; }

    /// Forgets every point.
    void Clear();
    /// The next point starts a new piece: call it around a move that should not be drawn.
    void Break() { breakPending_ = true; }

    /// Records the object's position for this step. Called by the registry.
    void Record();
    /// The pieces of the ribbon as drawn `alpha` of the way from the previous step to the last one.
    /// Each piece has at least two vertices; curves are smoothed between recorded points.
    void Collect(float alpha, std::vector<std::vector<TrailVertex>>& pieces) const;

    void Enabled() override;
    void Disabled() override;

  private:
    void DropExpired(double now);
    void CollectPiece(std::size_t first, std::size_t end, bool withHead, Vec3 head, double drawTime,
                      std::vector<std::vector<TrailVertex>>& pieces) const;
    TrailVertex VertexAt(Vec3 position, double age) const;

    std::deque<Point> points_;
    Vec3 head_{0.0f};
    Vec3 previousHead_{0.0f};
    bool headValid_ = false;
    bool breakPending_ = false;
    bool wasEmitting_ = true;
};

}  // namespace engine
