// The pads of the level scripts.

#include "game/levels/behaviours/Pads.h"

#include "engine/scene/Transform.h"
#include "game/core/Teleport.h"
#include "game/levels/behaviours/Support.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/LevelObjectManager.h"

namespace game::behaviours {

using namespace support;

namespace {

/// The right wall point mirrors the left across the big mirror: place (200 - x, y, z), turn (x, -y, -z).
void StepOnWall(const Frame& frame, const WallAction& wall) {
    if (!frame.backend || wall.step == WallStep::None) return;
    if (wall.step == WallStep::Leave) {
        frame.backend->ResetVerticalWallState();
        return;
    }
    // The mirror plane is x = 100: a left point at x = 30 gives a right one at 170, and a turn of
    // (10, 40, 5) becomes (10, -40, -5). Both sides share the same `local`.
    const Angles t = wall.turn;
    frame.backend->SetVerticalWallState(V(wall.at), engine::FromEuler(t.x, t.y, t.z),
                                        {200 - wall.at.x, wall.at.y, wall.at.z},
                                        engine::FromEuler(t.x, -t.y, -t.z), V(wall.local));
}

}  // namespace

// Blocks are independent, so pads of two open blocks can both act in one frame. Within a chain, a
// pad that is missing, out of reach or refused by `onlyIf` hands over to the next one.
void RunPads(const Frame& frame, std::span<const PadBlock> blocks) {
    if (!frame.teleport) return;
    for (const PadBlock& block : blocks) {
        if (!GateOpen(frame, block.gate)) continue;
        for (const PadHop& hop : block.chain) {
            const engine::Transform* pad = Entry(frame.objects.teleportTransfrom, hop.pad);
            const engine::Transform* figure = FigureOf(frame, hop.figure);
            if (!pad || !figure || !Within(*figure, pad->position(), hop.reach)) continue;
            if (!GateOpen(frame, hop.onlyIf)) continue;
            // This function only switches it on; a later hop without `worldSteering` leaves it as
            // it is.
            if (hop.worldSteering && frame.backend) frame.backend->globalPositionMovement = true;
            for (const FlagWrite& write : {hop.carrierFlag, hop.secondFlag}) {
                auto& flags = frame.objects.dynamicObjectBooleanAttribute;
                // An index outside the list writes nothing. If both writes name the same flag,
                // `secondFlag` wins.
                if (write.index >= 0 && write.index < static_cast<int>(flags.size()))
                    flags[static_cast<std::size_t>(write.index)] = write.value;
            }
            StepOnWall(frame, hop.wall);
            frame.teleport->PrepareTeleport(pad->forward(), V(hop.to), hop.speed,
                                            hop.figure == Figure::Character, hop.forceCamera);
            // Ends this chain only; without it a second pad in reach would ask for another flight
            // in the same frame.
            break;
        }
    }
}

}  // namespace game::behaviours
