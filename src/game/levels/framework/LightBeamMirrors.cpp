// The reflection mirror: it flashes when a beam meets it and offers her the adjust button within reach.

#include "engine/audio/SoundSource.h"
#include "engine/physics/Contact.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/Controls.h"
#include "game/core/GameObjectManager.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/LightBeamPieces.h"
#include "game/levels/framework/LightBeamShared.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

using namespace beams;

namespace {
/// The adjust button counts as hidden below a tenth of its size.
constexpr float kButtonShownScale = 0.1f;
}  // namespace

// Finds the placed mirror and the shared scripts, and works out the flash. The component sits on a
// child of the plane's child level: its parent is the plane and its grandparent the placed mirror.
// Without those two the transform stays unset and the mirror never wakes.
void ReflectionMirror::Started() {
    engine::Object& scripts = world().Find("Scripts");
    characterCanvas = scripts.TryGet<CharacterCanvas>();
    gameObjectManager = scripts.TryGet<GameObjectManager>();
    levelBackend = scripts.TryGet<LevelBackend>();
    engine::Object* plane = object().parent();
    engine::Object* placed = plane ? plane->parent() : nullptr;
    if (placed) reflectionMirrorTransform = &placed->transform();
    reflectionMirrorAudioSource = object().TryGet<engine::SoundSource>();
    if (auto* renderer = object().TryGet<engine::MeshRenderer>()) mirrorMaterial = renderer->material();
    if (auto color = ColorOfTag(object().tag); color && mirrorMaterial) {
        mirrorMaterial->SetColour("_Color", ColorRow(*color).base);
        highlightColor = ColorRow(*color).light;
    }
    // Read back only after the base colour has been set above, so the flash returns to the colour
    // of the tag. A mirror without a colour tag keeps its material's own colour.
    if (mirrorMaterial) originalColor = mirrorMaterial->Colour("_Color", engine::Vec4{1});
    interpolatedColor = originalColor;
    interpolatedAdditiveIntensity = kRestIntensity;
    // For red, the red channel climbs from 204 to 248, which is 0.88 of a 255th per step. The
    // intensity covers its way in the same 50 steps: 50 times 0.005 leads from 0.75 to 1.
    interpolatedStep = (engine::Vec3(highlightColor) - engine::Vec3(originalColor)) / kFlashSteps;
}

void ReflectionMirror::Step() {
    const bool inPlay = reflectionMirrorTransform && reflectionMirrorTransform->position().y > kPieceFloor;
    if (!inPlay)
        active = false;
    else if (!active && WakeFrame(world(), kWakeFrames))
        active = true;
    if (active) OfferAdjustment();
    // The flash runs even when the mirror sleeps, so one already begun still ends at the resting
    // colour.
    Flash();
}

void ReflectionMirror::OfferAdjustment() {
    // While a mirror is being adjusted, the noted mirror and its earlier rotation must stay as
    // they are.
    if (!levelBackend || levelBackend->adjustingMirror) return;
    if (!gameObjectManager || !gameObjectManager->characterTransform) return;
    const engine::Vec3 d =
        gameObjectManager->characterTransform->position() - reflectionMirrorTransform->position();
    const float s = glm::dot(d, d);
    // Between 2.5 and 3.5 neither branch runs, so at a distance of 3 the button stays as it was
    // and does not flicker at the edge.
    if (s < kReachSquared) {
        characterCloseEnough = true;
        levelBackend->previousReflectionMirrorQuaternion = reflectionMirrorTransform->localRotation();
        levelBackend->nearestReflectionMirrorTransform = reflectionMirrorTransform;
        if (characterCanvas && characterCanvas->mirrorAdjustmentButtonTransform &&
            characterCanvas->mirrorAdjustmentButtonTransform->localScale().x < kButtonShownScale)
            ShowAdjustButton(true);
    } else if (s > kLeaveSquared && characterCloseEnough) {
        // Only the mirror that had her in reach takes the button away; the others, with the flag
        // unset, leave it alone.
        characterCloseEnough = false;
        ShowAdjustButton(false);
    }
}

// The adjust button takes the place of the skill and pause buttons while she stands at a mirror.
void ReflectionMirror::ShowAdjustButton(bool shown) {
    if (!characterCanvas) return;
    CharacterCanvas& c = *characterCanvas;
    if (c.mirrorAdjustmentButtonTransform)
        c.mirrorAdjustmentButtonTransform->SetLocalScale(engine::Vec3{shown ? 1.0f : 0.0f});
    for (engine::Ref<engine::Button>* button : {&c.pauseButton, &c.mysteriousProtectionButton,
                                                &c.energyTransformButton, &c.negativeEnergyImmunityButton})
        if (*button) (*button)->object().SetActive(!shown);
}

void ReflectionMirror::Flash() {
    if (animationState == 1) {
        interpolatedColor += engine::Vec4(interpolatedStep, 0);
        interpolatedAdditiveIntensity += interpolatedAdditiveIntensityIncreaseValue;
        // Only the red channel is watched, here and in the fading. A colour's light must therefore
        // have more red than its base, as all three rows do (green goes from 8 to 117).
        if (interpolatedColor.x > highlightColor.x) {
            interpolatedColor = highlightColor;
            interpolatedAdditiveIntensity = kPeakIntensity;
            animationState = 2;
        }
    } else if (animationState == 2) {
        // Fading runs at half the step, so it lasts about twice as long as the brightening.
        interpolatedColor -= engine::Vec4(interpolatedStep * 0.5f, 0);
        interpolatedAdditiveIntensity -= interpolatedAdditiveIntensityIncreaseValue * 0.5f;
        if (interpolatedColor.x < originalColor.x) {
            interpolatedColor = originalColor;
            interpolatedAdditiveIntensity = kRestIntensity;
            animationState = 0;
        }
    } else {
        // A mirror at rest must not write, because the material is shared and it would wipe out
        // the flash of another.
        return;
    }
    if (mirrorMaterial) {
        mirrorMaterial->SetColour("_Color", interpolatedColor);
        mirrorMaterial->SetNumber("_AdditiveIntensity", interpolatedAdditiveIntensity);
    }
}

void ReflectionMirror::TriggerEntered(const engine::Contact& contact) {
    // A beam arriving during the brightening changes nothing; one arriving during the fading
    // starts it again from the colour reached.
    if (!active || animationState == 1) return;
    if (!IsOneOf(contact.other->tag, &LightColorRow::beamTag)) return;
    animationState = 1;
    if (reflectionMirrorAudioSource) reflectionMirrorAudioSource->Play();
}

}  // namespace game
