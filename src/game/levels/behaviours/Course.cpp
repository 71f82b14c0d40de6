// Streaming, signs, light spots, the mirror world's end line and the camera zones.

#include "game/levels/behaviours/Course.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "game/levels/behaviours/Support.h"
#include "game/levels/framework/LevelObjectManager.h"
#include "game/ui/CharacterCanvas.h"

namespace game::behaviours {

using namespace support;

void RunStreaming(const Frame& frame, const Streaming& streaming) {
    if (!frame.buildPartition) return;
    const LevelObjectManager& objects = frame.objects;
    if (streaming.window > 0) {
        for (int p = 2; p <= streaming.lastPartition; ++p) {
            const int checkpoint = p - 2;
            if (PartitionBuilt(objects, p) || checkpoint >= static_cast<int>(objects.checkpoint.size()))
                continue;
            const float ahead =
                objects.checkpoint[static_cast<std::size_t>(checkpoint)].z - frame.character.position().z;
            if (ahead > 0 && ahead < streaming.window) frame.buildPartition(p);
        }
        return;
    }
    for (int p = 2; p <= streaming.lastPartition; ++p) {
        if (PartitionBuilt(objects, p)) continue;
        const int checkpoint = p - 2;
        if (checkpoint >= static_cast<int>(objects.checkpoint.size())) break;
        float reach = kCheckpointReach;
        for (const WideCheckpoint& wide : streaming.wider)
            if (wide.partition == p) reach = wide.reach;
        if (!Within(frame.character, objects.checkpoint[static_cast<std::size_t>(checkpoint)], reach))
            continue;
        // Partitions come in one after another: a build parks the one two behind it, so a partition
        // below the newest one in place has been here already and never comes back, and one skipped
        // on the way (she went round its checkpoint) is brought in first, so that every partition's
        // pieces get the indices the scripts expect.
        int newest = -1;
        for (int q = static_cast<int>(objects.partitionTransform.size()) - 1; q >= 0; --q) {
            if (PartitionBuilt(objects, q)) {
                newest = q;
                break;
            }
        }
        if (p < newest) continue;
        for (int q = std::max(newest + 1, 2); q <= p; ++q) frame.buildPartition(q);
    }
}

// ---- signs and light spots ----

void RunSigns(const Frame& frame, std::span<const SignRow> signs) {
    auto& flags = frame.objects.directionSignBooleanAttributes;
    for (const SignRow& row : signs) {
        if (!PartitionBuilt(frame.objects, row.partition)) continue;
        engine::Transform* sign = Entry(frame.objects.directionSignTransfrom, row.sign);
        if (!sign || row.sign >= static_cast<int>(flags.size())) continue;
        const auto i = static_cast<std::size_t>(row.sign);
        if (!flags[i] && Within(frame.character, V(row.trigger), row.reach)) flags[i] = true;
        if (flags[i])
            sign->SetLocalPosition(engine::EaseToward(sign->position(), V(row.to), frame.dt * kSignEase));
    }
}

void RunLightSpots(const Frame& frame, std::span<const LightSpot> spots) {
    if (!frame.canvas) return;
    for (const LightSpot& spot : spots) {
        const engine::Transform* figure = FigureOf(frame, spot.figure);
        if (figure && Within(*figure, V(spot.at), kLightSpotReach))
            frame.canvas->changingLightIntensity = static_cast<int>(spot.change);
    }
}

void RunMirrorEnd(const Frame& frame, MirrorEndLine line) {
    if (line.z < 0 || frame.character.position().z <= line.z + kMirrorEndMargin) return;
    // Switching her off also lowers her contact flag, so a twin that ends her half against a gate does not
    // hold the character back for the rest of the level.
    if (frame.twin) frame.twin->object().SetActive(false);
    frame.objects.SetAirWallObject({100, 0.75f, line.z}, engine::FromEuler(0, 0, 0), {4, 1, 1});
}

void RunCameraZones(const LaterFrame& frame, std::span<const CameraZone> zones) {
    if (!frame.cameraState) return;
    for (const CameraZone& zone : zones) {
        if (!GateOpen(frame.frame, zone.gate) || !Holds(frame, zone.when)) continue;
        if (*frame.cameraState == zone.state) continue;
        if (!(glm::distance(frame.frame.character.position(), V(zone.at)) < kCameraZoneReach)) continue;
        *frame.cameraState = zone.state;
        for (int g : zone.parksGroups)
            if (engine::Transform* t = Entry(frame.frame.objects.emptyGroupTransfrom, g))
                t->SetLocalPosition({-500, -500, -500});
    }
}

}  // namespace game::behaviours
