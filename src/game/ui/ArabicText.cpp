/*
 * Keeps the raw source in `Text` and the shaped result in the widget, and shapes from `Text` so
 * that shaped output is not shaped a second time. `Step` drives everything once a frame: it drops
 * stale state, takes the raw text when `Languages` announces an application, then lets `KeepShape`
 * compare the present layout with the recorded one. The counter and flags in `Languages` are
 * shared by all these components. `Created` has to run before `Step`, which uses `attributes` and
 * `languages` without a test.
 */
#include "game/ui/ArabicText.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/hub/Skills.h"
#include "game/ui/ArabicTextConverter.h"
#include "game/ui/Languages.h"

namespace game {

namespace {

/// A parent squeezed below this width is a collapsed panel: its text is not worth shaping now.
constexpr float kShownScale = 0.1f;
// Compared with a squared length, which saves the root: the size counts as changed from a
// difference of 0.00001 on.
constexpr float kResizedSquared = 1e-10f;

/// The skill descriptions that go back to `Languages` once shaped, by the name of their widget.
struct HandedBack {
    // Matched against the name of the widget's object, so renaming that object in the scene would
    // silently end the hand-back.
    const char* widget;
    std::string Languages::*description;
};
constexpr HandedBack kHandedBack[] = {
    {"MystriousProtectionDescriptionRightToLeftText", &Languages::mysteriousProtectionDescriptionString},
    {"EnergyTransformDescriptionRightToLeftText", &Languages::energyTransformDescriptionString},
    {"NegativeEnergyImmunityDescriptionRightToLeftText", &Languages::negativeEnergyImmunityDescriptionString},
};
constexpr const char* kWingsComposer = "WingsDescriptionRightToLeftText";

}  // namespace

ArabicText::ArabicText() = default;

void ArabicText::Created() {
    engine::Object& scripts = world().Find("Scripts");
    attributes = &scripts.Get<Attributes>();
    // The only optional script here; it is tested before use, while the other two must be present.
    skills = scripts.TryGet<Skills>();
    languages = &scripts.Get<Languages>();
    parentTransform = transform().parent();
    OldScreenRect = ScreenSize();
    // Emptied first, so that a repeated call does not list an ancestor twice. Ancestors without a
    // rectangle are left out.
    OldRectTransformParents.clear();
    for (engine::Object* up = object().parent(); up; up = up->parent())
        if (auto* rect = up->TryGet<engine::Rect>()) OldRectTransformParents.push_back(rect);
}

// Either component may be missing: without a text widget the shaping methods return early, and
// without a rectangle the size counts as zero.
void ArabicText::Started() {
    txt = object().TryGet<engine::TextWidget>();
    rectTransform = object().TryGet<engine::Rect>();
}

void ArabicText::Step() {
    // In a left-to-right language only the flag is dropped, so the raw text is taken afresh when a
    // right-to-left language returns.
    if (!ReadsRightToLeft(attributes->languageId)) {
        getOriginalTextContent = false;
        return;
    }
    if (!languages->continuouslyConvertRightToLeftTextFinished && object().name == kWingsComposer)
        ComposeWingDescriptions();
    // If text was taken at application 2 and the counter now reads 3, the flag falls and the new
    // raw text is taken as soon as the conversion flag is up.
    if (takenApplication_ != languages->rightToLeftApplications) getOriginalTextContent = false;
    if (languages->startRightToLeftConversion && !getOriginalTextContent) TakeOriginalText();
    KeepShape();
}

void ArabicText::FixTextForUI() {
    if (!txt) return;
    game::FixTextForUI(*txt, Text, ShowTashkeel, UseHinduNumbers);
}

void ArabicText::ComposeWingDescriptions() {
    if (!txt) return;
    Languages& l = *languages;
    // Uses this widget as the workbench: the raw text goes in, is shaped at this widget's width,
    // and is read back. Each call overwrites both `Text` and the widget.
    const auto shaped = [&](const std::string& raw) {
        txt->SetText(raw);
        Text = txt->text();
        FixTextForUI();
        return txt->text();
    };
    struct Larger {
        std::string Languages::*result;
        std::string Languages::*description;
        const char* airflow;
        const char* battery;
    };
    l.wingsOfTransmutationFinalDescription = shaped("-" + l.wingsOfTransmutationDescription);
    l.wingsOfPeaceFinalDescription =
        shaped("-" + l.wingsOfPeaceDescription1 + "\n\n-" + l.wingsOfPeaceDescription2);
    const Larger larger[] = {
        {&Languages::wingsOfAgilityFinalDescription, &Languages::wingsOfAgilityDescription, "(20%)",
         "(110%)"},
        {&Languages::wingsOfPowerfulnessFinalDescription, &Languages::wingsOfPowerfulnessDescription, "(45%)",
         "(120%)"},
        {&Languages::wingsOfEternalityFinalDescription, &Languages::wingsOfEternalityDescription, "(70%)",
         "(130%)"},
        {&Languages::wingsOfDivinityFinalDescription, &Languages::wingsOfDivinityDescription, "(95%)",
         "(150%)"},
    };
    // Each result is three dashed paragraphs with blank lines between, for example the
    // description, the airflow line with (20%) and the battery line with (110%). The percentages
    // are converted on their own before the whole is shaped.
    for (const Larger& set : larger)
        l.*set.result =
            shaped("-" + l.*set.description + "\n\n-" + l.airflowResistanceDescription +
                   l.ConvertRightToLeftLanguage(set.airflow) + "\n\n-" + l.largerBatteryCapacityDescription +
                   l.ConvertRightToLeftLanguage(set.battery));
    // Stops the composing in later frames. It is not reached without a text widget, so the work
    // then stays open.
    l.continuouslyConvertRightToLeftTextFinished = true;
}

void ArabicText::TakeOriginalText() {
    if (txt) {
        // The source must be read before shaping, which overwrites the widget.
        Text = txt->text();
        FixTextForUI();
        for (const HandedBack& back : kHandedBack) {
            if (object().name != back.widget) continue;
            // The string is stored before the skills are refreshed, so that they can pick up the
            // shaped text.
            languages->*back.description = txt->text();
            if (skills) skills->SetSkillsData();
        }
    }
    // Set even without a text widget, so the attempt is not repeated every frame.
    getOriginalTextContent = true;
    takenApplication_ = languages->rightToLeftApplications;
}

void ArabicText::KeepShape() {
    // Nothing is recorded while the parent is collapsed, so a change made meanwhile is still
    // noticed once the panel opens.
    if (!parentTransform || parentTransform->localScale().x <= kShownScale || !txt) return;
    if (RefrenceInput) Text = RefrenceInput->text();
    if (!NeedsShaping()) return;
    FixTextForUI();
    // These are the values `NeedsShaping` compares with. `OldText` starts without a value, which
    // forces the first shaping.
    OldText = Text;
    OldFontSize = txt->fontSize();
    OldDeltaSize = rectTransform ? rectTransform->size() : engine::Vec2{0.0f};
    OldEnabled = txt->enabled();
    OldScreenRect = ScreenSize();
}

// Not a plain query, since it clears the ancestors' marks. When an earlier test already returns
// true the marks stay set and cause one more shaping in the next frame.
bool ArabicText::NeedsShaping() {
    const engine::Vec2 size = rectTransform ? rectTransform->size() : engine::Vec2{0.0f};
    const engine::Vec2 delta = size - OldDeltaSize;
    const engine::Vec2 screen = ScreenSize();
    if (!OldText || *OldText != Text || txt->fontSize() != OldFontSize ||
        glm::dot(delta, delta) >= kResizedSquared || txt->enabled() != OldEnabled ||
        screen.x != OldScreenRect.x || screen.y != OldScreenRect.y)
        return true;
    // Last, and reading every one: each mark read here is cleared, so a change is seen once.
    bool moved = false;
    // No early exit at the first mark: the ones left unread would trigger further shapings in
    // later frames.
    for (engine::Rect* rect : OldRectTransformParents) {
        moved |= rect->changed;
        rect->changed = false;
    }
    return moved;
}

engine::Vec2 ArabicText::ScreenSize() const {
    return attributes ? engine::Vec2{attributes->screenWidth, attributes->screenHeight} : engine::Vec2{0.0f};
}

}  // namespace game
