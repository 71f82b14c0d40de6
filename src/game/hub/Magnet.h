#pragma once
/// The magnet, on "Scripts": it gathers the hub's remaining bonus energy to the character, once a run.
///
/// Started from its panel (in the first edition after a video, except in the first play), it closes the
/// panel; once the panel has shut every bonus piece still in the hub glides toward the character, an
/// attractor glows at her feet and streaks (`MagnetParticle`) converge on her. The ordinary pickup takes
/// the pieces as they arrive. A use that waits for its video is dropped when its panel closes, so that a
/// later video shown for the shop cannot start it.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace game {

class Ads;
class Attributes;
class CharacterCanvas;
class EnergyManager;
class GameObjectManager;
class Languages;
class Prompt;
class Tween;

class Magnet final : public engine::Component {
    ENGINE_COMPONENT(Magnet)
  public:
    static constexpr const char* kStreakPath = "Particles/MagnetParticle";

    Attributes* attributes = nullptr;
    CharacterCanvas* characterCanvas = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    EnergyManager* energyManager = nullptr;
    Tween* tween = nullptr;
    Prompt* prompt = nullptr;
    Languages* languages = nullptr;
    Ads* ads = nullptr;
    engine::Ref<engine::Transform> attractorParticleTransform;

    /// The internet was reachable at start (the language tables add a line when it was not).
    bool internecConnected = true;
    bool startCheckingAdsStates = false;
    /// From the start of a use until 2 s after the collecting ends.
    bool usingMagnet = false;
    /// The pieces glide (set when the panel's closing ends during a use).
    bool collectingEnergy = false;
    bool collectingFinished = false;
    int numberOfInvisibleSmallEnergy = 0;
    int numberOfInvisibleMediumEnergy = 0;
    bool noMoreEnergy = false;
    /// How long the use has waited for a video; while it waits the start button breathes, dimmed, so that
    /// the tap is seen to have been taken.
    float waitingForVideo = 0.0f;

    void Started() override;
    void Step() override;

    void InitializeAttributes();
    void CheckInternet();
    void UsingMagnet();
    void LateWarpMagnetPanel();
    void LateResetAttributes();

  private:
    void ShowWaiting(bool waiting);
    void CheckAdsStates();
    void CheckRemainingEnergy();
    void CollectEnergy();
    void GenerateParticles();
    void Begin();
    void Finish();
};

/// One streak of the magnet: it starts 40 units from the character and closes in on her for 2 s.
class MagnetParticle final : public engine::Component {
    ENGINE_COMPONENT(MagnetParticle)
  public:
    GameObjectManager* gameObjectManager = nullptr;

    void Started() override;
    void Step() override;
    void LateDestroy();
};

}  // namespace game
