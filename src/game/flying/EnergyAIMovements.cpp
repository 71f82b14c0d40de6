// How each formation type moves while it is in view. Turns and straight moves are scaled by the frame
// time; eases are a fixed share per frame, as the formations were tuned at 30 frames a second.

#include <cmath>

#include "engine/scene/World.h"
#include "game/flying/EnergyAIData.h"
#include "game/flying/FlyingSystemObjectManager.h"
#include "game/hub/EnergyManager.h"

namespace game {

namespace {

using engine::Vec3;
using Node = engine::Ref<engine::Transform>;

void Turn(engine::Transform& t, float degrees) {
    t.Rotate({0, 0, degrees});
}

void EaseX(engine::Transform& t, float target, float share) {
    Vec3 p = t.localPosition();
    p.x += share * (target - p.x);
    t.SetLocalPosition(p);
}

void SetX(engine::Transform& t, float x) {
    Vec3 p = t.localPosition();
    p.x = x;
    t.SetLocalPosition(p);
}

void Ease(engine::Transform& t, Vec3 target, float share) {
    t.SetLocalPosition(engine::EaseToward(t.localPosition(), target, share));
}

// The direction is normalized, so its length has no say in the step; the distance alone sets it.
// EnergyMovement18 and 19 rely on this when they pass a sub-object's own position to send it
// straight away from the local origin.
void Move(engine::Transform& t, Vec3 direction, float distance) {
    t.SetLocalPosition(t.localPosition() + engine::SafeNormalize(direction) * distance);
}

// Squared, like SquareDistanceToCharacter, so limits go through Square() and no root is taken.
float SquareLength(const engine::Transform& t) {
    const Vec3 p = t.localPosition();
    return glm::dot(p, p);
}

constexpr float Square(float r) {
    return r * r;
}

// Type 20's shots fan 10 degrees either side of straight at the flyer.
const Vec3 kLeftOfStraight{-0.1736483f, 0, -0.9848077f};
const Vec3 kRightOfStraight{0.1736483f, 0, -0.9848077f};
// In local space. Type 20's first shot carries the others down to this depth, and the two leads
// then measure their own flight from here.
const Vec3 kSplitPoint{0, 0, -3};

}  // namespace

void EnergyAIData::EnergyMovement2(int index) {
    Turn(*Record(index).transform, 60 * world().dt());
}

// Beyond 9 units the whole formation turns, its direction set by the side of the course it stands
// on. Within 9 the turn stops and four sub-objects fly apart. Nothing is latched, so the distance
// decides anew each frame.
void EnergyAIData::EnergyMovement3(int index) {
    NegativeEnergyAIObject& r = Record(index);
    const float dt = world().dt();
    if (SquareDistanceToCharacter(r) > Square(9)) {
        Turn(*r.transform, (r.transform->localPosition().x < 0 ? -90.0f : 90.0f) * dt);
        return;
    }
    // Entry i belongs to sub-object i + 1. Sub-object 0 stays where it is, so the layout must
    // supply at least five.
    const Vec3 outward[] = {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}};
    for (int i = 0; i < 4; ++i) Move(*r.subTransform.at(i + 1), outward[i], 45 * dt);
}

void EnergyAIData::EnergyMovement4(int index) {
    NegativeEnergyAIObject& r = Record(index);
    Turn(*r.transform, (r.transform->localPosition().x < 0 ? -60.0f : 60.0f) * world().dt());
}

void EnergyAIData::EnergyMovement5(int index) {
    NegativeEnergyAIObject& r = Record(index);
    engine::Transform& t = *r.transform;
    const float dt = world().dt();
    // At an edge x is put back to exactly 5, which no longer passes the test, so the direction
    // flips once per visit. At x = 5.1, heading right, x becomes 5, the flag turns false, and the
    // same frame already moves left.
    constexpr float kEdge = 5;
    if (t.localPosition().x > kEdge) {
        SetX(t, kEdge);
        r.booleanAttribute[0] = !r.booleanAttribute[0];
    } else if (t.localPosition().x < -kEdge) {
        SetX(t, -kEdge);
        r.booleanAttribute[0] = !r.booleanAttribute[0];
    }
    const bool right = r.booleanAttribute[0];
    Move(t, {right ? 1.0f : -1.0f, 0, 0}, 4 * dt);
    Turn(t, (right ? -120.0f : 120.0f) * dt);
    Vec3 p = t.localPosition();
    // The height depends on x alone, so both directions trace the same wave, at most 2 units high
    // or low. It replaces y outright, which is why it comes after the sideways move.
    p.y = 2 * std::sin(p.x);
    t.SetLocalPosition(p);
}

void EnergyAIData::EnergyMovement6(int index) {
    Turn(*Record(index).transform, 90 * world().dt());
}

void EnergyAIData::EnergyMovement7(int /*index*/) {}

void EnergyAIData::EnergyMovement8(int index) {
    NegativeEnergyAIObject& r = Record(index);
    // The flag latches: once the character has been within 11 units, the two parts keep sliding to
    // their places even if the distance grows again.
    if (SquareDistanceToCharacter(r) < Square(11)) r.booleanAttribute[0] = true;
    if (!r.booleanAttribute[0]) return;
    Ease(*r.subTransform[0], {4, 0, 0}, 0.1f);
    Ease(*r.subTransform[1], {-4, 0, 0}, 0.1f);
}

void EnergyAIData::EnergyMovement9(int index) {
    NegativeEnergyAIObject& r = Record(index);
    if (SquareDistanceToCharacter(r) < Square(50)) r.booleanAttribute[0] = true;
    if (!r.booleanAttribute[0]) return;
    Ease(*r.subTransform[0], {2.5f, 0, 0}, 0.1f);
    // The parts start in a chain, each waiting for the one before to come near its place: the
    // second sets off once the first is below x = 3, on its way to 2.5, and the third once the
    // second is below 1. Both tests see positions already eased in this frame.
    if (r.subTransform[0]->localPosition().x < 3) Ease(*r.subTransform[1], {0, 0, 0}, 0.1f);
    if (r.subTransform[1]->localPosition().x < 1) Ease(*r.subTransform[2], {-2.5f, 0, 0}, 0.1f);
}

// Two files of three swap sides: 0 to 2 cross one way while 3 to 5 cross the other. A false flag
// sends the first file to positive x, a true one sends it back. Sub-object 0 stands for all six
// when the end of a crossing is tested.
void EnergyAIData::EnergyMovement10(int index) {
    NegativeEnergyAIObject& r = Record(index);
    auto& s = r.subTransform;
    // The leaders aim at 5.1 because an ease never arrives: aimed at 5, sub-object 0 would not
    // pass the limit and the files would not turn round. From -5 the gap is 10.1, and at 5 percent
    // a frame it takes about 90 frames to fall below 0.1.
    constexpr float kSide = 5, kBeyond = 5.1f, kShare = 0.05f;
    if (s[0]->localPosition().x > kSide) {
        // The followers aim at 5 itself and are still short of it when the leader crosses, so all
        // six are lined up before the way back begins. The new direction already applies in this
        // frame.
        for (int i = 0; i < 3; ++i) SetX(*s[i], kSide);
        for (int i = 3; i < 6; ++i) SetX(*s[i], -kSide);
        r.booleanAttribute[0] = true;
    } else if (s[0]->localPosition().x < -kSide) {
        for (int i = 0; i < 3; ++i) SetX(*s[i], -kSide);
        for (int i = 3; i < 6; ++i) SetX(*s[i], kSide);
        r.booleanAttribute[0] = false;
    }
    if (!r.booleanAttribute[0]) {
        EaseX(*s[0], kBeyond, kShare);
        EaseX(*s[3], -kBeyond, kShare);
        // The second pair starts when the leader has passed the middle, and the third when the
        // second has, which staggers the crossing.
        if (s[0]->localPosition().x > 0) {
            EaseX(*s[1], kSide, kShare);
            EaseX(*s[4], -kSide, kShare);
        }
        if (s[1]->localPosition().x > 0) {
            EaseX(*s[2], kSide, kShare);
            EaseX(*s[5], -kSide, kShare);
        }
    } else {
        EaseX(*s[3], kBeyond, kShare);
        EaseX(*s[0], -kBeyond, kShare);
        if (s[0]->localPosition().x < 0) {
            EaseX(*s[4], kSide, kShare);
            EaseX(*s[1], -kSide, kShare);
        }
        if (s[1]->localPosition().x < 0) {
            EaseX(*s[5], kSide, kShare);
            EaseX(*s[2], -kSide, kShare);
        }
    }
}

void EnergyAIData::EnergyMovement11(int index) {
    NegativeEnergyAIObject& r = Record(index);
    if (SquareDistanceToCharacter(r) >= Square(40)) return;
    const engine::Quat lying = engine::FromEuler(0, 0, 90);
    for (int i = 0; i < 2; ++i)
        r.subTransform[i]->SetLocalRotation(engine::Nlerp(r.subTransform[i]->localRotation(), lying, 0.1f));
}

// The ring turns while it breathes between radius 3 and 6; a true flag means outward. Sub-object
// 0's y serves as the radius, which holds only while that part lies on the positive y axis. Radial
// moves keep it there.
void EnergyAIData::EnergyMovement12(int index) {
    NegativeEnergyAIObject& r = Record(index);
    const float dt = world().dt();
    Turn(*r.transform, 60 * dt);
    constexpr float kInner = 3, kOuter = 6;
    const auto snapAll = [&](float radius) {
        for (const Node& s : r.subTransform)
            s->SetLocalPosition(engine::SafeNormalize(s->localPosition()) * radius);
    };
    for (const Node& s : r.subTransform) {
        const Vec3 out = engine::SafeNormalize(s->localPosition());
        s->SetLocalPosition(s->localPosition() + (r.booleanAttribute[0] ? out : -out) * (5 * dt));
        const float y = r.subTransform[0]->localPosition().y;
        if (r.booleanAttribute[0] && y > kOuter) {
            // All parts are set to the limit and the loop is left, so that those not yet visited
            // don't take a step after the snap. At y = 5.9 with a step of 0.17, sub-object 0
            // reaches 6.07 and the whole ring goes to 6, then shrinks from the next frame.
            snapAll(kOuter);
            r.booleanAttribute[0] = false;
            return;
        }
        if (!r.booleanAttribute[0] && y < kInner) {
            snapAll(kInner);
            r.booleanAttribute[0] = true;
            return;
        }
    }
}

void EnergyAIData::EnergyMovement13(int index) {
    NegativeEnergyAIObject& r = Record(index);
    if (SquareDistanceToCharacter(r) >= Square(11)) return;
    const Vec3 corners[] = {{3, 3, 0}, {-3, 3, 0}, {-3, -3, 0}, {3, -3, 0}};
    for (int i = 0; i < 4; ++i) Ease(*r.subTransform[i], corners[i], 0.1f);
}

void EnergyAIData::EnergyMovement14(int index) {
    NegativeEnergyAIObject& r = Record(index);
    engine::Transform& t = *r.transform;
    const float z = t.localEuler().z;
    // A swing between 50 degrees and 310, the latter being 50 on the other side. The tests are
    // narrow bands because the angle wraps: a plain "above 50" would also hold for the whole far
    // side, from 310 up to 360.
    if (z > 50 && z < 55) {
        t.SetLocalEuler({0, 0, 50});
        r.booleanAttribute[0] = !r.booleanAttribute[0];
    } else if (z > 305 && z < 310) {
        t.SetLocalEuler({0, 0, 310});
        r.booleanAttribute[0] = !r.booleanAttribute[0];
    }
    // The targets lie 0.1 past the limits, since the blend alone would not carry the angle over
    // them. At 50.02 the angle is set to 50, the flag turns false, and the blend heads for 309.9
    // at once.
    const engine::Quat target = engine::FromEuler(0, 0, r.booleanAttribute[0] ? 50.1f : 309.9f);
    t.SetLocalRotation(engine::Nlerp(t.localRotation(), target, 0.075f));
}

void EnergyAIData::EnergyMovement15(int index) {
    NegativeEnergyAIObject& r = Record(index);
    const float dt = world().dt();
    Turn(*r.subTransform[0], 90 * dt);
    Turn(*r.subTransform[1], -60 * dt);
}

void EnergyAIData::EnergyMovement16(int index) {
    NegativeEnergyAIObject& r = Record(index);
    const float dt = world().dt();
    // Switched on as soon as this type is in view, whatever the distance;
    // FlyingLevelFlow::AtFullWhite switches it off again before the next course is built.
    if (energyManager && !energyManager->enableEnergyAlignment) energyManager->enableEnergyAlignment = true;
    engine::Transform& s = *r.subTransform[0];
    const Vec3 e = s.localEuler();
    s.SetLocalEuler({e.x, e.y, e.z + 120 * dt});
    if (SquareDistanceToCharacter(r) >= Square(30)) return;
    const Vec3 turned = s.localEuler();
    s.SetLocalRotation(engine::Nlerp(s.localRotation(), engine::FromEuler(90, turned.y, turned.z), 0.5f));
    constexpr float kLunge = 45, kReach = -20;
    // One lunge per formation: out along negative z until past -20, then back, and the flag stays
    // true afterwards. With steps of 1.5 the turn comes at -21, and about 14 steps later z is no
    // longer below 0 and the part is put on the origin, where it is held.
    if (!r.booleanAttribute[0]) {
        if (s.localPosition().z < kReach) {
            r.booleanAttribute[0] = true;
            return;
        }
        Move(s, {0, 0, -1}, kLunge * dt);
    }
    if (r.booleanAttribute[0]) {
        if (s.localPosition().z < 0)
            Move(s, {0, 0, 1}, kLunge * dt);
        else
            s.SetLocalPosition(Vec3{0});
    }
}

void EnergyAIData::EnergyMovement17(int index) {
    NegativeEnergyAIObject& r = Record(index);
    const float dt = world().dt();
    constexpr float kBack = -40;
    for (const Node& s : r.subTransform) {
        const float z = s->localPosition().z;
        // Past -40 a part starts over at 0, so the stream runs on without end. The height follows
        // from the depth before the step, at most 1.5 units either way.
        const float next = z > kBack ? z - 5 * dt : 0.0f;
        s->SetLocalPosition({0, 1.5f * std::sin(z), next});
    }
}

void EnergyAIData::EnergyMovement18(int index) {
    NegativeEnergyAIObject& r = Record(index);
    if (SquareDistanceToCharacter(r) >= Square(35)) return;
    const float step = 40 * world().dt();
    Move(*r.subTransform[0], r.subTransform[0]->localPosition(), step);
    constexpr float kFartherThan = 2.5f;
    // Each part waits for the one before it. The squared distance is measured against that part's
    // own floatAttribute, so the record needs an entry for all parts but the last. With an entry
    // of 4, the next part goes once the squared distance passes 10, about 3.2 units out.
    for (std::size_t i = 1; i < r.subTransform.size(); ++i)
        if (SquareLength(*r.subTransform[i - 1]) / r.floatAttribute.at(i - 1) > kFartherThan)
            Move(*r.subTransform[i], r.subTransform[i]->localPosition(), step);
}

void EnergyAIData::EnergyMovement19(int index) {
    NegativeEnergyAIObject& r = Record(index);
    if (SquareDistanceToCharacter(r) >= Square(35)) return;
    const float step = 40 * world().dt();
    Move(*r.subTransform[0], r.subTransform[0]->localPosition(), step);
    // The same chain as EnergyMovement18, but with one fixed distance: a part leaves when the one
    // before it is more than 5 units from the origin.
    for (std::size_t i = 1; i < r.subTransform.size(); ++i)
        if (SquareLength(*r.subTransform[i - 1]) > Square(5))
            Move(*r.subTransform[i], r.subTransform[i]->localPosition(), step);
}

// One shot becomes two, and each of those sheds two more, so the layout must supply seven
// sub-objects. Coming within 40 units latches the start, and the shots fly on from there
// regardless of distance.
void EnergyAIData::EnergyMovement20(int index) {
    NegativeEnergyAIObject& r = Record(index);
    if (!r.booleanAttribute[0] && SquareDistanceToCharacter(r) < Square(40)) r.booleanAttribute[0] = true;
    if (!r.booleanAttribute[0]) return;
    const float dt = world().dt();
    auto& s = r.subTransform;
    Move(*s[0], {0, 0, -1}, 15 * dt);
    if (s[0]->localPosition().z > kSplitPoint.z) {
        // Until the split the other six ride on the first shot, so that they leave from where it
        // is.
        for (int i = 1; i <= 6; ++i) s[i]->SetLocalPosition(s[0]->localPosition());
        return;
    }
    const auto half = [&](int lead, Vec3 leadDirection, int left, int right) {
        Move(*s[lead], leadDirection, 20 * dt);
        // Within 2 units of the split point the pair rides on its lead; after that it fans out on
        // its own. At 25 against the lead's 20, the shots pull ahead of it.
        if (engine::SquareDistance(s[lead]->localPosition(), kSplitPoint) < Square(2)) {
            s[left]->SetLocalPosition(s[lead]->localPosition());
            s[right]->SetLocalPosition(s[lead]->localPosition());
        } else {
            Move(*s[left], kLeftOfStraight, 25 * dt);
            Move(*s[right], kRightOfStraight, 25 * dt);
        }
    };
    half(1, kLeftOfStraight, 3, 4);
    half(2, kRightOfStraight, 5, 6);
}

}  // namespace game
