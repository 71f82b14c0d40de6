// The shared behaviours of the level scripts, but for the movers (LevelMovers.cpp).

#include "game/levels/framework/LevelBehaviours.h"

#include "engine/physics/Colliders.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Controls.h"
#include "game/core/Teleport.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/LevelObjectManager.h"
#include "game/levels/framework/Switches.h"
#include "game/ui/CharacterCanvas.h"

namespace game::behaviours {

namespace {

// Plays a level from tables of rows: each call to RunLevelScript takes one frame through pads,
// switch reactions, movers, the mirror's end, the puzzle reward, streaming, signs and light spots.
// Rows name objects by list and index; the helpers turn these into pointers, and a row whose
// object cannot be found is passed over. Progress between frames lives in the level's objects and
// flag lists, not here: switch states, latches, active pads and the height of partition roots.
// Because the steps share that state, a change made by one is already visible to those after it in
// the same frame.
engine::Vec3 V(Point p) {
    return {p.x, p.y, p.z};
}

/// The figure a row looks at; the twin only while she is there.
const engine::Transform* FigureOf(const Frame& frame, Figure figure) {
    if (figure == Figure::Character) return &frame.character;
    // A twin who is switched off, directly or through a parent, counts as absent, so her rows
    // cannot fire from the place where she was left.
    if (!frame.twin || !frame.twin->object().activeInHierarchy()) return nullptr;
    return frame.twin;
}

bool Within(const engine::Transform& character, engine::Vec3 point, float reach) {
    return glm::distance(character.position(), point) < reach;
}

template <class T>
T* Entry(const std::vector<engine::Ref<T>>& list, int index) {
    // Tables can use a negative index for "none": it yields null, just like an index past the end,
    // and callers need only one test.
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

SimpleSwitch* Switch(const Frame& frame, int index) {
    return Entry(frame.objects.simpleSwitchScript, index);
}

AdvancedSwitch* Toggle(const Frame& frame, int index) {
    return Entry(frame.objects.advancedSwitchScript, index);
}

bool Holds(const Frame& frame, SwitchCondition when) {
    // Turned asks only whether the advanced switch exists. Such a row therefore runs every frame,
    // and the action reads the on or off state itself, as TwoWay and FlipPlates do.
    if (when.test == SwitchTest::Turned) return Toggle(frame, when.index) != nullptr;
    const SimpleSwitch* s = Switch(frame, when.index);
    if (!s) return false;
    return when.test == SwitchTest::On ? s->switchState : s->triggered;
}

void ShowSkills(const Frame& frame) {
    if (!frame.canvas) return;
    for (const auto* button :
         {&frame.canvas->mysteriousProtectionButton, &frame.canvas->energyTransformButton,
          &frame.canvas->negativeEnergyImmunityButton}) {
        if (*button) (*button)->object().SetActive(true);
    }
}

void SwitchFence(engine::Transform& owner, int fence, bool on) {
    if (auto* collider = LevelObjectManager::GetCollider(owner.object(), fence)) collider->SetEnabled(on);
}

/// One frame of an eased slide: read relative to the parent, written in the world (the same point for
/// anything that hangs straight in a partition in place).
void EaseSlide(engine::Transform& object, engine::Vec3 to, float share) {
    object.SetPosition(engine::EaseToward(object.localPosition(), to, share));
}

/// A point with the coordinates named in `keep` taken from `current`.
engine::Vec3 Kept(Point to, unsigned keep, engine::Vec3 current) {
    engine::Vec3 p = V(to);
    // With kKeepX and kKeepZ set, for example, only the height of `to` takes effect and the object
    // moves straight up or down.
    if (keep & kKeepX) p.x = current.x;
    if (keep & kKeepY) p.y = current.y;
    if (keep & kKeepZ) p.z = current.z;
    return p;
}

void EaseToTarget(engine::Transform& object, const Target& target, float share) {
    // Each part of the target is optional and applied on its own. The share is frame time
    // multiplied by a rate, so a pose is approached a little more each frame and never snapped to.
    if (target.to) {
        const engine::Vec3 at = object.localPosition();
        object.SetLocalPosition(engine::EaseToward(at, Kept(*target.to, target.keep, at), share));
    }
    if (target.yaw)
        object.SetLocalRotation(
            engine::Nlerp(object.localRotation(), engine::FromEuler(0, *target.yaw, 0), share));
    if (target.rotation) {
        const Angles a = *target.rotation;
        // Using the present pitch as its own target leaves the tilt to whatever else drives it,
        // while yaw and roll still turn.
        const float pitch = target.keepPitch ? engine::ToEuler(object.localRotation()).x : a.x;
        object.SetLocalRotation(
            engine::Nlerp(object.localRotation(), engine::FromEuler(pitch, a.y, a.z), share));
    }
    // Stretch concerns x alone; y and z ease back to 1.
    if (target.stretch)
        object.SetLocalScale(engine::EaseToward(object.localScale(), {*target.stretch, 1, 1}, share));
    if (target.scale) object.SetLocalScale(engine::EaseToward(object.localScale(), V(*target.scale), share));
}

bool IsBelow(const Frame& frame, const Below& below) {
    const engine::Transform* t = Resolve(frame.objects, below.object);
    // A missing object counts as not below, so whatever waits on it does not start.
    return t && t->localPosition()[static_cast<int>(below.axis)] < below.value;
}

// Carries out one reaction: std::visit picks the overload for the row's action. The condition
// travels along so that an action can clear the switch that started it or read its state.
struct ActionRunner {
    const Frame& frame;
    SwitchCondition when;

    void ClearSwitch() const {
        if (SimpleSwitch* s = Switch(frame, when.index)) s->switchState = false;
    }

    void operator()(const SlideTo& slide) const {
        engine::Transform* object = Resolve(frame.objects, slide.object);
        if (!object) return;
        const engine::Vec3 to = V(slide.to);
        const Arrival& arrival = slide.arrival;
        // A negative `within` means that the slide has no arrival and eases on for as long as its
        // switch holds. Otherwise, with within at 0.05, a distance of 0.04 ends the slide: the
        // object snaps to the exact point and the arrival effects follow. They repeat each frame
        // until the condition stops holding, which clearSwitch can bring about.
        if (arrival.within < 0 || glm::distance(object->position(), to) > arrival.within) {
            EaseSlide(*object, to, frame.dt * slide.k);
            return;
        }
        object->SetPosition(to);
        if (arrival.fenceOff != 0) SwitchFence(*object, arrival.fenceOff, false);
        // Ends the ride begun by Board; without this she would stay a child of the carrier.
        if (arrival.detach) frame.character.object().SetParent(nullptr);
        if (arrival.showSkills) ShowSkills(frame);
        if (arrival.clearSwitch) ClearSwitch();
        if (arrival.showSwitch >= 0) {
            if (SimpleSwitch* shown = Switch(frame, arrival.showSwitch)) shown->object().SetActive(true);
        }
    }

    void operator()(const Pose& pose) const {
        if (engine::Transform* object = Resolve(frame.objects, pose.object))
            EaseToTarget(*object, pose.target, frame.dt * pose.k);
    }

    void operator()(const TwoWay& two) const {
        engine::Transform* object = Resolve(frame.objects, two.object);
        const AdvancedSwitch* toggle = Toggle(frame, when.index);
        if (!object || !toggle) return;
        EaseToTarget(*object, toggle->switchState ? two.on : two.off, frame.dt * two.k);
    }

    void operator()(const Advance& advance) const {
        engine::Transform* object = Resolve(frame.objects, advance.object);
        if (!object) return;
        // The limit is read in the parent's space, but the movement goes along the object's own
        // forward axis in the world. At the limit the character is released and the switch
        // cleared.
        if (object->localPosition().z < advance.untilZ) {
            object->SetPosition(object->position() + object->forward() * (advance.speed * frame.dt));
            return;
        }
        frame.character.object().SetParent(nullptr);
        ClearSwitch();
    }

    void operator()(const SpinOnArrival& spin) const {
        engine::Transform* object = Resolve(frame.objects, spin.object);
        if (!object) return;
        // Measured in local space because EaseToTarget moves the local position. After arrival the
        // object only turns about y, which leaves its position alone, so it keeps spinning instead
        // of falling back into the approach.
        if (glm::distance(object->localPosition(), V(spin.to)) > spin.within) {
            EaseToTarget(*object, {.to = spin.to, .stretch = spin.stretch}, frame.dt * spin.k);
            return;
        }
        object->Rotate({0, spin.speed * frame.dt, 0});
    }

    void operator()(const FollowOn& follow) const {
        // Nothing is latched: the conditions are tested every frame, and the second one, if given,
        // must hold together with the first.
        if (!IsBelow(frame, follow.after)) return;
        if (follow.andAfter && !IsBelow(frame, *follow.andAfter)) return;
        (*this)(follow.pose);
    }

    void operator()(const Show& show) const {
        engine::Transform* object = Resolve(frame.objects, show.object);
        if (object && !object->object().activeSelf()) object->object().SetActive(true);
    }

    void operator()(const SpinPast& spin) const {
        engine::Transform* object = Resolve(frame.objects, spin.object);
        if (object && object->localPosition()[static_cast<int>(spin.axis)] > spin.above)
            object->Rotate(SpinDegrees(spin.spin, spin.speed * frame.dt));
    }

    void operator()(const Travel& travel) const {
        engine::Transform* object = Resolve(frame.objects, travel.object);
        if (!object) return;
        const engine::Vec3 at = object->position();
        // Two phases, split by world z. With faster at 30 and endZ at 50, an object at 20 uses the
        // slow speed and turn, one at 35 the fast pair, and from 50 on it settles toward the end
        // point and an upright rotation.
        if (at.z < travel.endZ) {
            const bool fast = at.z >= travel.faster;
            object->SetPosition(at + engine::Vec3{0, 0, (fast ? travel.fastSpeed : travel.speed) * frame.dt});
            object->Rotate(SpinDegrees(travel.spin, (fast ? travel.fastTurn : travel.turn) * frame.dt));
            return;
        }
        object->SetPosition(engine::EaseToward(at, Kept(travel.end, travel.keep, at), frame.dt * travel.k));
        object->SetRotation(
            engine::Nlerp(object->rotation(), engine::FromEuler(0, 0, 0), frame.dt * travel.turnK));
    }

    void operator()(const FlipPlates& flip) const {
        const AdvancedSwitch* toggle = Toggle(frame, when.index);
        auto& flags = frame.objects.dynamicObjectBooleanAttribute;
        const auto has = [&](int i) { return i >= 0 && i < static_cast<int>(flags.size()); };
        // All three flag indices must exist before any is used, as the code below reads and writes
        // them unchecked.
        if (!toggle || flip.plates.empty() || !has(flip.latch) || !has(flip.moving) || !has(flip.turn))
            return;
        // Assigning through this lambda works because operator[] on the flags returns a proxy, as
        // std::vector<bool> does, and the proxy still refers to the stored bit.
        const auto flag = [&](int i) { return flags[static_cast<std::size_t>(i)]; };
        // One visit, one flip: the latch holds until she has left the switch.
        if (toggle->triggered && !flag(flip.latch)) {
            flag(flip.latch) = true;
            flag(flip.moving) = true;
            // The direction is fixed at the moment of contact: a switch that is off then selects
            // the `turned` angles. It stays fixed until the next visit, even if the switch changes
            // during the flip.
            flag(flip.turn) = !toggle->switchState;
        } else if (!toggle->triggered) {
            flag(flip.latch) = false;
        }
        const float share = frame.dt * flip.k;
        const auto landing = [&](const FlipPlate& p) {
            const Angles a = flag(flip.turn) ? p.turned : p.unturned;
            return engine::FromEuler(a.x, a.y, a.z);
        };
        if (flag(flip.moving)) {
            // The first plate decides for all of them, so it must resolve, and liftedAbove must
            // lie below its raised height: with raised at 3 and the limit at 2.9, the lift ends
            // when it passes 2.9.
            const engine::Transform* lead = Resolve(frame.objects, Carrier(flip.plates.front().object));
            const bool lifted = lead && lead->localPosition().y > flip.liftedAbove;
            for (const FlipPlate& p : flip.plates) {
                engine::Transform* plate = Resolve(frame.objects, Carrier(p.object));
                if (!plate) continue;
                if (lifted) {
                    // Easing leaves a small remainder, so the landing rotation is set exactly
                    // before the plates come down.
                    plate->SetLocalRotation(landing(p));
                } else {
                    plate->SetLocalPosition(engine::EaseToward(plate->localPosition(), V(p.raised), share));
                    plate->SetLocalRotation(engine::Nlerp(plate->localRotation(), landing(p), share));
                }
            }
            if (lifted) flag(flip.moving) = false;
        }
        // Tested again instead of using else, so the descent begins in the very frame in which the
        // lift ends. Plates that are not flipping are also held at rest by this.
        if (!flag(flip.moving)) {
            for (const FlipPlate& p : flip.plates)
                if (engine::Transform* plate = Resolve(frame.objects, Carrier(p.object)))
                    plate->SetLocalPosition(engine::EaseToward(plate->localPosition(), V(p.rest), share));
        }
    }

    void operator()(const Board& board) const {
        engine::Transform* ride = Resolve(frame.objects, board.ride);
        if (!ride) return;
        // As a child of the ride she is carried along by its movement. Clearing `triggered` keeps
        // a row that waits on that contact from boarding her again until it is set anew.
        frame.character.object().SetParent(&ride->object());
        if (SimpleSwitch* s = Switch(frame, when.index)) s->triggered = false;
    }
};

}  // namespace

// ---- addressing and gates ----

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

bool PartitionBuilt(const LevelObjectManager& objects, int partition) {
    const engine::Transform* root = Entry(objects.partitionTransform, partition);
    // There is no separate built flag: a partition counts as in place while its root stands above
    // kBuiltHeight. A missing root counts as not built.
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
            return pad && pad->object().activeSelf();
        }
        case GateKind::CarrierShown: {
            const engine::Transform* carrier = Entry(frame.objects.dynamicObjectTransfrom, gate.index);
            return carrier && carrier->object().activeSelf();
        }
        case GateKind::BuiltEither:
            return PartitionBuilt(frame.objects, gate.index) || PartitionBuilt(frame.objects, gate.other);
        // Holds the row back while a teleport is under way; without a teleport object the
        // partition alone decides.
        case GateKind::BuiltNoFlight:
            return PartitionBuilt(frame.objects, gate.index) &&
                   !(frame.teleport && frame.teleport->startTeleport);
    }
    return false;
}

// ---- stars ----

StarRequests EvaluateStars(int c, int one, int two, int three, std::array<float, 3> scales,
                           StarsOnEqual onEqual) {
    // Collects up to three requests: ids 1 to 3 show a star and 4 to 6 hide it, so hiding star 3
    // is id 6. A star already at the wanted size makes no request, which keeps repeated calls from
    // restarting its animation.
    StarRequests out;
    const auto show = [&](int k) {
        if (scales[static_cast<std::size_t>(k - 1)] < 0.99f)
            out.ids[static_cast<std::size_t>(out.count++)] = k;
    };
    const auto hide = [&](int k) {
        if (scales[static_cast<std::size_t>(k - 1)] > 0.001f)
            out.ids[static_cast<std::size_t>(out.count++)] = k + 3;
    };
    // Thresholds must rise from one to three. With 10, 20, 30 and all stars hidden, a count of 15
    // requests star 1 and 25 requests stars 1 and 2. A count of exactly 10 requests nothing in
    // either mode, while 20 requests star 1 unless Keep is set.
    if (c < one) {
        hide(1), hide(2), hide(3);
    } else if (one < c && c < two) {
        show(1), hide(2), hide(3);
    } else if (two < c && c < three) {
        show(1), show(2), hide(3);
    } else if (onEqual == StarsOnEqual::Keep) {
        // An equal count leaves the stars as they are.
    } else if (c == two) {
        // A +3 or +10 that lands exactly on a threshold has still passed the ones below it; the star of
        // the threshold itself waits, as at any equal count.
        show(1);
    } else if (c == three) {
        show(1), show(2);
    }
    // Stands outside the chain because in Keep mode a count above the last threshold has already
    // ended up in the empty Keep branch; as a further else it would never be reached.
    if (c > three) show(1), show(2), show(3);
    return out;
}

// ---- pads ----

namespace {

/// The right wall point mirrors the left across the big mirror: place (200 - x, y, z), turn (x, -y, -z).
void StepOnWall(const Frame& frame, const WallAction& wall) {
    if (!frame.backend || wall.step == WallStep::None) return;
    if (wall.step == WallStep::Leave) {
        frame.backend->ResetVerticalWallState();
        return;
    }
    const Angles t = wall.turn;
    // The mirror plane lies at x = 100: a left point at x = 90 gets its right partner at 110, with
    // the same height and depth.
    frame.backend->SetVerticalWallState(V(wall.at), engine::FromEuler(t.x, t.y, t.z),
                                        {200 - wall.at.x, wall.at.y, wall.at.z},
                                        engine::FromEuler(t.x, -t.y, -t.z), V(wall.local));
}

}  // namespace

void RunPads(const Frame& frame, std::span<const PadBlock> blocks) {
    if (!frame.teleport) return;
    for (const PadBlock& block : blocks) {
        if (!GateOpen(frame, block.gate)) continue;
        // The order of a chain is its priority: the first hop that passes all tests fires and ends
        // its block. Other blocks are still examined, so one frame can fire a hop in several of
        // them.
        for (const PadHop& hop : block.chain) {
            const engine::Transform* pad = Entry(frame.objects.teleportTransfrom, hop.pad);
            const engine::Transform* figure = FigureOf(frame, hop.figure);
            if (!pad || !figure || !Within(*figure, pad->position(), hop.reach)) continue;
            // A hop held back by its own gate does not end the search; the next one in the chain
            // gets its chance.
            if (!GateOpen(frame, hop.onlyIf)) continue;
            if (hop.worldSteering && frame.backend) frame.backend->globalPositionMovement = true;
            for (const FlagWrite& write : {hop.carrierFlag, hop.secondFlag}) {
                auto& flags = frame.objects.dynamicObjectBooleanAttribute;
                if (write.index >= 0 && write.index < static_cast<int>(flags.size()))
                    flags[static_cast<std::size_t>(write.index)] = write.value;
            }
            StepOnWall(frame, hop.wall);
            // Comes last, after steering, flags and wall state have been set for the place she is
            // going to.
            frame.teleport->PrepareTeleport(pad->forward(), V(hop.to), hop.speed,
                                            hop.figure == Figure::Character, hop.forceCamera);
            break;
        }
    }
}

// ---- switch reactions ----

void RunReactions(const Frame& frame, std::span<const Reaction> reactions) {
    for (const Reaction& reaction : reactions) {
        if (!GateOpen(frame, reaction.gate) || !Holds(frame, reaction.when)) continue;
        // Clears another switch before the action runs, so later rows in the same pass already see
        // it off. A negative index means none.
        if (reaction.clears >= 0) {
            if (SimpleSwitch* before = Switch(frame, reaction.clears)) before->switchState = false;
        }
        std::visit(ActionRunner{frame, reaction.when}, reaction.action);
    }
}

// ---- the puzzle reward ----

void RunPuzzleReward(const Frame& frame, const PuzzleReward& reward) {
    if (reward.kind == RewardKind::None || !GateOpen(frame, reward.gate)) return;
    const PuzzleLink& puzzle = frame.puzzle;
    const bool locked = frame.characterLocked && *frame.characterLocked;
    // Asks for the figure while the character is locked and no pattern exists yet; the request
    // repeats each frame until generatedPattern turns true.
    if (puzzle.generatedPattern && !*puzzle.generatedPattern && locked && puzzle.layOutFigure)
        puzzle.layOutFigure(frame.levelId);
    auto& flags = frame.objects.puzzleSwitchBooleanAttributes;
    if (flags.empty()) return;
    // A solved puzzle counts only once the character is free again. The success is used up here,
    // and flags[0] carries the running reward through the following frames.
    if (puzzle.unlockSuccess && *puzzle.unlockSuccess && !locked) {
        flags[0] = true;
        *puzzle.unlockSuccess = false;
    }
    if (!flags[0]) return;
    if (reward.kind == RewardKind::PadReveal) {
        engine::Transform* pad = Entry(frame.objects.teleportTransfrom, reward.group);
        const engine::Transform* toward = Entry(frame.objects.dynamicObjectTransfrom, reward.carrier);
        if (pad && toward) {
            // Shifts the pad two units along the level direction from the character toward the
            // carrier. With the carrier 3 away in x and 4 in z the length is 5, and the pad moves
            // by (1.2, 0, 1.6). The length test is needed because a zero vector cannot be
            // normalized.
            engine::Vec3 along = toward->localPosition() - frame.character.localPosition();
            along.y = 0;
            if (glm::length(along) > 0) pad->SetLocalPosition(pad->localPosition() + 2.0f * glm::normalize(along));
            pad->object().SetActive(true);
        }
        // Cleared at once, or the pad would move two more units every frame.
        flags[0] = false;
        return;
    }
    if (reward.kind == RewardKind::EndlessTurn) {
        if (engine::Transform* turning = Entry(frame.objects.dynamicObjectTransfrom, reward.carrier)) {
            const engine::Quat to = engine::FromEuler({reward.turnTo.x, reward.turnTo.y, reward.turnTo.z});
            turning->SetLocalRotation(engine::Nlerp(turning->localRotation(), to, frame.dt * kEase));
        }
        // The flag stays up on purpose of the endless kinds: the easing goes on every frame, and
        // an EndlessSlide below likewise never reaches the arrival steps.
        return;
    }
    engine::Transform* group = Entry(frame.objects.lightBridgeGroupTransfrom, reward.group);
    if (!group) return;
    const engine::Vec3 to = V(reward.to);
    const float share = frame.dt * kEase;
    if (reward.kind == RewardKind::EndlessSlide || glm::distance(group->position(), to) > kRewardArrival) {
        EaseSlide(*group, to, share);
        return;
    }
    // Arrival happens once: snap to the point, show the pads, open the back fence of the named
    // bridge group, then lower the flag so that none of it repeats.
    group->SetPosition(to);
    for (int pad : reward.padsShown) {
        if (engine::Transform* shown = Entry(frame.objects.teleportTransfrom, pad))
            shown->object().SetActive(true);
    }
    if (engine::Transform* opened = Entry(frame.objects.lightBridgeGroupTransfrom, reward.opens))
        SwitchFence(*opened, kBackFence, false);
    flags[0] = false;
}

// ---- streaming ----

void RunStreaming(const Frame& frame, const Streaming& streaming) {
    if (!frame.buildPartition) return;
    const LevelObjectManager& objects = frame.objects;
    if (streaming.window > 0) {
        for (int p = 2; p <= streaming.lastPartition; ++p) {
            // Partition 2 belongs to checkpoint 0, partition 3 to checkpoint 1, and so on; no
            // checkpoint is looked up for lower partitions.
            const int checkpoint = p - 2;
            if (PartitionBuilt(objects, p) || checkpoint >= static_cast<int>(objects.checkpoint.size()))
                continue;
            const float ahead =
                objects.checkpoint[static_cast<std::size_t>(checkpoint)].z - frame.character.position().z;
            // Only checkpoints still in front count. With a window of 30 and a checkpoint at z =
            // 100, she triggers the build at z = 75 but not at 60 or 105.
            if (ahead > 0 && ahead < streaming.window) frame.buildPartition(p);
        }
        return;
    }
    for (int p = 2; p <= streaming.lastPartition; ++p) {
        if (PartitionBuilt(objects, p)) continue;
        const int checkpoint = p - 2;
        // Checkpoint numbers rise with p, so once one is past the end all later ones are too.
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
        // With partition 3 the newest and the checkpoint of 5 reached, 4 is built first and then
        // 5. If none is in place, newest is -1 and the build starts at 2.
        for (int q = std::max(newest + 1, 2); q <= p; ++q) frame.buildPartition(q);
    }
}

// ---- signs and light spots ----

void RunSigns(const Frame& frame, std::span<const SignRow> signs) {
    auto& flags = frame.objects.directionSignBooleanAttributes;
    for (const SignRow& row : signs) {
        if (!PartitionBuilt(frame.objects, row.partition)) continue;
        engine::Transform* sign = Entry(frame.objects.directionSignTransfrom, row.sign);
        // Entry has already turned a negative index into null, so the cast below is only reached
        // with a valid one; the flag list may be shorter than the sign list.
        if (!sign || row.sign >= static_cast<int>(flags.size())) continue;
        const auto i = static_cast<std::size_t>(row.sign);
        // Latches on the first approach: the sign keeps gliding to its place even after she walks
        // away.
        if (!flags[i] && Within(frame.character, V(row.trigger), row.reach)) flags[i] = true;
        if (flags[i])
            sign->SetLocalPosition(engine::EaseToward(sign->position(), V(row.to), frame.dt * kSignEase));
    }
}

void RunLightSpots(const Frame& frame, std::span<const LightSpot> spots) {
    if (!frame.canvas) return;
    for (const LightSpot& spot : spots) {
        const engine::Transform* figure = FigureOf(frame, spot.figure);
        // If several spots are in reach, the last one in the table wins. With none in reach the
        // previous value stays.
        if (figure && Within(*figure, V(spot.at), kLightSpotReach))
            frame.canvas->changingLightIntensity = static_cast<int>(spot.change);
    }
}

void RunMirrorEnd(const Frame& frame, MirrorEndLine line) {
    // A negative z means that the level has no end line. The margin makes sure she is already past
    // the line when the wall is placed on it, so it closes behind her.
    if (line.z < 0 || frame.character.position().z <= line.z + kMirrorEndMargin) return;
    // Switching her off also lowers her contact flag, so a twin that ends her half against a gate does not
    // hold the character back for the rest of the level.
    if (frame.twin) frame.twin->object().SetActive(false);
    frame.objects.SetAirWallObject({100, 0.75f, line.z}, engine::FromEuler(0, 0, 0), {4, 1, 1});
}

void RunLevelScript(const Frame& frame, const LevelScript& script) {
    // Pads go first, so a pad revealed by a reaction or reward can be used from the next frame.
    // The mirror's end precedes the light spots, so a twin switched off there no longer affects
    // the light.
    RunPads(frame, script.pads);
    RunReactions(frame, script.reactions);
    RunMovers(frame, script.movers);
    RunMirrorEnd(frame, script.mirrorEnd);
    RunPuzzleReward(frame, script.puzzle);
    RunStreaming(frame, script.streaming);
    RunSigns(frame, script.signs);
    RunLightSpots(frame, script.lights);
}

}  // namespace game::behaviours
