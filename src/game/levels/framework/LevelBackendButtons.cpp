// The stored level state as the player sees it: what the level mirrors share (keys, counts, which mirror a
// game state serves), the look of every level button, and each mirror's share of open levels.

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/hub/HubMirrors.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/LevelBackendMirrors.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

namespace level_mirrors {

int MirrorOfState(GameState state) {
    const int s = static_cast<int>(state);
    if (s >= 3 && s <= 6) return static_cast<int>(LevelMirror::Introspection);
    if (s >= 16 && s <= 19) return static_cast<int>(LevelMirror::Dizurevo);
    if (s >= 20 && s <= 23) return static_cast<int>(LevelMirror::Freedom);
    return 0;
}

std::string LevelKey(int mirrorId, int levelId) {
    static const char* const kPrefixes[] = {"", "IntrospectionLevel", "IllusionLevel", "FreedomLevel"};
    if (mirrorId < 1 || mirrorId > 3) return {};
    return kPrefixes[mirrorId] + std::to_string(levelId);
}

int LevelCount(int mirrorId) {
    switch (mirrorId) {
        case 1:
            return LevelBackend::numberOfIntrospectionLevels;
        case 2:
            return LevelBackend::numberOfIllusionLevels;
        case 3:
            return LevelBackend::numberOfFreedomLevels;
        default:
            return 0;
    }
}

int* AvailableCount(LevelBackend& backend, int mirrorId) {
    switch (mirrorId) {
        case 1:
            return &backend.numberOfAvailableIntrospectionLevels;
        case 2:
            return &backend.numberOfAvailableIllusionLevels;
        case 3:
            return &backend.numberOfAvailableFreedomLevels;
        default:
            return nullptr;
    }
}

}  // namespace level_mirrors

namespace {

using namespace level_mirrors;

// Locked buttons are drawn in a veiled white.
constexpr float kLockedWhite = 245.0f / 255.0f;
constexpr float kLockedAlphaIntrospection = 200.0f / 255.0f;
constexpr float kLockedAlphaOthers = 190.0f / 255.0f;
constexpr float kDefaultProgress = 0.033f;
constexpr float kFullProgress = 100.0f;

const char* const kProgressKeys[] = {"", "VaveroRoZavizadedovozProgress", "ZevoraDuVuzovoroProgress",
                                     "MirrorOfFreedomProgress"};

/// A mirror's share of open levels, into the shared state and onto its hub banner (as a plain number, so
/// that the stored 0.033 of a first run reads "0.033%").
void ShowProgress(LevelBackend& b, int mirror, float percentage) {
    float* field[] = {nullptr, &b.attributes->vaveroRoZavizadedovozProgress,
                      &b.attributes->zevoraDuVuzovoroProgress, &b.attributes->mirrorOfFreedomProgress};
    *field[mirror] = percentage;
    HubMirrorBehaviour* banner[] = {nullptr, b.vaveroRoZavizadedovoz, b.zevoraDuVuzovoro, b.mirrorOfFreedom};
    if (HubMirrorBehaviour* m = banner[mirror]) {
        std::ostringstream text;
        text << percentage << "%";
        if (m->bannerProgressText) m->bannerProgressText->SetText(text.str());
        if (m->bannerProgressBar) m->bannerProgressBar->SetValue(percentage / kFullProgress);
    }
}

std::string TwoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

std::string level_mirrors::MinutesAndSeconds(float seconds) {
    const int whole = static_cast<int>(seconds);
    return TwoDigits(whole / 60) + ":" + TwoDigits(whole % 60);
}

void LevelBackend::UpdateLevelData(int mirrorId) {
    int* available = AvailableCount(*this, mirrorId);
    if (!available) return;
    engine::Preferences& store = world().Service<engine::Platform>().preferences();
    const int count = LevelCount(mirrorId);
    *available = 0;
    for (int level = 1; level <= count; ++level)
        UpdateLevelButtonStateImage(mirrorId, level,
                                    store.GetInt(LevelKey(mirrorId, level), level == 1 ? 0 : kLevelLocked));
    const int wholePercent = *available * 100 / count;  // the stored share is whole per cent
    const float percentage = static_cast<float>(wholePercent);
    ShowProgress(*this, mirrorId, percentage);
    store.SetFloat(kProgressKeys[mirrorId], percentage);
}

void LevelBackend::UpdatMirrorBannerPercentage(int mirrorId) {
    if (mirrorId < 1 || mirrorId > 3) return;
    if (attributes->loadedLevelObjects) {
        UpdateLevelData(mirrorId);
        return;
    }
    // Before the level scene exists there are no buttons to count: the stored share is shown.
    ShowProgress(*this, mirrorId,
                 world().Service<engine::Platform>().preferences().GetFloat(kProgressKeys[mirrorId],
                                                                            kDefaultProgress));
}

void LevelBackend::UpdateLevelButtonStateImage(int mirrorId, int levelButtonId, int stateValue) {
    std::vector<engine::Ref<engine::Button>>* lists[] = {nullptr, &vaveroRoZavizadedovozLevelButtons,
                                                         &zevoraDuVuzovoroLevelButtons,
                                                         &mirrorOfFreedomLevelButtons};
    if (mirrorId < 1 || mirrorId > 3) return;
    std::vector<engine::Ref<engine::Button>>& buttons = *lists[mirrorId];
    if (levelButtonId < 1 || levelButtonId >= static_cast<int>(buttons.size()) || !buttons[levelButtonId])
        return;
    engine::Object& button = buttons[levelButtonId]->object();

    const bool locked = stateValue == kLevelLocked;
    const float alpha = mirrorId == 1 ? kLockedAlphaIntrospection : kLockedAlphaOthers;
    const engine::Vec4 look =
        locked ? engine::Vec4{kLockedWhite, kLockedWhite, kLockedWhite, alpha} : engine::Vec4{1};
    int starsLit = 0;
    std::vector<engine::Transform*> stars;
    bool stop = false;
    // The button, then its descendants in order; a locked button's walk ends at its lock.
    const auto paint = [&](auto& self, engine::Object& node) -> void {
        if (stop) return;
        if (node.name == "LevelSelectionButtonText") {
            if (auto* text = node.TryGet<engine::TextWidget>()) text->color = look;
        } else if (node.name == "Star") {
            const bool lit = !locked && starsLit < stateValue;
            if (lit) ++starsLit;
            node.transform().SetLocalScale(engine::Vec3{lit ? 1.0f : 0.0f});
            stars.push_back(&node.transform());
        } else if (node.name == "Lock") {
            node.transform().SetLocalScale(engine::Vec3{locked ? 1.0f : 0.0f});
            if (locked) {
                if (auto* image = node.TryGet<engine::ImageWidget>()) image->color = look;
                stop = true;
                return;
            }
        }
        for (engine::Object* child : node.children()) self(self, *child);
    };
    paint(paint, button);
    // The stars won stand centred under the number, one or two as well as three, where they kept the
    // places of the first ones at the left. The third is never moved: it stays at its place, one star's
    // step right of the middle, and gives the step.
    if (stars.size() == 3) {
        const float step = stars[2]->localPosition().x;
        for (int i = 0; i < 2; ++i) {
            engine::Vec3 at = stars[i]->localPosition();
            const int shown = std::max(starsLit, 1);
            at.x = i < shown ? step * (static_cast<float>(i) - static_cast<float>(shown - 1) / 2)
                             : step * static_cast<float>(i - 1);
            stars[i]->SetLocalPosition(at);
        }
    }
    if (auto* image = button.TryGet<engine::ImageWidget>()) image->color = look;

    if (!locked) {
        int* available = AvailableCount(*this, mirrorId);
        *available = std::min(*available + 1, LevelCount(mirrorId));
    }
    if (mirrorId == static_cast<int>(LevelMirror::Freedom) &&
        characterCanvas->mirrorOfFreedomLevelSelectionScrollView)
        characterCanvas->mirrorOfFreedomLevelSelectionScrollView->SetActive(false);
}

}  // namespace game
