#pragma once
/// Small effects of the hub interface: the sky's brightness ramp, the main light's brightness ramp, the
/// top bar fading with the view; the camera-view button, the outside pages, the feedback mail and quit.
///
/// Sits on "Scripts". Others start a ramp by writing the interface registry's `changingExposure` or
/// `changingLightIntensity`; the ramps here then step a fixed amount each frame until they reach their
/// target (the sky's from the registry's `skyboxExposure`, never from the sky itself).

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Sky;
}

namespace game {

class Attributes;
class GameObjectManager;
class CharacterCanvas;
class Controller;

class HubInterfaceEffects final : public engine::Component {
    ENGINE_COMPONENT(HubInterfaceEffects)
  public:
    Attributes* attributes = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    CharacterCanvas* characterCanvas = nullptr;
    Controller* controller = nullptr;
    /// The sky whose exposure the ramp writes.
    engine::Sky* sky = nullptr;

    void Created() override;
    void Step() override;

    void GradientChangeExposure();
    void GradientChangeLightIntensity();
    void TopBarAutoFade();

    /// The camera-view button: top-down and third-person views in turn.
    void SwitchCamera();
    /// Opens outside page 1-9; any other id does nothing.
    void OpenURL(int urlId);
    void SendEmail();
    /// The platform's escape with "+" turned into "%20".
    static std::string MyEscapeURL(const std::string& text);
    void ExitGame();
};

}  // namespace game
