// The skills' levels, their texts in the skills panel, the upgrades and the panel's small animations.

#include <cmath>
#include <string>

#include "engine/math/Math.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/InterfaceSounds.h"
#include "game/core/Tween.h"
#include "game/hub/Skills.h"
#include "game/ui/CharacterCanvas.h"
#include "game/ui/Languages.h"

namespace game {

namespace {

using C = CharacterCanvas;
using L = Languages;

/// One skill of the panel: where its level lives, its stored keys, its widgets and its texts.
struct SkillRow {
    SkillId id;
    // Pointers to members let one loop serve the three skills: attributes->*r.level is that
    // skill's own field.
    int Attributes::*level;
    int Attributes::*nextUpgradeLevel;
    float Attributes::*first;  // range, or the immunity's duration
    float Attributes::*recovery;
    // Preferences key and default of the level. The default of 1 makes the protection available
    // from the start, the others begin locked at 0.
    const char* levelKey;
    int levelDefault;
    // Preferences key and default of the item's fold: 1 is collapsed, 0 is open.
    const char* itemKey;
    int itemDefault;
    int unlockAbove;  // unlock level before the edition's padding; 0: never locked
    // Set by CheckSkillsUpgrade, stored by UpgradeSkill and shown by PlaySkillsLevelUpTween.
    int Skills::*targetLevel;
    bool Skills::*levelUpTween;
    engine::Ref<engine::TextWidget> C::*statusText;
    engine::Ref<engine::TextWidget> C::*nameText;
    engine::Ref<engine::Slider> C::*progressBar;
    engine::Ref<engine::TextWidget> C::*progressText;
    engine::Ref<engine::Button> C::*upgradeButton;
    engine::Ref<engine::LayoutElement> C::*layout;
    engine::Ref<engine::TextWidget> C::*description;
    engine::Ref<engine::Group> C::*item;  // null for the protection, which is never locked
    std::string L::*name;
    std::string L::*descriptionText;
    std::string L::*firstLabel;
    // Picks SkillDuration over SkillRange for the first value and adds "s" to it in the text.
    bool firstInSeconds;
};

// Rows must stay in the order of the skill ids, 1 to 3, because RowOf turns an id straight into an
// index.
const SkillRow kSkillRows[] = {
    {SkillId::MysteriousProtection,
     &Attributes::mysteriousProtectionState,
     &Attributes::mysteriousProtectionNextUpgradeLevel,
     &Attributes::mysteriousProtectionRange,
     &Attributes::mysteriousProtectionRecoveryTime,
     "MysteriousProtectionSkillState",
     1,
     "MysteriousProtectionItemState",
     0,
     0,
     &Skills::mysteriousProtectionTargetLevel,
     &Skills::startPlayingMysteriousProtectionLevelUpTween,
     &C::mystriousProtectionStatusText,
     &C::mysteriousProtectionText,
     &C::mysteriousProtectionProgressBar,
     &C::mysteriousProtectionProgressText,
     &C::mysteriousProtectionUpgradeButton,
     &C::mysteriousProtectionLayoutElement,
     &C::mystriousProtectionDescriptionText,
     nullptr,
     &L::mysteriousProtectionString,
     &L::mysteriousProtectionDescriptionString,
     &L::rangeString,
     false},
    {SkillId::EnergyTransform,
     &Attributes::energyTransformState,
     &Attributes::energyTransformNextUpgradeLevel,
     &Attributes::energyTransformRange,
     &Attributes::energyTransformRecoveryTime,
     "EnergyTransformSkillState",
     0,
     "EnergyTransformItemState",
     1,
     10,
     &Skills::energyTransformTargetLevel,
     &Skills::startPlayingEnergyTransformLevelUpTween,
     &C::energyTransformStatusText,
     &C::energyTransformText,
     &C::energyTransformProgressBar,
     &C::energyTransformProgressText,
     &C::energyTransformUpgradeButton,
     &C::energyTransformLayoutElement,
     &C::energyTransformDescriptionText,
     &C::energyTransformItemCanvasGroup,
     &L::energyTransformString,
     &L::energyTransformDescriptionString,
     &L::rangeString,
     false},
    {SkillId::NegativeEnergyImmunity,
     &Attributes::negativeEnergyImmunityState,
     &Attributes::negativeEnergyImmunityNextUpgradeLevel,
     &Attributes::negativeEnergyImmunityDuration,
     &Attributes::negativeEnergyImmunityRecoveryTime,
     "NegativeEnergyImmunitySkillState",
     0,
     "NegativeEnergyImmunityItemState",
     1,
     15,
     &Skills::negativeEnergyImmunityTargetLevel,
     &Skills::startPlayingNegativeEnergyImmunityLevelUpTween,
     &C::negativeEnergyImmunityStatusText,
     &C::negativeEnergyImmunityText,
     &C::negativeEnergyImmunityProgressBar,
     &C::negativeEnergyImmunityProgressText,
     &C::negativeEnergyImmunityUpgradeButton,
     &C::negativeEnergyImmunityLayoutElement,
     &C::negativeEnergyImmunityDescriptionText,
     &C::negativeEnergyImmunityItemCanvasGroup,
     &L::negativeEnergyImmunityString,
     &L::negativeEnergyImmunityDescriptionString,
     &L::durationString,
     true},
};

// The clamp keeps the index inside the table, so an id of 0 gives the first row and an id of 9 the
// last.
const SkillRow& RowOf(int skillId) {
    return kSkillRows[glm::clamp(skillId, 1, 3) - 1];
}

constexpr float kOpenHeight = 300.0f;
constexpr float kLockedOpacity = 0.6f;
constexpr float kBarStep = 0.004f;  // per frame: 25 frames a level
constexpr float kPromptRate = 2.14f;
// Scale at which the pulse jumps back to its start. It has to lie below the x of targetScale, or
// the pulse would grow once and then stand still.
constexpr float kPromptSnap = 0.44f;
constexpr float kPageRate = 2.86f;
constexpr float kPageSnap = 5.0f;
constexpr float kItemRate = 7.14f;
constexpr float kWrapDelay = 1.0f;

std::string Num(float v) {
    return engine::FormatNumber(v);
}
// Rounds down, so a bar at 0.996 reads 99% and 100% appears only when it is full.
std::string Percent(float v) {
    return std::to_string(static_cast<int>(std::floor(v * 100.0f))) + "%";
}

void SetScale(engine::Button* b, float s) {
    if (b) b->object().transform().SetLocalScale(engine::Vec3(s));
}

}  // namespace

// The transform unlocks at 10, or at 13 with a padding of 3. For the protection the result means
// nothing, and SetSkillsData tests unlockAbove before it asks.
int Skills::UnlockLevel(int skillId) const {
    return RowOf(skillId).unlockAbove + unlockLevelPadding;
}

// Puts each item straight into its stored fold, without a glide. The sign in the status text is
// more than a label: ChangeSkillItemLayout and PlaySkillsPanelTween read it back as the item's
// state.
void Skills::PreSetSkillsLayout() {
    engine::Preferences& store = world().Service<engine::Platform>().preferences();
    for (const SkillRow& r : kSkillRows) {
        const bool collapsed = store.GetInt(r.itemKey, r.itemDefault) == 1;
        if (auto& t = characterCanvas->*r.statusText) t->SetText(collapsed ? "+" : "-");
        if (auto& l = characterCanvas->*r.layout) l->SetPreferredHeight(collapsed ? 0.0f : kOpenHeight);
    }
}

// Loads the stored levels and derives from them what Attributes and the panel hold. It runs at the
// start and again after each level-up. The padding has to be set before the loop, since the unlock
// and upgrade levels both use it.
void Skills::SetSkillsData() {
    if (attributes->platformMode == 1) unlockLevelPadding = 3;
    engine::Preferences& store = world().Service<engine::Platform>().preferences();
    for (const SkillRow& r : kSkillRows) {
        const int id = static_cast<int>(r.id);
        int level = store.GetInt(r.levelKey, r.levelDefault);
        // Unlocks a skill by itself once the character is far enough and stores that at once.
        // Without padding, a character of level 15 gets the immunity at level 1; a skill already
        // above 0 is left alone.
        if (r.unlockAbove > 0 && level == 0 && attributes->characterLevel >= UnlockLevel(id)) {
            level = 1;
            store.SetInt(r.levelKey, level);
        }
        attributes->*r.level = level;
        // Every upgrade button is hidden here, so CheckSkillsUpgrade has to run afterwards to
        // bring back those with an offer.
        SetScale((characterCanvas->*r.upgradeButton).get(), 0.0f);
        attributes->*r.nextUpgradeLevel = SkillNextUpgradeLevel(id, level);
        // Copies for the code that runs in a level: SkillAnimation and SkillsRecover read these
        // fields and not the tables.
        attributes->*r.first = r.firstInSeconds ? SkillDuration(id, level) : SkillRange(id, level);
        attributes->*r.recovery = SkillRecoveryTime(id, level);
        BuildItemTexts(id, level);
    }
}

// Fills one item's name, bar, percentage and description for the given level. For languages read
// from right to left the pieces are joined in reverse order, and ">>" becomes "<<".
void Skills::BuildItemTexts(int skillId, int level) {
    const SkillRow& r = RowOf(skillId);
    const Languages& t = *languages;
    const bool rtl = ReadsRightToLeft(attributes->languageId);
    CharacterCanvas& c = *characterCanvas;
    auto& name = c.*r.nameText;
    auto& bar = c.*r.progressBar;
    auto& progress = c.*r.progressText;
    if (level >= 1) {
        const std::string lv = "Lv." + std::to_string(level);
        if (name) name->SetText(rtl ? lv + "   " + t.*r.name : t.*r.name + "   " + lv);
        // The protection has no item: its member pointer is null and must not be followed.
        if (r.item)
            if (auto& item = c.*r.item) item->SetOpacity(1.0f);
        // Level 3 of 10 sets the bar to 0.3 and the text to 30%.
        if (bar) bar->SetValue(static_cast<float>(level) / kMaxLevel);
        if (progress && bar) progress->SetText(Percent(bar->value()));
    } else {
        // Locked: the item is greyed and names the level that unlocks it.
        const std::string u = std::to_string(UnlockLevel(skillId));
        if (r.item)
            if (auto& item = c.*r.item) item->SetOpacity(kLockedOpacity);
        if (bar) bar->SetValue(0.0f);
        if (progress) progress->SetText("0%");
        if (name)
            name->SetText(rtl ? "Lv." + u + " " + t.yourCharacterString + " :" + t.unlockString + "   " +
                                    t.unavailableString
                              : t.unavailableString + "   " + t.unlockString + ": " + t.yourCharacterString +
                                    " Lv." + u);
    }

    // The description and what the next level brings (a locked skill shows what level 2 brings).
    const int shown = glm::max(level, 1);
    const auto first = [&](int l) {
        return Num(r.firstInSeconds ? SkillDuration(skillId, l) : SkillRange(skillId, l)) +
               (r.firstInSeconds ? "s" : "");
    };
    const auto recovery = [&](int l) { return Num(SkillRecoveryTime(skillId, l)) + "s"; };
    // At the last level this is only the table's fallback, and the text for that level does not
    // use it.
    const std::string n = std::to_string(SkillNextUpgradeLevel(skillId, level));
    const std::string& label = t.*r.firstLabel;
    std::string text = t.*r.descriptionText;
    if (level < kMaxLevel) {
        // A locked skill compares level 1 with level 2. For the transform at level 4, without
        // padding, the text names character level 16 and a range going from 3.125 to 3.25.
        const int next = level == 0 ? 2 : level + 1;
        const int now = level == 0 ? 1 : shown;
        if (!rtl)
            text += "\n\n" + t.nextUpgradeString + ": " + t.yourCharacterString + " Lv." + n + "\n" + label +
                    ": " + first(now) + "  >>  " + first(next) + "\n" + t.recoveryTimeString + ": " +
                    recovery(now) + "  >>  " + recovery(next);
        else
            text += "\n\nLv." + n + " " + t.yourCharacterString + " :" + t.nextUpgradeString + "\n" +
                    first(next) + "  <<  " + first(now) + " :" + label + "\n" + recovery(next) + "  <<  " +
                    recovery(now) + " :" + t.recoveryTimeString;
    } else if (!rtl) {
        text += "\n\n" + t.nextUpgradeString + ":  Lv.Max\n" + label + ": " + first(kMaxLevel) + "\n" +
                t.recoveryTimeString + ": " + recovery(kMaxLevel);
    } else {
        const char* maxMark = r.id == SkillId::MysteriousProtection ? "\n\nLv.Max :" : "\n\n Lv.Max :";
        text += maxMark + t.nextUpgradeString + "\n" + first(kMaxLevel) + " :" + label + "\n" +
                recovery(kMaxLevel) + " :" + t.recoveryTimeString;
    }
    if (auto& d = c.*r.description) d->SetText(text);
}

// Decides which upgrades are on offer and sets the hub's skills button to match. It shows buttons
// but hides only those at the last level, so it relies on SetSkillsData having hidden them all
// before.
void Skills::CheckSkillsUpgrade() {
    startPlayingSkillsButtonPromptTween = false;
    for (const SkillRow& r : kSkillRows) {
        const int level = attributes->*r.level;
        engine::Button* button = (characterCanvas->*r.upgradeButton).get();
        // Has to come first: at level 10 the next upgrade level is the fallback of 3, which a
        // character of level 3 or more would pass.
        if (level > 9) {
            SetScale(button, 0.0f);
        } else if (attributes->characterLevel >= attributes->*r.nextUpgradeLevel) {
            // After SetSkillsData at the same character level, a locked skill does not get here:
            // the transform and the immunity need the same level for their unlock as for their
            // first upgrade, so they are at level 1 by then.
            SetScale(button, 1.0f);
            this->*r.targetLevel = level + 1;
            startPlayingSkillsButtonPromptTween = true;
        }
    }
    CharacterCanvas& c = *characterCanvas;
    auto& resources = world().resources();
    if (startPlayingSkillsButtonPromptTween) {
        if (c.skillsButton)
            if (auto* image = c.skillsButton->object().TryGet<engine::ImageWidget>())
                image->sprite = resources.Get<engine::Sprite>("Sprites/Skills/RedSkillsButton");
        // While an offer remains, the panel stays open and keeps its exit.
        return;
    }
    // The pulse stops wherever it is when the flag goes down, so its scale is put back here.
    if (c.skillsPromptTransform) c.skillsPromptTransform->SetLocalScale(attributes->originalScale);
    if (c.skillsButton)
        if (auto* image = c.skillsButton->object().TryGet<engine::ImageWidget>())
            image->sprite = resources.Get<engine::Sprite>("Sprites/Skills/SkillsButton");
    // Nothing left to upgrade: the skills panel, if it is the one open, closes by itself a moment later.
    // Any other open panel keeps its exit and stays.
    if (tween->multiContentPanelMode != PanelMode::Skills) return;
    // The exit is hidden for the second until WrapPanel closes the panel.
    SetScale(c.exitContactButton.get(), 0.0f);
    After(kWrapDelay, &Skills::WrapPanel);
}

void Skills::WrapPanel() {
    // Only the skills panel closes by itself: a level-up while another panel is open leaves that one be.
    if (tween->multiContentPanelMode == PanelMode::Skills) tween->WrapMultiContentPanel();
}

// Accepts the offer that CheckSkillsUpgrade left in the target level, so that must have run first.
// The new level is stored right away and survives even if the bar never finishes; Attributes gets
// it from PlaySkillsLevelUpTween.
void Skills::UpgradeSkill(int skillId) {
    const SkillRow& r = RowOf(skillId);
    // Hidden at once so that the same offer cannot be pressed again while the bar fills.
    SetScale((characterCanvas->*r.upgradeButton).get(), 0.0f);
    world().Service<engine::Platform>().preferences().SetInt(r.levelKey, this->*r.targetLevel);
    this->*r.levelUpTween = true;
    interfaceSounds->PlaySound(2);
}

// Flips the sign and stores the fold. The height is not touched here: PlaySkillsPanelTween eases
// it towards what the sign says.
void Skills::ChangeSkillItemLayout(int skillItemId) {
    const SkillRow& r = RowOf(skillItemId);
    auto& status = characterCanvas->*r.statusText;
    if (!status) return;
    engine::Preferences& store = world().Service<engine::Platform>().preferences();
    if (status->text() == "+") {
        status->SetText("-");
        store.SetInt(r.itemKey, 0);
    } else {
        status->SetText("+");
        store.SetInt(r.itemKey, 1);
    }
}

void Skills::PlaySkillsButtonPromptTween() {
    if (attributes->gameState != GameState::Hub || !startPlayingSkillsButtonPromptTween) return;
    engine::Transform* pulse = characterCanvas->skillsPromptTransform.get();
    if (!pulse) return;
    // Grows towards targetScale and drops back to the original scale at 0.44, which repeats as
    // long as an upgrade waits.
    pulse->SetLocalScale(engine::EaseToward(pulse->localScale(), attributes->targetScale,
                                            glm::min(1.0f, world().dt() * kPromptRate)));
    if (pulse->localScale().x >= kPromptSnap) pulse->SetLocalScale(attributes->originalScale);
}

void Skills::PageNavigation() {
    // A new touch stops the glide so that it does not pull against the player's scrolling. Outside
    // normal play, while firstTimePlay is not 0, touches leave it running.
    if (attributes->firstTimePlay == 0) {
        const engine::Input& input = world().Service<engine::Input>();
        const auto& touches = input.touches();
        if (!touches.empty() && touches.front().phase == engine::TouchPhase::Began)
            startPageNavigation = false;
    }
    engine::Transform* list = characterCanvas->skillsScrollViewContentTransform.get();
    if (!startPageNavigation || !list) return;
    list->SetLocalPosition(engine::EaseToward(list->localPosition(), engine::Vec3(0.0f),
                                              glm::min(1.0f, world().dt() * kPageRate)));
    // The easing slows down near its goal, so the last 5 units are jumped and the flag is cleared.
    // Otherwise the glide would go on writing the list's position.
    if (glm::length(list->localPosition()) < kPageSnap) {
        list->SetLocalPosition(engine::Vec3(0.0f));
        startPageNavigation = false;
    }
}

void Skills::PlaySkillsPanelTween() {
    if (attributes->gameState != GameState::SkillsPanel) return;
    // At most 1, so a long frame lands on the target height: 0.2 seconds would give 1.43.
    const float share = glm::min(1.0f, world().dt() * kItemRate);
    for (const SkillRow& r : kSkillRows) {
        auto& status = characterCanvas->*r.statusText;
        auto& layout = characterCanvas->*r.layout;
        if (!status || !layout) continue;
        const float target = status->text() == "+" ? 0.0f : kOpenHeight;
        layout->SetPreferredHeight(engine::EaseToward(layout->preferredHeight(), target, share));
    }
}

// Fills the bar of an upgraded skill step by step, then reloads everything. The loop stops at the
// first row whose flag is set, so a second upgrade waits for its turn in table order.
void Skills::PlaySkillsLevelUpTween() {
    for (const SkillRow& r : kSkillRows) {
        if (!(this->*r.levelUpTween)) continue;
        const int target = this->*r.targetLevel;
        attributes->*r.level = target;
        auto& bar = characterCanvas->*r.progressBar;
        // Without a bar the value equals the target, so the filling branch is skipped and the
        // level-up finishes at once. That is also why the branch can use the bar untested.
        const float value = bar ? bar->value() : static_cast<float>(target) / kMaxLevel;
        // The margin absorbs rounding: 25 steps of 0.004 from 0.3 may end a hair short of 0.4, and
        // without it one more step would follow.
        if (static_cast<float>(target) / kMaxLevel - value > 0.001f) {
            const std::string lv = "Lv." + std::to_string(target);
            if (auto& name = characterCanvas->*r.nameText)
                name->SetText(ReadsRightToLeft(attributes->languageId) ? lv + "   " + languages->*r.name
                                                                       : languages->*r.name + "   " + lv);
            bar->SetValue(value + kBarStep);
            if (auto& progress = characterCanvas->*r.progressText) progress->SetText(Percent(bar->value()));
        } else {
            // Reads back the level that UpgradeSkill stored, sets the bar exactly and hides the
            // upgrade buttons. CheckSkillsUpgrade then needs these fresh values to show the next
            // offer, so the two calls cannot change places.
            SetSkillsData();
            CheckSkillsUpgrade();
            this->*r.levelUpTween = false;
        }
        return;  // one bar at a time
    }
}

}  // namespace game
