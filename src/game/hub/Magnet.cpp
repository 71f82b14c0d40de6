/*
 * Runs one use of the magnet as a chain of flags polled by Step. A request either begins at once
 * or sets startCheckingAdsStates, and CheckAdsStates then waits for the video's result. Begin
 * marks the use and closes the panel after a delay; collectingEnergy is not set here but only
 * read, and while it is true the pieces glide and streaks appear. Finish clears it once no piece
 * is left, and usingMagnet follows two seconds later. Independently of a use, CheckRemainingEnergy
 * watches the hub's pieces and sets the button, text and prompt to match.
 */
#include "game/hub/Magnet.h"

#include <cmath>

#include "engine/platform/Platform.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Tween.h"
#include "game/hub/Ads.h"
#include "game/hub/EnergyManager.h"
#include "game/ui/CharacterCanvas.h"
#include "game/ui/Languages.h"
#include "game/ui/Prompt.h"

namespace game {

namespace {

constexpr float kWrapDelay = 0.5f;
constexpr float kResetDelay = 2.0f;
// Share of the remaining way per frame, not scaled by frame time: the ease alone brings a piece 20
// units away to about 4.4 units after 60 frames.
constexpr float kGlideShare = 0.025f;
// A piece at or below this height counts as collected.
constexpr float kPresentAbove = -10.0f;
constexpr float kAttractorHeight = 0.25f;
// With a life of 2 s, a steady 60 frames per second gives six streaks a second and about twelve
// alive at once.
constexpr std::int64_t kStreakEveryFrames = 10;
constexpr float kStreakDistance = 40.0f;
constexpr float kStreakLife = 2.0f;
constexpr float kStreakShare = 0.1f;
/// The start button while a use waits for a video: dimmed, breathing between these opacities.
constexpr float kWaitingDim = 0.45f;
constexpr float kWaitingBright = 0.8f;
// One full breath, dim to bright and back, takes 1.25 s.
constexpr float kWaitingBreathsPerSecond = 0.8f;

// An empty reference counts as gone, just like a piece that has dropped out of the hub, so the
// counts in CollectEnergy can still reach the size of the lists.
bool Present(const engine::Ref<engine::Transform>& piece) {
    return piece && piece->position().y > kPresentAbove;
}

// Keeps the present sprite when the path has no resource, so a missing picture never blanks the
// button.
void SetButtonSprite(engine::World& world, engine::Ref<engine::Button>& button, const char* path) {
    if (!button) return;
    if (auto* image = button->object().TryGet<engine::ImageWidget>())
        image->sprite = world.resources().Has<engine::Sprite>(path)
                            ? world.resources().Get<engine::Sprite>(path)
                            : image->sprite;
}

}  // namespace

void Magnet::Started() {
    engine::Object& scripts = world().Find("Scripts");
    attributes = &scripts.Get<Attributes>();
    characterCanvas = &scripts.Get<CharacterCanvas>();
    gameObjectManager = &scripts.Get<GameObjectManager>();
    energyManager = scripts.TryGet<EnergyManager>();
    tween = &scripts.Get<Tween>();
    prompt = scripts.TryGet<Prompt>();
    languages = &scripts.Get<Languages>();
    ads = &scripts.Get<Ads>();
    // Both calls come after the lookups because CheckInternet reads attributes and
    // characterCanvas.
    InitializeAttributes();
    CheckInternet();
}

void Magnet::Step() {
    CheckAdsStates();
    CheckRemainingEnergy();
    // Runs before GenerateParticles: when the last piece is gone, Finish destroys the attractor
    // and clears collectingEnergy, so no attractor is moved and no streak is made in that same
    // step.
    CollectEnergy();
    GenerateParticles();
}

void Magnet::InitializeAttributes() {
    if (engine::Object* attractor = world().TryFind("AttractorParticle")) {
        attractorParticleTransform = &attractor->transform();
        attractor->SetActive(false);
    }
}

void Magnet::CheckInternet() {
    internecConnected = world().Service<engine::Platform>().internetReachable();
    // Only the first edition needs a video, so only there does a start without a connection take
    // the button away.
    if (!internecConnected && attributes->platformMode == 1 && characterCanvas->startUsingMagnetButton)
        characterCanvas->startUsingMagnetButton->object().SetActive(false);
}

void Magnet::UsingMagnet() {
    if (usingMagnet) return;
    if (attributes->platformMode != 1 || attributes->firstTimePlay == 1) {
        Begin();
        return;
    }
    // A fresh request: an earlier video does not count, and none is asked for without a connection.
    ads->adsState = 0;
    // Asked anew for each request, since internecConnected holds the answer from the start of the
    // scene.
    if (!world().Service<engine::Platform>().internetReachable()) return;
    ads->ShowAd();
    startCheckingAdsStates = true;
}

// Both ways into a use meet here. usingMagnet is set at once, not when the panel closes, so a
// second tap within the half second of delay returns early from UsingMagnet.
void Magnet::Begin() {
    if (characterCanvas->exitContactButton) characterCanvas->exitContactButton->object().SetActive(false);
    After(kWrapDelay, &Magnet::LateWarpMagnetPanel);
    usingMagnet = true;
}

void Magnet::CheckAdsStates() {
    if (!startCheckingAdsStates) return;
    // Tested before the video's result, so a result that arrives in the same step as the closing
    // starts nothing.
    if (tween->multiContentPanelMode != PanelMode::Magnet) {
        // The panel was closed while the video was awaited: the use is given up.
        startCheckingAdsStates = false;
        ShowWaiting(false);
        return;
    }
    // Any state but 2 keeps the use waiting, for as long as the panel stays open.
    if (ads->adsState != 2) {
        ShowWaiting(true);
        return;
    }
    // The result is used up and the flag dropped before Begin, so one video starts one use.
    ads->adsState = 0;
    startCheckingAdsStates = false;
    ShowWaiting(false);
    Begin();
}

void Magnet::ShowWaiting(bool waiting) {
    // Falls back to zero whenever nothing is awaited, so the next wait starts again from the
    // dimmest point.
    waitingForVideo = waiting ? waitingForVideo + world().dt() : 0.0f;
    engine::Ref<engine::Button>& button = characterCanvas->startUsingMagnetButton;
    if (!button) return;
    auto* image = button->object().TryGet<engine::ImageWidget>();
    if (!image) return;
    // Half a cosine wave turned over: 0 at the start (opacity 0.45), 1 after 0.625 s (0.8), and 0
    // again after 1.25 s.
    const float breath =
        0.5f - 0.5f * std::cos(2.0f * glm::pi<float>() * kWaitingBreathsPerSecond * waitingForVideo);
    image->color.w = waiting ? glm::mix(kWaitingDim, kWaitingBright, breath) : 1.0f;
}

void Magnet::LateWarpMagnetPanel() {
    tween->WrapMultiContentPanel();
}

void Magnet::CheckRemainingEnergy() {
    // Left alone during collecting, when Finish sets the same button and text itself.
    if (attributes->gameState != GameState::Hub || noMoreEnergy || collectingEnergy || !energyManager) return;
    // Stays false for two empty lists too, which therefore count as nothing left.
    bool anyLeft = false;
    for (const auto& piece : energyManager->bonusSmallPositiveEnergyTransform)
        anyLeft = anyLeft || Present(piece);
    for (const auto& piece : energyManager->bonusMediumPositiveEnergyTransform)
        anyLeft = anyLeft || Present(piece);
    if (!anyLeft) {
        if (characterCanvas->startUsingMagnetButton)
            characterCanvas->startUsingMagnetButton->object().SetActive(false);
        if (characterCanvas->magnetText)
            characterCanvas->magnetText->SetText(languages->collectingFinishedString);
        if (prompt) prompt->playMagnetPrompt = false;
        // Ends the scan for good: nothing here clears the flag, so the branch below can't switch
        // the prompt on again.
        noMoreEnergy = true;
    } else if (prompt && !prompt->playMagnetPrompt) {
        // Done only on the change from off to on, so the sprite isn't looked up every step.
        prompt->playMagnetPrompt = true;
        SetButtonSprite(world(), characterCanvas->magnetButton, "Sprites/Magnet/RedMagnetButton");
    }
}

void Magnet::CollectEnergy() {
    if (!collectingEnergy || !energyManager || !gameObjectManager->characterTransform) return;
    const engine::Vec3 character = gameObjectManager->characterTransform->position();
    // Counted afresh each step; carried over, a piece gone for two steps would count twice and end
    // the collecting early.
    numberOfInvisibleSmallEnergy = numberOfInvisibleMediumEnergy = 0;
    const auto glide = [&](std::vector<engine::Ref<engine::Transform>>& pieces, int& collected) {
        for (auto& piece : pieces) {
            if (!Present(piece)) {
                ++collected;
                continue;
            }
            engine::Transform& t = *piece;
            // Normalizing a zero vector would give NaN and lose the piece's position, hence the
            // test for a piece already at the character.
            const engine::Vec3 toward = glm::length(character - t.position()) > 0.0f
                                            ? glm::normalize(character - t.position())
                                            : engine::Vec3{0};
            // A translation in the piece's own axes, then a share of what is left.
            t.SetPosition(t.position() + t.rotation() * toward * world().dt());
            t.SetPosition(engine::EaseToward(t.position(), character, kGlideShare));
        }
    };
    glide(energyManager->bonusSmallPositiveEnergyTransform, numberOfInvisibleSmallEnergy);
    glide(energyManager->bonusMediumPositiveEnergyTransform, numberOfInvisibleMediumEnergy);
    // Both lists must be finished. An empty list passes at once, as 0 >= 0.
    if (numberOfInvisibleSmallEnergy >=
            static_cast<int>(energyManager->bonusSmallPositiveEnergyTransform.size()) &&
        numberOfInvisibleMediumEnergy >=
            static_cast<int>(energyManager->bonusMediumPositiveEnergyTransform.size()))
        Finish();
}

void Magnet::Finish() {
    // The object is reached through the reference, so it is destroyed first and the reference
    // emptied after; GenerateParticles then skips it.
    if (attractorParticleTransform) world().Destroy(attractorParticleTransform->object());
    attractorParticleTransform.reset();
    if (characterCanvas->startUsingMagnetButton)
        characterCanvas->startUsingMagnetButton->object().SetActive(false);
    if (characterCanvas->magnetText)
        characterCanvas->magnetText->SetText(languages->collectingFinishedString);
    collectingFinished = true;
    if (prompt) prompt->playMagnetPrompt = false;
    SetButtonSprite(world(), characterCanvas->magnetButton, "Sprites/Magnet/MagnetButton");
    After(kResetDelay, &Magnet::LateResetAttributes);
    collectingEnergy = false;
}

void Magnet::GenerateParticles() {
    if (!collectingEnergy || !gameObjectManager->characterTransform) return;
    const engine::Vec3 character = gameObjectManager->characterTransform->position();
    // Follows her on the ground plane but keeps a fixed height, whatever her own.
    if (attractorParticleTransform)
        attractorParticleTransform->SetPosition({character.x, kAttractorHeight, character.z});
    if (world().frame() % kStreakEveryFrames != 0 || !world().resources().HasTemplate(kStreakPath)) return;
    // The clone needs no placing here: MagnetParticle::Started puts it on its circle around her.
    world().Clone(world().resources().Template(kStreakPath));
}

void Magnet::LateResetAttributes() {
    usingMagnet = false;
}

// ---- streaks ----

void MagnetParticle::Started() {
    gameObjectManager = &world().Find("Scripts").Get<GameObjectManager>();
    engine::Random& random = world().Service<engine::Platform>().random();
    const float a = random.Range(-1.0f, 1.0f);
    const float b = random.Range(-1.0f, 1.0f);
    // No vertical part, so a streak starts level with her position.
    engine::Vec3 direction{a, 0.0f, b};
    // A draw of exactly (0, 0) has no direction to normalize and falls back to the x axis.
    direction = glm::length(direction) > 0.0f ? glm::normalize(direction) : engine::Vec3{1, 0, 0};
    if (gameObjectManager->characterTransform)
        transform().SetPosition(gameObjectManager->characterTransform->position() +
                                direction * kStreakDistance);
    After(kStreakLife, &MagnetParticle::LateDestroy);
}

void MagnetParticle::Step() {
    if (!gameObjectManager || !gameObjectManager->characterTransform) return;
    // Read again each step, so the streak follows her while she walks, toward a point one unit
    // above her position. The distance shrinks by a tenth per frame: 40, 36, 32.4.
    const engine::Vec3 target = gameObjectManager->characterTransform->position() + engine::Vec3{0, 1, 0};
    transform().SetPosition(engine::EaseToward(transform().position(), target, kStreakShare));
}

void MagnetParticle::LateDestroy() {
    // Step returns on a null manager, so the streak stays still should it be stepped once more
    // before it is removed.
    gameObjectManager = nullptr;
    world().Destroy(object());
}

}  // namespace game
