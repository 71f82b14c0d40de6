// The look-ups that every behaviour shares.

#include "game/levels/behaviours/Frame.h"

#include "engine/physics/Colliders.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Controls.h"
#include "game/core/Teleport.h"
#include "game/levels/behaviours/Support.h"
#include "game/levels/framework/LevelObjectManager.h"
#include "game/levels/framework/Switches.h"
#include "game/ui/CharacterCanvas.h"

namespace game::behaviours {

using namespace support;

// The index is looked up afresh at each call, so an object that has gone since the last frame
// gives null and not a stale pointer.
engine::Transform* Resolve(const LevelObjectManager& objects, ObjectRef ref) {
    switch (ref.list) {
        case List::BridgeGroup:
            return Entry(objects.lightBridgeGroupTransfrom, ref.index);
        case List::Carrier:
            return Entry(objects.dynamicObjectTransfrom, ref.index);
        case List::EmptyGroup:
            return Entry(objects.emptyGroupTransfrom, ref.index);
        case List::Pad:
            return Entry(objects.teleportTransfrom, ref.index);
    }
    return nullptr;
}

// Having a root is not enough: one at or below kBuiltHeight counts as not built. That is how a
// partition that was parked lower down stops its signs, cubes and gated movers without being
// removed.
bool PartitionBuilt(const LevelObjectManager& objects, int partition) {
    const engine::Transform* root = Entry(objects.partitionTransform, partition);
    return root && root->localPosition().y > kBuiltHeight;
}

bool GateOpen(const Frame& frame, Gate gate) {
    switch (gate.kind) {
        case GateKind::Always:
            return true;
        case GateKind::Built:
            return PartitionBuilt(frame.objects, gate.index);
        case GateKind::PadShown: {
            const engine::Transform* pad = Entry(frame.objects.teleportTransfrom, gate.index);
            // This asks for the pad's own active flag, while FigureOf asks for the twin's state in
            // the whole hierarchy.
            return pad && pad->object().activeSelf();
        }
        case GateKind::CarrierShown: {
            const engine::Transform* carrier = Entry(frame.objects.dynamicObjectTransfrom, gate.index);
            return carrier && carrier->object().activeSelf();
        }
        case GateKind::BuiltEither:
            return PartitionBuilt(frame.objects, gate.index) || PartitionBuilt(frame.objects, gate.other);
        // A level without a Teleport counts as having no flight under way, so the gate then
        // depends on the partition alone.
        case GateKind::BuiltNoFlight:
            return PartitionBuilt(frame.objects, gate.index) &&
                   !(frame.teleport && frame.teleport->startTeleport);
    }
    return false;
}

// Left is Right with the sign turned: 90 degrees give {-90, 0, 0} for Left and {90, 0, 0} for
// Right.
engine::Vec3 SpinDegrees(SpinAxis axis, float degrees) {
    switch (axis) {
        case SpinAxis::Forward:
            return {0, 0, degrees};
        case SpinAxis::Up:
            return {0, degrees, 0};
        case SpinAxis::Left:
            return {-degrees, 0, 0};
        case SpinAxis::Right:
            return {degrees, 0, 0};
    }
    return {};
}

namespace support {

// The character is always there, but the twin may be missing or switched off, as RunMirrorEnd does
// to her, so callers must test for null.
const engine::Transform* FigureOf(const Frame& frame, Figure figure) {
    if (figure == Figure::Character) return &frame.character;
    if (!frame.twin || !frame.twin->object().activeInHierarchy()) return nullptr;
    return frame.twin;
}

// The comparison is strict: a figure exactly `reach` away is outside. The distance counts height
// too, so standing far above or below the point can also put a figure out of reach.
bool Within(const engine::Transform& figure, engine::Vec3 point, float reach) {
    return glm::distance(figure.position(), point) < reach;
}

SimpleSwitch* Simple(const Frame& frame, int index) {
    return Entry(frame.objects.simpleSwitchScript, index);
}

AdvancedSwitch* Advanced(const Frame& frame, int index) {
    return Entry(frame.objects.advancedSwitchScript, index);
}

// The value is read from the local position, so the limits are in the space of the object's
// parent. At a limit of 2, an object at exactly 2 passes AtMost and AtLeast but neither Below nor
// Above. Compare::None passes whatever the position is.
bool Passes(const engine::Transform& t, const Test& test) {
    const float v = t.localPosition()[static_cast<int>(test.axis)];
    switch (test.compare) {
        case Compare::None:
            return true;
        case Compare::Below:
            return v < test.value;
        case Compare::AtMost:
            return v <= test.value;
        case Compare::Above:
            return v > test.value;
        case Compare::AtLeast:
            return v >= test.value;
    }
    return false;
}

void SetSkills(const Frame& frame, bool shown) {
    if (!frame.canvas) return;
    // The loop runs over the addresses of the canvas's members, so no button is copied. Each may
    // be empty and is tested by itself, so one missing button does not keep the others from
    // changing.
    for (const auto* button :
         {&frame.canvas->mysteriousProtectionButton, &frame.canvas->energyTransformButton,
          &frame.canvas->negativeEnergyImmunityButton}) {
        if (*button) (*button)->object().SetActive(shown);
    }
}

// A missing owner or a missing collider leaves everything as it was, so callers can pass the
// result of a look-up straight in.
void SetFence(engine::Transform* owner, int fence, bool on) {
    if (!owner) return;
    if (auto* collider = LevelObjectManager::GetCollider(owner->object(), fence)) collider->SetEnabled(on);
}

SimpleSwitch* SwitchInPartition(const LevelObjectManager& objects, int partition) {
    const engine::Transform* root = Entry(objects.partitionTransform, partition);
    if (!root) return nullptr;
    // The script and transform lists run side by side, with one index for the same switch, and the
    // walk stops at the end of the shorter one.
    for (std::size_t i = 0; i < objects.simpleSwitchScript.size() && i < objects.simpleSwitchTransfrom.size();
         ++i) {
        const engine::Transform* t = objects.simpleSwitchTransfrom[i].get();
        // Only a direct child of the partition's root counts, and the first one found decides. A
        // second switch in the same partition is not reached this way.
        if (t && t->object().parent() == &root->object()) return objects.simpleSwitchScript[i].get();
    }
    return nullptr;
}

void EaseSlide(engine::Transform& object, engine::Vec3 to, float share) {
    object.SetPosition(engine::EaseToward(object.localPosition(), to, share));
}

}  // namespace support

}  // namespace game::behaviours
