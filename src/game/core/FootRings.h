#pragma once
/// Rings on the water at the girl's feet: one for every few steps she wades, and a slow one now and then
/// while she stands, each spreading and fading on the surface. Her glass twin, while she walks the other
/// side of a mirror-world course, leaves the same rings at hers.

#include <array>
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
class Transform;
class WorldSprite;
}  // namespace engine

namespace game {

class Attributes;
class GameObjectManager;

class FootRings final : public engine::Component {
    ENGINE_COMPONENT(FootRings)
  public:
    static constexpr int kRings = 6;

    void Created() override;
    void Step() override;

  private:
    struct Ring {
        engine::Object* object = nullptr;
        engine::WorldSprite* sprite = nullptr;
        float age = -1.0f;  // below 0: resting
        float peak = 0.0f;  // its strongest opacity
    };
    /// One figure that wades, with her own rings.
    struct Walker {
        std::array<Ring, kRings> rings{};
        int next = 0;
        engine::Vec3 last{0.0f};
        bool seen = false;
        float walked = 0.0f;  // since the last ring, world units
        float still = 0.0f;   // seconds since the last ring while she stands
    };

    void MakeRings(Walker& walker, const std::string& name);
    bool Wading(const engine::Transform* feet, bool twin) const;
    void Follow(Walker& walker, const engine::Transform* feet, bool twin, float dt);
    static void Start(Walker& walker, engine::Vec3 at, float peak);
    static void Spread(Ring& ring, float dt);

    Attributes* attributes = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    Walker girl;
    Walker twin;
};

}  // namespace game
