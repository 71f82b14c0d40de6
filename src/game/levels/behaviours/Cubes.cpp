// What a melted ice cube lets out, once.

#include "game/levels/behaviours/Cubes.h"
#include "engine/scene/Object.h"
#include "game/levels/behaviours/Support.h"
#include "game/levels/framework/LevelObjectManager.h"
#include "game/levels/framework/LightBeamPieces.h"

namespace game::behaviours {

using namespace support;

namespace {

/// A cube is gone once the beam has shrunk it below this.
constexpr float kMelted = 0.1f;
/// The random gift's draw, and the share of it that each content takes.
constexpr float kGiftDraw = 6;

// A cube that is missing from the list counts as not melted, so its row releases nothing. Only the
// x scale is tested, which takes the cube to shrink evenly.
bool Melted(const LevelObjectManager& objects, int cube) {
    const engine::Transform* t = Entry(objects.iceCubeTransfrom, cube);
    return t && t->localScale().x < kMelted;
}

/// Sets the flag if it was clear; false when it was set already (or is not there).
bool TakeFlag(LevelObjectManager& objects, int flag) {
    auto& flags = objects.iceCubeBooleanAttribute;
    if (flag < 0 || flag >= static_cast<int>(flags.size()) || flags[static_cast<std::size_t>(flag)])
        return false;
    flags[static_cast<std::size_t>(flag)] = true;
    return true;
}
// An index outside the list reads as clear. Clear means "not released yet" to the callers, so a
// row needs a flag that is in the list for its cube to give its content once.
bool FlagSet(const LevelObjectManager& objects, int flag) {
    const auto& flags = objects.iceCubeBooleanAttribute;
    return flag >= 0 && flag < static_cast<int>(flags.size()) && flags[static_cast<std::size_t>(flag)];
}

void Place(LevelObjectManager& objects, Content content, engine::Vec3 at, int partition, int carrier = 0) {
    // `at` is taken as a position inside the partition, since the partition is handed over as the
    // parent. Energy also needs a reference height, which is 0 here.
    const EnergyPlacement energy{.position = at, .referenceY = 0, .parent = InPartition(partition)};
    const PointPlacement point{.position = at, .parent = InPartition(partition)};
    switch (content) {
        case Content::SmallPositive:
            objects.GenerateSmallPositiveEnergy(energy);
            break;
        case Content::MediumPositive:
            objects.GenerateMediumPositiveEnergy(energy);
            break;
        case Content::LargePositive:
            objects.GenerateLargePositiveEnergy(energy);
            break;
        case Content::SmallNegative:
            objects.GenerateSmallNegativeEnergy(energy);
            break;
        case Content::Hourglass:
            objects.GenerateExtraTimeHourglassObject(point);
            break;
        case Content::Switch:
            objects.GenerateSimpleSwitchObject(point);
            break;
        case Content::Lift:
            // A lift is not generated: the carrier is already in the level and is moved to `at` in
            // its own parent's space, so `partition` has no part in it.
            if (engine::Transform* t = Entry(objects.dynamicObjectTransfrom, carrier))
                t->SetLocalPosition(at);
            break;
    }
}

/// Where a falling cube came down; a cube that melted in the air gives its content where it melted.
engine::Vec3 Landing(const LevelObjectManager& objects, int cube) {
    const engine::Transform* t = Entry(objects.iceCubeTransfrom, cube);
    const IceCube* ice = t ? t->object().TryGet<IceCube>() : nullptr;
    // With no cube or no IceCube component the landing is the origin. A release with `atLanding`
    // then goes to x 0 and z 0 at its own height.
    if (!ice) return {0, 0, 0};
    return ice->frozePosition ? ice->groundPosition : ice->meltPosition;
}

// The caller must set this cube's flag first: `closed` counts the cubes with a clear flag, and the
// last cube has to find 0 there. Switch flags are kept in the same list as cube flags, so their
// indices must not overlap.
void ReleaseGift(const LaterFrame& frame, const GiftGroup& group, const GiftCube& cube) {
    LevelObjectManager& objects = frame.frame.objects;
    int closed = 0;
    for (const GiftCube& other : group.cubes)
        if (!FlagSet(objects, other.flag)) ++closed;
    const bool two = group.secondSwitchFlag >= 0;
    const bool first = FlagSet(objects, group.switchFlag);
    const bool second = two && FlagSet(objects, group.secondSwitchFlag);
    const auto at = [&](float y) { return engine::Vec3{cube.x, y, cube.z}; };
    const auto giveSwitch = [&](int flag) {
        TakeFlag(objects, flag);
        Place(objects, Content::Switch, at(1), group.partition);
    };
    // The group's switch (both of them) comes out of its last cubes if no draw has given it before.
    if (closed == 0 && !first) return giveSwitch(group.switchFlag);
    // With two switches the last cube but one gives the second switch and the last gives the
    // first, if no draw has done so. Of four cubes, the third sees `closed` at 1 and the fourth
    // sees 0.
    if (two && closed == 1 && !second) return giveSwitch(group.secondSwitchFlag);
    float r = frame.random ? frame.random(0, kGiftDraw) : 0;
    // Once a switch is out, the draw moves up by one. A draw of 2.5 gives small energy before that
    // and, as 3.5, medium energy after it. The switch's share shrinks to a draw of exactly 0, and
    // the hourglass's share grows from one sixth to two.
    if (first || second) r += 1;
    if (r <= 1) return giveSwitch(two && first ? group.secondSwitchFlag : group.switchFlag);
    if (r <= 3) return Place(objects, Content::SmallPositive, at(group.energyY), group.partition);
    if (r <= 4) return Place(objects, Content::MediumPositive, at(group.energyY), group.partition);
    if (r <= 5) return Place(objects, Content::SmallNegative, at(group.energyY), group.partition);
    Place(objects, Content::Hourglass, at(1), group.partition);
}

}  // namespace

void RunIceCubes(const LaterFrame& frame, std::span<const CubeGroup> cubes,
                 std::span<const GiftGroup> gifts) {
    LevelObjectManager& objects = frame.frame.objects;
    for (const CubeGroup& group : cubes) {
        if (group.partition >= 0 && !PartitionBuilt(objects, group.partition)) continue;
        // The partition that is tested and the one that receives the contents can differ, so a
        // cube may drop its content into a neighbouring partition.
        const int partition = group.placeIn >= 0 ? group.placeIn : group.partition;
        for (const CubeRelease& cube : group.cubes) {
            if (FlagSet(objects, cube.flag) || !Melted(objects, cube.cube)) continue;
            TakeFlag(objects, cube.flag);
            const engine::Vec3 landing = Landing(objects, cube.cube);
            for (const Release& release : cube.contents) {
                engine::Vec3 at = V(release.at);
                // Only x and z follow the cube. The height stays the row's own, so the content
                // does not end up at the cube's height.
                if (cube.atLanding) at.x = landing.x, at.z = landing.z;
                Place(objects, release.content, at, partition, release.carrier);
            }
        }
    }
    for (const GiftGroup& group : gifts) {
        if (!PartitionBuilt(objects, group.partition)) continue;
        for (const GiftCube& cube : group.cubes) {
            if (FlagSet(objects, cube.flag) || !Melted(objects, cube.cube)) continue;
            // The flag is set before the gift is chosen because ReleaseGift counts the clear ones.
            // If two cubes melt in one frame they are still handled in turn, each with its own
            // count.
            TakeFlag(objects, cube.flag);
            ReleaseGift(frame, group, cube);
        }
    }
}

}  // namespace game::behaviours
