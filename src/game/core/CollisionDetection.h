#pragma once
/// Tells the mirrored figures' movement which figure is held by an obstacle of its own side. On the
/// character (tag "Character") and on the twin (tag "TransparentCharacter"); each raises and lowers its own
/// figure's flag in `Attributes` while a mirror-world level runs.
///
/// A figure that is switched off touches nothing any more, so its flag goes down with it: otherwise a twin
/// switched off against a gate would hold the character still for the rest of the level.

#include <string>

#include "engine/scene/Component.h"

namespace game {

class Attributes;

class CollisionDetection final : public engine::Component {
    ENGINE_COMPONENT(CollisionDetection)
  public:
    Attributes* attributes = nullptr;
    /// The tag of the figure this component sits on, read at creation.
    std::string thisTag;

    void Created() override;
    void Disabled() override;
    void ContactBegan(const engine::Contact& contact) override;
    void ContactStays(const engine::Contact& contact) override;
    void ContactEnded(const engine::Contact& contact) override;

  private:
    bool Acting() const;
    bool* OwnFlag() const;
};

}  // namespace game
