/*
 * Attaches the character's movement, camera, sound and hub effect components to objects that
 * already exist. The stick's parts go on the joystick object, if the world has one; the other
 * eleven go on the object passed in. The caller runs this after adding the registries and before
 * the energy managers and skills.
 */
#include "content/hub/CharacterComponents.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Controls.h"
#include "game/core/CameraRig.h"
#include "game/core/CharacterSpecialEffects.h"
#include "game/core/Controller.h"
#include "game/core/FootRings.h"
#include "game/core/InterfaceSounds.h"
#include "game/core/Joystick.h"
#include "game/core/Music.h"
#include "game/core/ParticleSounds.h"
#include "game/core/Settings.h"
#include "game/core/Teleport.h"
#include "game/core/Transitions.h"
#include "game/ui/HubInterfaceEffects.h"

namespace content {

void PlaceCharacterComponents(engine::World& world, engine::Object& scripts) {
    // The girl's agent walks, and her capsule meets the fence, only where a physics world steps them.
    if (auto* stick = world.TryFind(game::kJoystickPath)) {
        // A handler already there is kept, so the stick does not gain a second, and it is in place
        // before the joystick joins it.
        if (!stick->TryGet<engine::DragHandler>()) stick->Add<engine::DragHandler>();
        stick->Add<game::Joystick>();
    }
    scripts.Add<game::InterfaceSounds>();
    scripts.Add<game::ParticleSounds>();
    scripts.Add<game::Music>();
    scripts.Add<game::Controller>();
    scripts.Add<game::CameraRig>();
    scripts.Add<game::Transitions>();
    scripts.Add<game::Teleport>();
    scripts.Add<game::CharacterSpecialEffects>();
    scripts.Add<game::FootRings>();
    scripts.Add<game::Settings>();
    scripts.Add<game::HubInterfaceEffects>();
}

}  // namespace content
