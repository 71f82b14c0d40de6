#include "game/core/FootRings.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/particles/EffectTextures.h"
#include "engine/particles/WorldSprite.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"

namespace game {

namespace {
/// The water's surface over the flat she wades in, a hair above it so the ring is not lost in it.
constexpr float kSurface = 0.16f;
/// She counts as wading while her feet are this near the flat (in flight she is hundreds of units up).
constexpr float kOnTheFlat = 0.05f;
/// A ring for every this much of her walk, and one every this many seconds while she stands.
constexpr float kStride = 1.1f;
constexpr float kStillInterval = 2.6f;
/// A ring's life, its width at the start and at the end (world units), and its strongest opacity.
constexpr float kLife = 1.6f;
constexpr float kStartWidth = 0.35f;
constexpr float kEndWidth = 2.2f;
constexpr float kOpacity = 0.26f;
constexpr float kStillOpacity = 0.18f;
const engine::Vec3 kTint{0.92f, 0.97f, 1.0f};

bool WadingState(GameState s) {
    switch (s) {
        case GameState::Title:
        case GameState::Hub:
        case GameState::EnteringPurification:
        case GameState::PurificationActive:
        case GameState::PurificationFinished:
        case GameState::IntrospectionLevel:
        case GameState::IllusionLevel:
            return true;
        default:
            return false;
    }
}
}  // namespace

void FootRings::Created() {
    engine::Object& scripts = world().Find("Scripts");
    attributes = scripts.TryGet<Attributes>();
    gameObjectManager = scripts.TryGet<GameObjectManager>();
    MakeRings(girl, "FootRing");
    MakeRings(twin, "TwinFootRing");
}

void FootRings::MakeRings(Walker& walker, const std::string& name) {
    for (int i = 0; i < kRings; ++i) {
        engine::Object& o = world().Create(name + std::to_string(i), &object());
        // The quad lies flat on the water, facing up.
        o.transform().SetLocalEuler({90.0f, 0.0f, 0.0f});
        auto& sprite = o.Add<engine::WorldSprite>(engine::EffectSprite(engine::EffectTexture::Ring));
        sprite.look.blend = engine::EffectBlend::Additive;
        sprite.color = engine::Vec4{kTint, 0.0f};
        o.SetActive(false);
        walker.rings[i] = Ring{&o, &sprite, -1.0f};
    }
}

bool FootRings::Wading(const engine::Transform* feet, bool isTwin) const {
    if (!attributes || !feet) return false;
    // The twin walks only the mirror world's courses; the rest of the time she waits far off them.
    const bool walking =
        isTwin ? attributes->gameState == GameState::IllusionLevel : WadingState(attributes->gameState);
    // A pad shrinks her to nothing while it carries her: no rings are left along a way she is not seen on.
    const bool shown = feet->localScale().x > 0.5f;
    return walking && shown && std::abs(feet->position().y) < kOnTheFlat;
}

void FootRings::Start(Walker& walker, engine::Vec3 at, float peak) {
    Ring& ring = walker.rings[walker.next];
    walker.next = (walker.next + 1) % kRings;
    ring.age = 0.0f;
    ring.peak = peak;
    ring.object->transform().SetPosition({at.x, kSurface, at.z});
    ring.object->transform().SetLocalScale(engine::Vec3{kStartWidth});
    ring.sprite->color = engine::Vec4{kTint, 0.0f};
    ring.object->SetActive(true);
}

void FootRings::Spread(Ring& ring, float dt) {
    if (ring.age < 0.0f) return;
    ring.age += dt;
    const float t = ring.age / kLife;
    if (t >= 1.0f) {
        ring.age = -1.0f;
        ring.object->SetActive(false);
        return;
    }
    // Quick to open and slow to settle; it comes up within a tenth of its life and fades as it spreads,
    // mostly gone before it is wide, where the picture's line is thickest and would read as a hoop.
    const float left = 1.0f - t;
    const float eased = 1.0f - left * left;
    ring.object->transform().SetLocalScale(engine::Vec3{kStartWidth + (kEndWidth - kStartWidth) * eased});
    ring.sprite->color.w = ring.peak * std::min(1.0f, 10.0f * t) * left * left * left;
}

void FootRings::Follow(Walker& walker, const engine::Transform* feet, bool isTwin, float dt) {
    if (!Wading(feet, isTwin)) {
        walker.seen = false;
        for (Ring& ring : walker.rings) Spread(ring, dt);
        return;
    }
    const engine::Vec3 at = feet->position();
    if (!walker.seen) {
        walker.last = at;
        walker.seen = true;
    }
    engine::Vec3 moved = at - walker.last;
    moved.y = 0.0f;
    const float step = glm::length(moved);
    walker.last = at;
    // A teleport or a scene change is no stride.
    if (step < 1.0f) walker.walked += step;
    if (step > 1e-3f)
        walker.still = 0.0f;
    else
        walker.still += dt;
    if (walker.walked >= kStride) {
        walker.walked = 0.0f;
        Start(walker, at, kOpacity);
    } else if (walker.still >= kStillInterval) {
        walker.still = 0.0f;
        Start(walker, at, kStillOpacity);
    }
    for (Ring& ring : walker.rings) Spread(ring, dt);
}

void FootRings::Step() {
    const float dt = world().dt();
    const auto feet = [](const engine::Ref<engine::Transform>& t) { return t ? t.get() : nullptr; };
    const GameObjectManager* g = gameObjectManager;
    Follow(girl, g ? feet(g->characterTransform) : nullptr, false, dt);
    Follow(twin, g ? feet(g->transparentCharacterTransform) : nullptr, true, dt);
}

}  // namespace game
