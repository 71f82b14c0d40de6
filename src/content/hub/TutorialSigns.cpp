// What the main tutorial clones in the hub: the target sign that marks where to walk, and the flat
// arrows on the salt that lead there.

#include "content/hub/TutorialSigns.h"

#include "content/canvas/Kit.h"
#include "engine/particles/WorldSprite.h"
#include "engine/scene/Resources.h"
#include "game/core/Teleport.h"

namespace content {

using namespace engine;

namespace {
// The pointer's picture is drawn large; in the world it is a sign a little taller than the girl's head.
constexpr float kTargetSignScale = 0.42f;
constexpr float kDirectionSignScale = 1.2f;
constexpr float kSignGlow = 0.35f;
}  // namespace

void RegisterTutorialSigns(World& world) {
    Resources& resources = world.resources();
    resources.RegisterTemplate("Particles/TargetPositionSign", [](Object& root) {
        root.Add<game::TargetPositionSign>();
        canvas::Sprites sprites;
        auto& sprite = root.Add<WorldSprite>(sprites.Get("pointer"));
        sprite.flipY = true;  // the arrow points down at the spot
        sprite.look.glow = kSignGlow;
        root.transform().SetLocalScale(Vec3{kTargetSignScale});
    });
    resources.RegisterTemplate("Particles/TargetDirectionSign", [](Object& root) {
        canvas::Sprites sprites;
        auto& sprite = root.Add<WorldSprite>(sprites.Get("arrow"));
        sprite.flipY = true;  // laid flat, the sign points along its local -y
        sprite.color = Vec4{1, 1, 1, 0.9f};
        root.transform().SetLocalScale(Vec3{kDirectionSignScale});
    });
}

}  // namespace content
