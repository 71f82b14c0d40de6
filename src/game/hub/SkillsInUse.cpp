// The skills in a level: the protection's push, the transform's arc and the immunity's shield, and the
// buttons' cooldown masks. What they do to the pieces themselves is in the energy tests.

#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/CharacterSpecialEffects.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Joystick.h"
#include "game/core/ParticleSounds.h"
#include "game/hub/EnergyBar.h"
#include "game/hub/Skills.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

namespace {

// Seconds between the press and the start of the push.
constexpr float kForceDelay = 1.0f;
const engine::Vec3 kBurstOffset{0, 1, 0};
const engine::Vec3 kForceOffset{0, 0.7f, 0};
const engine::Vec3 kArcOffset{0, 0.3f, 0};
constexpr float kArcHalfFan = 37.5f;
// The arc grows toward range × 0.083 × 0.25 and converts once past range × 0.08134 × 0.25.
constexpr float kArcTarget = 0.083f * 0.25f;
// Must stay below kArcTarget: the easing closes in on the target by shares and may never quite
// land on it. At range 3 the target scale is 0.06225 and the arc counts as grown past 0.061005,
// about 98 percent of it.
constexpr float kArcReady = 0.08134f * 0.25f;
constexpr float kArcRate = 4.29f;
constexpr float kFlashAhead = 0.8f;
constexpr float kArcHold = 3.0f;
const engine::Vec3 kArcAway{-1000, -1000, -1000};
// Heights are relative to the figure. A shield starts 3 below, holds 1.5 above and is gone once it
// is more than 4 below.
constexpr float kShieldStart = -3.0f;
constexpr float kShieldHold = 1.5f;
constexpr float kShieldRise = 0.2f;   // per frame
constexpr float kShieldSink = 0.05f;  // per frame
constexpr float kShieldGone = -4.0f;
constexpr float kShieldTurn = 45.0f;  // degrees per second
constexpr float kLockedOpacity = 0.45f;

// The canvas widgets may be absent, so this helper and the next do nothing for an empty reference.
void SetFill(engine::Ref<engine::ImageWidget>& mask, float v) {
    if (mask) mask->SetFillAmount(v);
}
void SetUsable(engine::Ref<engine::Button>& button, bool on) {
    if (button) button->interactable = on;
}
/// A skill not yet unlocked shows its button faded, so that a press that does nothing is no surprise.
void ShowLocked(engine::Ref<engine::Button>& button, bool locked) {
    if (!button) return;
    // The fade needs a Group on the button; without one the button keeps its look.
    if (auto* look = button->object().TryGet<engine::Group>())
        look->SetOpacity(locked ? kLockedOpacity : 1.0f);
}

}  // namespace

// Starts a skill and returns at once; timers and SkillAnimation carry it on. Each case disables
// the button, fills its mask and stamps the time, because SkillsRecover counts a cooldown only for
// a button that is not interactable and measures it from that stamp. An unknown id does nothing.
void Skills::UseSkill(int skillId) {
    CharacterCanvas& c = *characterCanvas;
    engine::Transform* her = gameObjectManager->characterTransform.get();
    // Leaves before anything is changed, so without a character no cooldown starts.
    if (!her) return;
    const float now = static_cast<float>(world().time());
    switch (static_cast<SkillId>(skillId)) {
        case SkillId::MysteriousProtection: {
            SetUsable(c.mysteriousProtectionButton, false);
            SetFill(c.mysteriousProtectionButtonMask, 1.0f);
            mysteriousProtectionBackupTime = now;
            engine::Object& burst =
                world().Clone(world().resources().Template("Particles/MysteriousProtectionParticle"));
            burst.SetParent(&her->object());
            burst.transform().SetLocalPosition(kBurstOffset);
            // The centre of the push is fixed at the press, although the push starts a second
            // later. If she walks on meanwhile the centre stays behind, while the burst, being her
            // child, goes with her.
            forcePosition = her->position() + kForceOffset;
            After(kForceDelay, &Skills::TriggerForce);
            particleSounds->PlaySound(2);
            break;
        }
        case SkillId::EnergyTransform: {
            SetUsable(c.energyTransformButton, false);
            SetFill(c.energyTransformButtonMask, 1.0f);
            energyTransformBackupTime = now;
            if (joystick) {
                // The joystick is about to be hidden, so its movement is stopped and the knob put
                // back on its base. Otherwise she could keep moving, and the knob would reappear
                // off centre when ResetEnergyTranform shows the joystick again.
                joystick->isMoving = false;
                if (joystick->joystickControllerTransform && joystick->joystickBackgroundTransform) {
                    const engine::Vec3 base = joystick->joystickBackgroundTransform->position();
                    joystick->joystickControllerTransform->SetPosition({base.x, base.y, 0.0f});
                }
            }
            if (c.joystickTransform) c.joystickTransform->object().SetActive(false);
            if (c.energyTransformArcRectTransform) {
                engine::Transform& arc = c.energyTransformArcRectTransform->object().transform();
                // Growth starts from nothing: state 1 only enlarges the arc, so a scale left from
                // before would make it count as grown too early.
                arc.SetLocalScale(engine::Vec3(0.0f));
                arc.SetPosition(her->position() + kArcOffset);
                const engine::Vec3 e = her->localEuler();
                // The arc is turned back by half its fan from her heading: on the ground a heading
                // of 90 degrees gives 52.5. On a vertical wall the angles come from her local
                // rotation instead.
                arc.SetEuler(attributes->verticalWallState
                                 ? engine::Vec3{e.z, -90.0f, -kArcHalfFan - e.y}
                                 : engine::Vec3{90.0f, her->euler().y - kArcHalfFan, 0.0f});
            }
            // Hands over to SkillAnimation, which grows the arc from the next time it runs.
            energyTransformState = 1;
            particleSounds->PlaySound(3);
            break;
        }
        case SkillId::NegativeEnergyImmunity: {
            SetUsable(c.negativeEnergyImmunityButton, false);
            SetFill(c.negativeEnergyImmunityButtonMask, 1.0f);
            // A negative state she already carries is ended first, together with its particles and
            // the bubbles of the energy bar, so that she goes under the shield in the normal
            // state.
            if (attributes->characterEnergyState == CharacterEnergyState::Negative) {
                characterSpecialEffects->DisableCharacterNegativeEnergyParticle();
                energyBar->DisableBubbleAnimation();
                attributes->characterEnergyState = CharacterEnergyState::Normal;
            }
            negativeEnergyImmunityBackupTime = now;
            // The protection counts from the press, while the shield is still rising, and lasts
            // until AnimateShields has seen it sink.
            negativeEnergyImmunity = true;
            const engine::Vec3 p = her->position();
            if (shieldGroupTransform) {
                shieldGroupTransform->object().SetActive(true);
                // Set below her before the rise, because state 1 adds to whatever height the
                // shield has.
                shieldGroupTransform->SetLocalPosition({p.x, p.y + kShieldStart, p.z});
            }
            engine::Transform* twin = gameObjectManager->transparentCharacterTransform.get();
            // The second shield is switched on only if the twin is visible at the press.
            if (shieldGroupTwoTransform && twin && twin->object().activeInHierarchy()) {
                const engine::Vec3 t = twin->position();
                shieldGroupTwoTransform->object().SetActive(true);
                shieldGroupTwoTransform->SetLocalPosition({t.x, t.y + kShieldStart, t.z});
            }
            negativeEnergyImmunityStates = 1;
            After(attributes->negativeEnergyImmunityRecoveryTime, &Skills::ResetNegativeEnergyImmunity);
            particleSounds->PlaySound(4);
            break;
        }
    }
}

// Only raises the flag. If it is still up when the protection's button recovers, SkillsRecover
// lowers it; ResetAllSkills does so too.
void Skills::TriggerForce() {
    forcePushing = true;
}

// Ends the transform, called by the timer that SkillAnimation starts when the arc begins to
// convert. The arc is shrunk and moved far away, and UseSkill sets its scale, place and angle
// afresh. The joystick hidden by UseSkill comes back here.
void Skills::ResetEnergyTranform() {
    energyTransformState = 0;
    if (characterCanvas->energyTransformArcRectTransform) {
        engine::Transform& arc = characterCanvas->energyTransformArcRectTransform->object().transform();
        arc.SetPosition(kArcAway);
        arc.SetLocalScale(engine::Vec3(0.0f));
    }
    energyConverting = false;
    if (characterCanvas->joystickTransform) characterCanvas->joystickTransform->object().SetActive(true);
}

// Starts the sinking and nothing more. The protection flag stays up until the shield is out of
// sight, about 110 frames from the hold height, as 5.5 / 0.05 = 110 while she stays level.
void Skills::ResetNegativeEnergyImmunity() {
    negativeEnergyImmunityStates = 3;
}

// Finds the level's shields and motes by path. A missing object leaves an empty reference, which
// the other methods test, so a level without them still runs.
void Skills::InitializeSkillObjects() {
    auto find = [this](const char* path) {
        engine::Object* o = world().TryFind(path);
        return o ? engine::Ref<engine::Transform>(&o->transform()) : engine::Ref<engine::Transform>();
    };
    shieldGroupTransform = find("ParticleObjectRoot/ShieldGroup");
    shieldGroupTwoTransform = find("ParticleObjectRoot/ShieldGroupTwo");
    negativeEnergyImmunityParticleTransform = find("ParticleObjectRoot/NegativeEnergyImmunityParticle");
    negativeEnergyImmunityParticleTwoTransform = find("ParticleObjectRoot/NegativeEnergyImmunityParticleTwo");
    // The motes stay hidden until the shield has reached its hold height.
    for (auto* p : {&negativeEnergyImmunityParticleTransform, &negativeEnergyImmunityParticleTwoTransform})
        if (*p) (*p)->object().SetActive(false);
}

// Brings the skills back to their resting state: masks empty, no push, no arc, no shield. Buttons
// of locked skills are faded, and those of the transform and the immunity work only from level 1.
void Skills::ResetAllSkills() {
    CharacterCanvas& c = *characterCanvas;
    const bool firstPlay = attributes->firstTimePlay == 1;
    // The mirror adjustment button counts as shown from a scale of 0.1. While it is shown the
    // skill buttons keep the scale they have; the first play comes before this test and hides them
    // in any case.
    const bool adjusting =
        c.mirrorAdjustmentButtonTransform && c.mirrorAdjustmentButtonTransform->localScale().x >= 0.1f;
    for (auto* b :
         {&c.mysteriousProtectionButton, &c.energyTransformButton, &c.negativeEnergyImmunityButton}) {
        if (!*b) continue;
        if (firstPlay)
            (*b)->object().transform().SetLocalScale(engine::Vec3(0.0f));
        else if (!adjusting)
            (*b)->object().transform().SetLocalScale(engine::Vec3(1.0f));
    }
    SetFill(c.mysteriousProtectionButtonMask, 0.0f);
    forcePushing = false;
    // A locked skill's button stays off, and SkillsRecover will not switch it on either, since it
    // skips levels below 1.
    SetUsable(c.energyTransformButton, attributes->energyTransformState != 0);
    ShowLocked(c.mysteriousProtectionButton, attributes->mysteriousProtectionState == 0);
    ShowLocked(c.energyTransformButton, attributes->energyTransformState == 0);
    ShowLocked(c.negativeEnergyImmunityButton, attributes->negativeEnergyImmunityState == 0);
    SetFill(c.energyTransformButtonMask, 0.0f);
    energyConverting = false;
    energyTransformState = 0;
    if (c.energyTransformArcRectTransform)
        c.energyTransformArcRectTransform->object().transform().SetLocalScale(engine::Vec3(0.0f));
    SetUsable(c.negativeEnergyImmunityButton, attributes->negativeEnergyImmunityState != 0);
    SetFill(c.negativeEnergyImmunityButtonMask, 0.0f);
    negativeEnergyImmunity = false;
    negativeEnergyImmunityStates = 0;
    // A resting place only: UseSkill sets the height again, relative to her own, before the next
    // rise.
    if (engine::Transform* her = gameObjectManager->characterTransform.get(); her && shieldGroupTransform)
        shieldGroupTransform->SetLocalPosition({her->position().x, kShieldStart, her->position().z});
    if (engine::Transform* twin = gameObjectManager->transparentCharacterTransform.get();
        twin && shieldGroupTwoTransform)
        shieldGroupTwoTransform->SetLocalPosition({twin->position().x, kShieldStart, twin->position().z});
    for (auto* p : {&negativeEnergyImmunityParticleTransform, &negativeEnergyImmunityParticleTwoTransform})
        if (*p) (*p)->object().SetActive(false);
}

// Runs the arc through its states, 1 growing and 2 converting, then lets the shields move. State 2
// ends through the timer set here, not through a test in this method.
void Skills::SkillAnimation() {
    engine::Transform* her = gameObjectManager->characterTransform.get();
    if (!her) return;
    CharacterCanvas& c = *characterCanvas;
    if (c.energyTransformArcRectTransform && energyTransformState != 0) {
        engine::Transform& arc = c.energyTransformArcRectTransform->object().transform();
        const float range = attributes->energyTransformRange;
        if (energyTransformState == 1) {
            // The share is capped at 1 so that a long frame lands on the target instead of going
            // past it.
            if (arc.localScale().x <= range * kArcReady) {
                arc.SetLocalScale(engine::EaseToward(arc.localScale(), engine::Vec3(range * kArcTarget),
                                                     glm::min(1.0f, world().dt() * kArcRate)));
            } else {
                // Reached once per use, because the state moves to 2 below: one flash and one
                // timer. In the growing state nothing is converted yet.
                engine::Object& flash =
                    world().Clone(world().resources().Template("Particles/EnergyTransformParticle"));
                // The flash appears ahead of her at 0.8 of the reach, so 2.4 units away at range
                // 3.
                flash.transform().SetPosition(her->position() + her->forward() * kFlashAhead * range);
                energyConverting = true;
                After(kArcHold, &Skills::ResetEnergyTranform);
                energyTransformState = 2;
            }
        } else {
            // While converting, the arc follows her position but keeps the angle it got at the
            // press.
            arc.SetPosition(her->position() + kArcOffset);
        }
    }
    AnimateShields(*her);
}

// Moves the shields through rising, holding and sinking. Her own shield decides when the state
// changes and the twin's follows along, so without her shield nothing moves and the state stays as
// it is. Heights are read with position() and written with SetLocalPosition(), which agree only
// while the parent adds no offset, turn or scale.
void Skills::AnimateShields(engine::Transform& her) {
    if (!shieldGroupTransform || negativeEnergyImmunityStates == 0) return;
    engine::Transform& shield = *shieldGroupTransform;
    engine::Transform* twin = gameObjectManager->transparentCharacterTransform.get();
    const bool twinShown = twin && twin->object().activeInHierarchy();
    const engine::Vec3 park = attributes->invisiblePosition;
    auto place = [](engine::Ref<engine::Transform>& t, engine::Vec3 at) {
        if (t) t->SetLocalPosition(at);
    };
    auto show = [](engine::Ref<engine::Transform>& t, bool on) {
        if (t) t->object().SetActive(on);
    };
    // While a mirror is being turned the camera looks elsewhere: the shields wait out of sight.
    if (levelBackend && levelBackend->adjustingMirror) {
        for (auto* t :
             {&shieldGroupTransform, &shieldGroupTwoTransform, &negativeEnergyImmunityParticleTransform,
              &negativeEnergyImmunityParticleTwoTransform})
            place(*t, park);
        // The state is not advanced while the shields are parked. A holding shield comes straight
        // back afterwards, since state 2 sets its whole position every frame.
        return;
    }
    const engine::Vec3 p = her.position();
    const engine::Vec3 t = twinShown ? twin->position() : park;
    const engine::Vec3 hold{0, kShieldHold, 0};
    // The twin's shield and motes keep to the twin, or wait away while the twin is not there.
    auto twinAt = [&](float height) { return twinShown ? engine::Vec3{t.x, height, t.z} : park; };
    // When the twin is not shown, t is already the parking place, so its motes wait there without
    // a further test.
    auto followMotes = [&] {
        place(negativeEnergyImmunityParticleTransform, p);
        place(negativeEnergyImmunityParticleTwoTransform, t);
    };
    switch (negativeEnergyImmunityStates) {
        case 1:
            // Rising round both figures by a fixed step a frame, then held over them.
            if (shield.position().y < p.y + kShieldHold) {
                // Height comes from the shield itself, x and z from her, so the shield follows her
                // as it rises. If she stays level, 23 steps of 0.2 lift it from -3 to 1.6.
                shield.SetLocalPosition({p.x, shield.position().y + kShieldRise, p.z});
                if (shieldGroupTwoTransform) {
                    const float y = shieldGroupTwoTransform->position().y + kShieldRise;
                    place(shieldGroupTwoTransform, twinAt(y));
                }
            } else {
                // Settles the last step's overshoot, such as 1.6, at exactly 1.5 above her.
                shield.SetLocalPosition(p + hold);
                place(shieldGroupTwoTransform, twinShown ? t + hold : park);
                show(negativeEnergyImmunityParticleTransform, true);
                show(negativeEnergyImmunityParticleTwoTransform, twinShown);
                followMotes();
                negativeEnergyImmunityStates = 2;
            }
            break;
        case 2: {
            // Scaled by the frame time, unlike the rise and the sinking, so a full turn takes 8
            // seconds at any frame rate.
            const engine::Quat turn = engine::FromEuler(0.0f, kShieldTurn * world().dt(), 0.0f);
            shield.SetLocalPosition(p + hold);
            shield.SetRotation(shield.rotation() * turn);
            if (shieldGroupTwoTransform) {
                place(shieldGroupTwoTransform, twinShown ? t + hold : park);
                shieldGroupTwoTransform->SetRotation(shieldGroupTwoTransform->rotation() * turn);
            }
            followMotes();
            break;
        }
        case 3:
            shield.SetLocalPosition({p.x, shield.position().y - kShieldSink, p.z});
            if (shieldGroupTwoTransform)
                place(shieldGroupTwoTransform, twinAt(shieldGroupTwoTransform->position().y - kShieldSink));
            followMotes();
            // Tested after the step down and against her present height, so the distance still to
            // go changes if she moves up or down meanwhile.
            if (shield.position().y < p.y + kShieldGone) {
                for (auto* q :
                     {&shieldGroupTransform, &shieldGroupTwoTransform,
                      &negativeEnergyImmunityParticleTransform, &negativeEnergyImmunityParticleTwoTransform})
                    show(*q, false);
                // From here SkillsRecover stops renewing the time stamp, and the immunity's
                // cooldown begins to run.
                negativeEnergyImmunity = false;
                negativeEnergyImmunityStates = 0;
            }
            break;
        default:
            break;
    }
}

// Empties the masks and gives the buttons back, only in the two level states and outside the first
// play. Elapsed time is the distance from a stamp and not a sum over frames, so frames skipped
// here do not lengthen a cooldown.
void Skills::SkillsRecover() {
    const GameState s = attributes->gameState;
    if ((s != GameState::IntrospectionLevel && s != GameState::IllusionLevel) ||
        attributes->firstTimePlay != 0)
        return;
    CharacterCanvas& c = *characterCanvas;
    const float now = static_cast<float>(world().time());
    if (negativeEnergyImmunity) negativeEnergyImmunityBackupTime = now;  // the cooldown waits for the shield
    // Rebuilt every frame with copies of the stamps, so the renewal of the immunity's stamp has to
    // come before it. Buttons and masks are held by pointer, so changes reach the canvas.
    struct Turn {
        int level;
        engine::Ref<engine::Button>* button;
        engine::Ref<engine::ImageWidget>* mask;
        float since;
        float recovery;
        bool protection;
    } turns[] = {
        {attributes->mysteriousProtectionState, &c.mysteriousProtectionButton,
         &c.mysteriousProtectionButtonMask, mysteriousProtectionBackupTime,
         attributes->mysteriousProtectionRecoveryTime, true},
        {attributes->energyTransformState, &c.energyTransformButton, &c.energyTransformButtonMask,
         energyTransformBackupTime, attributes->energyTransformRecoveryTime, false},
        {attributes->negativeEnergyImmunityState, &c.negativeEnergyImmunityButton,
         &c.negativeEnergyImmunityButtonMask, negativeEnergyImmunityBackupTime,
         attributes->negativeEnergyImmunityRecoveryTime, false},
    };
    for (Turn& t : turns) {
        // An interactable button has no cooldown to count, and a locked skill must not get its
        // button switched on.
        if (t.level < 1 || !*t.button || (*t.button)->interactable) continue;
        const float elapsed = now - t.since;
        if (elapsed >= t.recovery) {
            SetFill(*t.mask, 0.0f);
            (*t.button)->interactable = true;
            if (t.protection) forcePushing = false;
        } else {
            // The mask shrinks as time passes: 2 of 5 seconds leave 0.6 filled. The test above
            // keeps the value above 0 and takes a recovery time of 0 before it could be a divisor.
            SetFill(*t.mask, 1.0f - elapsed / t.recovery);
        }
    }
}

}  // namespace game
