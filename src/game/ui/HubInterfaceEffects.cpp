/*
 * Runs three fades each frame, for sky exposure, main light and top bar, and carries out the hub's
 * button actions. The two ramps are driven by state numbers kept in CharacterCanvas: 2 dims, 1
 * brightens, and the ramp writes 0 back on arrival. SwitchCamera sets the camera mode and the
 * exposure state together, and the following frames do the fading. The top bar has no such state:
 * its direction is worked out anew each frame from the camera mode and the character's position.
 */
#include "game/ui/HubInterfaceEffects.h"

#include "engine/platform/Platform.h"
#include "engine/render/Image.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Sky.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/ImageWidget.h"
#include "engine/widgets/Rect.h"
#include "game/core/Attributes.h"
#include "game/core/BuildSettings.h"
#include "game/core/Controller.h"
#include "game/core/GameObjectManager.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

namespace {
// The sky is dimmer seen from above than from behind the character; it moves a fixed step a frame.
constexpr float kSkyBright = 1.0f;
// From 1.0 down to 0.85 at 0.002 a frame takes about 75 frames, whatever the frame rate.
constexpr float kSkyDim = 0.85f;
constexpr float kSkyStep = 0.002f;
// The top bar fades by a fixed step a frame, and in third person only near the Mirror of Trade.
constexpr float kBarStep = 0.02f;
// From here up the fade jumps to 1, so a step never overshoots: 0.94 becomes 0.96, then 1.
constexpr float kBarNearlyOpaque = 0.95f;
constexpr float kBarNearlyClear = 0.05f;
constexpr float kTradeReach = 34.0f;
// The main light dims to this, and brightens back to a level's own brightness, a fixed step a frame.
constexpr float kLightDim = 0.35f;
// Dimming from 0.65 to 0.35 takes about 120 frames.
constexpr float kLightStep = 0.0025f;
constexpr float kIllusionLight = 0.65f;
constexpr float kIntrospectionLight = 0.5f;
constexpr const char* kFeedbackSubject = "My feedback - Halvane\u00b7Orvessa";
}  // namespace

void HubInterfaceEffects::Created() {
    engine::Object& scripts = object();
    // Pointers already set are kept; only empty ones are looked up.
    if (!attributes) attributes = scripts.TryGet<Attributes>();
    if (!gameObjectManager) gameObjectManager = scripts.TryGet<GameObjectManager>();
    if (!characterCanvas) characterCanvas = scripts.TryGet<CharacterCanvas>();
    if (!controller) controller = scripts.TryGet<Controller>();
    if (!sky)
        if (engine::Object* found = world().TryFind("Sky")) sky = found->TryGet<engine::Sky>();
}

void HubInterfaceEffects::Step() {
    GradientChangeExposure();
    GradientChangeLightIntensity();
    TopBarAutoFade();
}

void HubInterfaceEffects::GradientChangeExposure() {
    // References, so the new exposure and the final 0 land in the registry itself.
    int& state = characterCanvas->changingExposure;
    float& exposure = characterCanvas->skyboxExposure;
    if (state == 2) {
        if (exposure > kSkyDim)
            exposure -= kSkyStep;
        else {
            // Steps rarely hit the target exactly, so the last one sets it outright.
            exposure = kSkyDim;
            state = 0;
        }
    } else if (state == 1) {
        if (exposure < kSkyBright)
            exposure += kSkyStep;
        else {
            exposure = kSkyBright;
            state = 0;
        }
    } else {
        return;  // idle: the sky is left alone
    }
    // The exposure advances even without a sky or material; only this write is skipped.
    if (sky && sky->material) sky->material->SetNumber("_Exposure", exposure);
}

void HubInterfaceEffects::GradientChangeLightIntensity() {
    engine::Light* light = gameObjectManager ? gameObjectManager->directionalLight : nullptr;
    // With no light, a requested ramp stays pending.
    if (!light) return;
    int& state = characterCanvas->changingLightIntensity;
    if (state == 2) {
        if (light->intensity > kLightDim)
            light->intensity -= kLightStep;
        else {
            light->intensity = kLightDim;
            state = 0;
        }
    } else if (state == 1) {
        // Outside the two level states this branch returns with the state still 1, so brightening
        // starts once such a level begins.
        float target;
        if (attributes->gameState == GameState::IllusionLevel)
            target = kIllusionLight;
        else if (attributes->gameState == GameState::IntrospectionLevel)
            target = kIntrospectionLight;
        else
            return;  // waits for a level
        // A light already above the target drops to it at once: 0.65 with target 0.5 becomes 0.5
        // in one frame.
        if (light->intensity < target)
            light->intensity += kLightStep;
        else {
            light->intensity = target;
            state = 0;
        }
    }
}

void HubInterfaceEffects::TopBarAutoFade() {
    if (attributes->gameState != GameState::Hub || !characterCanvas->topBarCanvasGroup) return;
    bool fadeIn;
    if (attributes->cameraMode == CameraMode::TopDown) {
        fadeIn = true;
    } else if (attributes->cameraMode == CameraMode::ThirdPerson) {
        const engine::Vec3 trade = gameObjectManager->mirror(HubMirror::Trade).transform->position();
        fadeIn = glm::distance(gameObjectManager->characterTransform->position(), trade) < kTradeReach;
    } else {
        // Any other camera mode leaves the bar's opacity as it is.
        return;
    }
    engine::Group& bar = *characterCanvas->topBarCanvasGroup;
    const float a = bar.opacity();
    if (fadeIn)
        bar.SetOpacity(a < kBarNearlyOpaque ? a + kBarStep : 1.0f);
    else
        bar.SetOpacity(a > kBarNearlyClear ? a - kBarStep : 0.0f);
}

void HubInterfaceEffects::SwitchCamera() {
    if (controller) controller->pinchZooming = false;
    CharacterCanvas& canvas = *characterCanvas;
    std::shared_ptr<engine::Sprite> picture;
    if (attributes->cameraMode == CameraMode::ThirdPerson) {
        attributes->cameraMode = CameraMode::TopDown;
        canvas.changingExposure = 2;
        // The button pictures the view it leads to, not the one just entered.
        picture = canvas.thirdPersonCameraSprite;
    } else if (attributes->cameraMode == CameraMode::TopDown) {
        attributes->cameraMode = CameraMode::ThirdPerson;
        canvas.changingExposure = 1;
        picture = canvas.topDownCameraSprite;
    }
    // Mode and exposure are already switched, so a missing button costs only the picture.
    if (!canvas.cameraSwitchingButton) return;
    auto* image = canvas.cameraSwitchingButton->object().TryGet<engine::ImageWidget>();
    if (!image) return;
    if (picture) image->sprite = picture;
    // The button takes its picture's own size.
    if (image->sprite)
        if (auto* rect = image->object().TryGet<engine::Rect>())
            rect->SetSize(
                {static_cast<float>(image->sprite->width), static_cast<float>(image->sprite->height)});
}

void HubInterfaceEffects::OpenURL(int urlId) {
    if (urlId < 1 || urlId > static_cast<int>(kBuildSettings.pages.size())) return;
    world().Service<engine::Platform>().OpenUrl(std::string(kBuildSettings.pages[urlId - 1]));
}

void HubInterfaceEffects::SendEmail() {
    // The address part is not escaped, so it must already be fit for a link.
    const std::string link = std::string(kBuildSettings.feedbackMail) +
                             "?subject=" + MyEscapeURL(kFeedbackSubject) + "&body=" + MyEscapeURL("");
    world().Service<engine::Platform>().OpenUrl(link);
}

std::string HubInterfaceEffects::MyEscapeURL(const std::string& text) {
    const std::string escaped = engine::UrlEscape(text);
    std::string out;
    for (char c : escaped) {
        // In a mail link a "+" can be shown literally, while "%20" is read as a space.
        if (c == '+')
            out += "%20";
        else
            out += c;
    }
    return out;
}

void HubInterfaceEffects::ExitGame() {
    world().Service<engine::Platform>().Quit();
}

}  // namespace game
