/*
 * Turns physics contacts into the two "held" flags in the shared attributes, one for the character
 * and one for her twin. Beginning and continuing contacts with obstacles raise the flag chosen by
 * this object's tag, and ending one can lower it. Contacts count only in the Illusion level, while
 * disabling the component lowers its flag in any state.
 */
#include "game/core/CollisionDetection.h"

#include "engine/physics/Contact.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"

namespace game {

namespace {

/// What holds a figure back on its own side of the mirror.
bool IsObstacle(const std::string& tag) {
    return tag == "TransparentObstacle" || tag == "OrganObstacle" || tag == "TransparentWall" ||
           tag == "LightBridge";
}

/// Leaving one of these frees the figure again; leaving a bridge does not (the next plain contact does).
bool FreesOnLeaving(const std::string& tag) {
    return tag == "TransparentObstacle" || tag == "OrganObstacle" || tag == "TransparentWall";
}

// The static string keeps the returned reference valid after the call when the contact has no
// other object.
const std::string& TagOf(const engine::Contact& contact) {
    static const std::string none;
    return contact.other ? contact.other->tag : none;
}

}  // namespace

void CollisionDetection::Created() {
    if (!attributes)
        if (auto* scripts = world().TryFind("Scripts")) attributes = scripts->TryGet<Attributes>();
    thisTag = object().tag;
}

bool CollisionDetection::Acting() const {
    return attributes && attributes->gameState == GameState::IllusionLevel;
}

// Null for any other tag or without attributes, so callers test the pointer before writing.
bool* CollisionDetection::OwnFlag() const {
    if (!attributes) return nullptr;
    if (thisTag == "Character") return &attributes->characterCollided;
    if (thisTag == "TransparentCharacter") return &attributes->transparentCharacterCollided;
    return nullptr;
}

void CollisionDetection::Disabled() {
    if (bool* flag = OwnFlag()) *flag = false;
}

void CollisionDetection::ContactBegan(const engine::Contact& contact) {
    if (!Acting()) return;
    if (IsObstacle(TagOf(contact))) {
        if (bool* flag = OwnFlag()) *flag = true;
    } else {
        // A plain contact frees both figures, not just this one; one still pressed against an
        // obstacle is held again by its next ContactStays.
        attributes->characterCollided = false;
        attributes->transparentCharacterCollided = false;
    }
}

void CollisionDetection::ContactStays(const engine::Contact& contact) {
    if (!Acting() || !IsObstacle(TagOf(contact))) return;
    if (bool* flag = OwnFlag()) *flag = true;
}

void CollisionDetection::ContactEnded(const engine::Contact& contact) {
    if (!Acting() || !FreesOnLeaving(TagOf(contact))) return;
    if (bool* flag = OwnFlag()) *flag = false;
}

}  // namespace game
