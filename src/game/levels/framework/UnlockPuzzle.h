#pragma once
/// The connect-the-dots panel that some Vavero ro Zavizadedovoz levels bar the way with. The puzzle switch
/// locks the girl and, a little later, fades the panel in; the level script lays out the figure (through
/// the operations below, from the pattern table); the player traces the path point by point, guided by an
/// arrow; a stamp comes down on success and the panel fades out, after which the script opens the way.
///
/// On "Scripts". Positions are screen pixels; line lengths are in canvas units.

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/PackedTransforms.h"

namespace engine {
class Rect;
}

namespace game {

class Attributes;
class Calendar;
class CharacterCanvas;
class Controller;
class GameObjectManager;
class HourglassTimer;
class InterfaceSounds;
class Joystick;
class LevelBackend;
class ParticleSounds;

class UnlockPuzzle final : public engine::Component {
    ENGINE_COMPONENT(UnlockPuzzle)
  public:
    static constexpr int kPathPoints = 17;
    static constexpr int kExtraPoints = 11;

    Attributes* attributes = nullptr;
    CharacterCanvas* characterCanvas = nullptr;
    Controller* controller = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    HourglassTimer* hourglassTimer = nullptr;
    LevelBackend* levelBackend = nullptr;
    InterfaceSounds* interfaceSounds = nullptr;
    ParticleSounds* particleSounds = nullptr;
    Calendar* calendar = nullptr;
    Joystick* joystick = nullptr;

    // Path pools (index = order along the path; line k joins point k to k + 1) and decoration pools.
    std::vector<engine::Ref<engine::Transform>> pointTransform;
    std::vector<engine::Ref<engine::Rect>> lineRectTransform;
    std::vector<engine::Ref<engine::Transform>> pointBackgroundTransform;
    std::vector<bool> pointBackgroundAnimationAttributes;
    std::vector<engine::Ref<engine::Transform>> extraPointTransform;
    std::vector<engine::Ref<engine::Rect>> extraLineRectTransform;
    std::vector<engine::Ref<engine::Transform>> extraPointBackgroundTransform;
    std::vector<bool> extraPointBackgroundAnimationAttributes;

    /// Segments traced so far: the current point.
    int lineProgressId = 0;
    /// Segments of the figure.
    int lineMaxNumber = 0;
    engine::Vec3 touchPosition{0};
    bool startDrawingLine = false;
    /// Tracing input is taken (only while the panel is shown).
    bool enablePuzzle = false;
    bool enableAssistantAnimation = false;
    /// 0 idle, 1 fading in, 2 fading out.
    int unlockPuzzlePanelTweenStates = 0;
    bool startPlayingUnlockSuccessAnimation = false;
    int successImageIndex = 0;
    bool generatedPattern = false;
    /// The figure was completed (read and cleared by the level script).
    bool unlockSuccess = false;
    /// The panel is up and may be traced: from the end of the fade-in to the start of the fade-out.
    bool panelShown = false;
    /// A switch has locked her and its panel may still open; the end of the level disarms it.
    bool panelArmed = false;

    void Created() override;
    void Step() override;

    void InitializeAttributes();

    // ---- the figure, laid out by the pattern table ----
    void ResetAll();
    void ActiveOnePoint(int pointId, engine::Vec3 targetPosition);
    void ActiveOneExtraPoint(int pointId, engine::Vec3 targetPosition);
    void ActiveOneExtraPointBackgroung(int pointBackgroundId, engine::Vec3 targetPosition);
    void ActiveOneExtraLine(int lineId, engine::Vec3 startPosition, engine::Vec3 endPosition);
    void ActiveOnePointBackgroung(int pointBackgroundId, engine::Vec3 targetPosition);

    // ---- the switch and the panel ----
    void LockCharacterControl();
    void LatePlayUnlockPuzzlePanelTween();
    void LateStartPlayingUnlockPuzzlePanelTween();
    void LateEnableAssistantAnimation();
    void LateStartPlayingUnlockSuccessAnimation();
    void LateFadeUnlockPuzzlePanelTween();
    void LateStartPlayingFadeUnlockPuzzlePanelTween();
    /// The level has ended (time-out or goal): a pending or open puzzle is dropped, so that it never
    /// opens over the finish panel.
    void CancelPuzzle();

  private:
    /// The two lists of halos as the step's pulse walks them.
    PackedTransforms packedHalos_, packedExtraHalos_;
    /// The panel counts as in once its scale (or its opacity, while fading in) is above this.
    static constexpr float kShownAbove = 0.95f;
    void UnlockPuzzlePanelTween();
    void InputEvnets();
    void PointBackgroundAnimation();
    void UnlockSuccessAnimation();
    void AssistantAnimation();
    void DrawLine(engine::Vec3 to, float shorten, float extra);
    void ShrinkLine();
    /// Lays a line's rectangle from `from` toward `to` with the given length, in the screen plane.
    void LayLine(engine::Rect& line, engine::Vec3 from, engine::Vec3 to, float length);
    float Length(engine::Vec3 a, engine::Vec3 b) const;
    bool Shown() const;
};

}  // namespace game
