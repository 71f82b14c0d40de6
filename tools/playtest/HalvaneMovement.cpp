#include "HalvaneMovement.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/scene/Object.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Joystick.h"

namespace playtest {

namespace {

// The finger that works the stick; well away from the ids scripts use with `touch`.
constexpr int kStickFinger = 41;
// `walk` stops this near its point (along the ground), gives up after this long, and counts itself stuck
// when a stretch of this many seconds brings it less than kProgress nearer.
constexpr float kWalkArrived = 0.5f;
constexpr float kWalkTimeout = 60.0f;
constexpr float kStuckWindow = 2.0f;
constexpr float kProgress = 0.25f;

// Where the held finger is, per driver (a script drives one game at a time).
struct Finger {
    bool down = false;
    engine::Vec2 at{0};
};
Finger& HeldFinger(Driver& driver) {
    static std::map<const Driver*, Finger> fingers;
    return fingers[&driver];
}

game::Joystick& StickOf(Driver& driver) {
    engine::Object* stick = driver.world().TryFind(game::kJoystickPath);
    // The first play's tutorial lifts the stick in front of its layer for a while.
    for (const char* layer : {"TutorialButtonLayer/Joystick", "TutorialUntouchableLayer/Joystick"})
        if (!stick)
            stick = driver.world().TryFind(std::string("CharacterCanvas/CharacterCanvasTotalLayer/") + layer);
    game::Joystick* joystick = stick ? stick->TryGet<game::Joystick>() : nullptr;
    if (!joystick) throw CommandError("no joystick at " + std::string(game::kJoystickPath));
    return *joystick;
}

engine::Object& Scripts(Driver& driver) {
    engine::Object* scripts = driver.world().TryFind("Scripts");
    if (!scripts) throw CommandError("the game has no Scripts object");
    return *scripts;
}

void Push(Driver& driver, engine::InputEvent::Kind kind, engine::Vec2 at) {
    driver.input().Push({.kind = kind, .id = kStickFinger, .position = at});
}

/// Holds the stick toward a direction of length up to 1 (screen x right, y up); the finger goes down on the
/// base first if it is not already down, and the move follows in the next step.
void Hold(Driver& driver, engine::Vec2 direction) {
    game::Joystick& stick = StickOf(driver);
    const engine::Vec3 base3 = stick.joystickBackgroundTransform->position();
    const engine::Vec2 base{base3.x, base3.y};
    if (glm::length(direction) > 1.0f) direction = glm::normalize(direction);
    const engine::Vec2 at = base + direction * stick.maxMovingDistance;
    Finger& finger = HeldFinger(driver);
    if (!finger.down) {
        Push(driver, engine::InputEvent::Kind::Down, base);
        driver.Step();
        finger.down = true;
        finger.at = base;
    }
    if (at != finger.at) {
        Push(driver, engine::InputEvent::Kind::Move, at);
        finger.at = at;
    }
    driver.Step();
}

void Let(Driver& driver) {
    Finger& finger = HeldFinger(driver);
    if (!finger.down) return;
    Push(driver, engine::InputEvent::Kind::Up, finger.at);
    finger.down = false;
    driver.Step();
}

void StickCommand(Driver& driver, const Command& command) {
    command.ExpectWords(1, 2, "stick X Y | stick off");
    if (command.words.size() == 1) {
        if (command.words[0] != "off") throw CommandError("usage: stick X Y | stick off");
        Let(driver);
        return;
    }
    const float x = static_cast<float>(command.Number(0, "X"));
    const float y = static_cast<float>(command.Number(1, "Y"));
    if (std::abs(x) > 1 || std::abs(y) > 1) throw CommandError("stick: X and Y lie between -1 and 1");
    Hold(driver, {x, y});
}

/// The yaw (degrees) that turns the stick's screen axes into the world's in the current view: screen up is
/// +z from above, the camera's heading from behind, the reference point's heading in the Introspection
/// levels.
float ViewYaw(const game::Attributes& attributes, const game::GameObjectManager& registry) {
    switch (attributes.cameraMode) {
        case game::CameraMode::ThirdPerson:
            return registry.referenceTransform->euler().y;
        case game::CameraMode::Introspection:
        case game::CameraMode::MirrorAdjustment:
            return registry.characterCameraReferencePointTransform->euler().y;
        default:
            return 0.0f;
    }
}

float GroundDistance(engine::Vec3 a, engine::Vec3 b) {
    return glm::length(engine::Vec2{a.x - b.x, a.z - b.z});
}

void WalkCommand(Driver& driver, const Command& command) {
    command.ExpectWords(2, 2, "walk X Z");
    const float tx = static_cast<float>(command.Number(0, "X"));
    const float tz = static_cast<float>(command.Number(1, "Z"));
    engine::Object& scripts = Scripts(driver);
    const auto& attributes = scripts.Get<game::Attributes>();
    const auto& registry = scripts.Get<game::GameObjectManager>();
    const engine::Transform& character = *registry.characterTransform;
    const engine::Vec3 target{tx, 0, tz};
    const int dtSteps = static_cast<int>(std::lround(1.0f / driver.world().dt()));
    const int window = static_cast<int>(kStuckWindow * dtSteps);
    float windowStart = GroundDistance(character.position(), target);
    // In a walking level, a pad, a puzzle switch or a panel that takes her out of the player's hands ends
    // the walk there, as a player lets go of the stick when she flies off. So does a tutorial that moves
    // on and holds her (at the sign or the energy she was sent to, or for a lesson): the player did what
    // was asked.
    const bool inLevel = attributes.gameState == game::GameState::IntrospectionLevel ||
                         attributes.gameState == game::GameState::IllusionLevel;
    const bool lockedAtStart = attributes.characterActionLocked;
    const auto lessons = [&] {
        return std::array{attributes.tutorialProgressId, attributes.vaveroRoZavizadedovozTutorialProgressId,
                          attributes.zevoraDuVuzovoroTutorialProgressId,
                          attributes.mirrorOfFreedomTutorialProgressId};
    };
    const auto lessonsAtStart = lessons();
    for (int frame = 0; frame < static_cast<int>(kWalkTimeout * dtSteps); ++frame) {
        const float left = GroundDistance(character.position(), target);
        const bool heldByLevel = inLevel && !lockedAtStart && attributes.characterActionLocked;
        const bool heldByTutorial = lessons() != lessonsAtStart && attributes.characterActionLocked;
        if (left < kWalkArrived || heldByLevel || heldByTutorial) {
            Let(driver);
            return;
        }
        if (frame > 0 && frame % window == 0) {
            if (windowStart - left < kProgress) {
                Let(driver);
                throw CommandError("walk: stuck " + engine::FormatNumber(left) + " from the point");
            }
            windowStart = left;
        }
        // The world direction, turned back into the stick's axes for this view.
        const engine::Vec3 p = character.position();
        const float yaw = ViewYaw(attributes, registry) * engine::kDegToRad;
        const engine::Vec2 d = glm::normalize(engine::Vec2{tx - p.x, tz - p.z});
        const engine::Vec2 onStick{d.x * std::cos(yaw) - d.y * std::sin(yaw),
                                   d.x * std::sin(yaw) + d.y * std::cos(yaw)};
        Hold(driver, onStick);
    }
    Let(driver);
    throw CommandError("walk: not there after " + engine::FormatNumber(kWalkTimeout) + " s");
}

}  // namespace

void HoldStick(Driver& driver, engine::Vec2 direction) {
    Hold(driver, direction);
}

bool LetStick(Driver& driver) {
    if (!HeldFinger(driver).down) return false;
    Let(driver);
    return true;
}

void AddMovementCommands(Driver& driver) {
    driver.AddCommand("stick", StickCommand);
    driver.AddCommand("walk", WalkCommand);
}

}  // namespace playtest
