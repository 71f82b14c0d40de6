// The sign-in calendar: the month's grid, the stamp, the bonus flight and the December event.

#include "game/hub/Calendar.h"

#include <string>

#include "engine/platform/Platform.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/core/InterfaceSounds.h"
#include "game/core/Tween.h"
#include "game/hub/EnergyManager.h"
#include "game/hub/PositiveEnergyManager.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

namespace {

constexpr int kColumns = 9;
constexpr float kColumnStep = 0.05f;
// Four rows of nine columns give 36 places, enough for 31 days: day 31 has index 30 and lands in
// the last row.
constexpr float kRowHeights[] = {0.65f, 0.55f, 0.45f, 0.35f};
constexpr float kFrameX = 0.35f;
constexpr float kSignX = 0.8f;
constexpr float kWrapDelay = 1.0f;
constexpr float kDisableDelay = 1.0f;
constexpr std::int64_t kBonusEveryFrames = 40;
constexpr float kPromptLargest = 0.44f;
constexpr float kPromptShare = 0.075f;
constexpr int kEventMonth = 12;
constexpr int kEventFirstDay = 23;
constexpr int kEventLastDay = 27;
constexpr int kEventSignSound = 7;
constexpr int kSignSound = 4;
constexpr float kMediumGlow = 1.2f;
constexpr float kLargeGlow = 1.5f;

constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};

// The key holds no month, which is why ClearSigningData has to wipe all 31 marks when the month
// changes.
std::string DayKey(int day) {
    return "Day" + std::to_string(day);
}

/// Wider screens spread the columns less, narrower ones more.
float ColumnSpread(float aspect) {
    // Both slopes meet the flat middle at 1, so the spread does not jump at 1.7 or 2.0. An aspect
    // of 1.5 gives 1.2, 16:9 gives 1 and 2.2 gives 0.8.
    if (aspect < 1.7f) return 2.7f - aspect;
    if (aspect > 2.0f) return 3.0f - aspect;
    return 1.0f;
}

}  // namespace

float Calendar::ColumnStep(float screenWidth, float screenHeight) {
    // A height of zero or less counts as aspect 1 to avoid the division. A 1920 by 1080 screen
    // gives 0.05 * 1 * 1920 = 96 between columns.
    return kColumnStep * ColumnSpread(screenHeight > 0.0f ? screenWidth / screenHeight : 1.0f) * screenWidth;
}

int Calendar::DaysIn(int month, int year) {
    switch (month) {
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
        case 10:
        case 12:
            return 31;
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        case 2:
            return year % 4 == 0 ? 29 : 28;
        default:
            // A month outside 1 to 12 yields no days, so GenerateItems builds an empty grid.
            return 0;
    }
}

void Calendar::Started() {
    engine::Object& scripts = world().Find("Scripts");
    attributes = &scripts.Get<Attributes>();
    characterCanvas = &scripts.Get<CharacterCanvas>();
    gameObjectManager = &scripts.Get<GameObjectManager>();
    energyManager = scripts.TryGet<EnergyManager>();
    positiveEnergyManager = scripts.TryGet<PositiveEnergyManager>();
    tween = &scripts.Get<Tween>();
    interfaceSounds = scripts.TryGet<InterfaceSounds>();
    // The order matters: the date read here sizes the grid, GenerateItems ends up setting
    // clickedSigning through MarkToday, and CheckSpecialEvents reads that flag and sets the event
    // id the bonus counts below depend on.
    ClearSigningData();
    GenerateItems();
    CheckSpecialEvents();
    const int extra = attributes->specialEventId == 1 ? 1 : 0;
    // An ordinary day pays one medium and three large energies; during the event it is two and
    // four.
    bonusNumberOfMediumEnergy = 1 + extra;
    bonusNumberOfLargeEnergy = 3 + extra;
}

void Calendar::Step() {
    PlayFinishSigningTween();
    PlayCalendarButtonPromptTween();
    PlayBonusTween();
}

void Calendar::ClearSigningData() {
    engine::Platform& platform = world().Service<engine::Platform>();
    const engine::DateTime now = platform.Now();
    today = now.day;
    month = now.month;
    year = now.year;
    engine::Preferences& store = platform.preferences();
    // A store without this key reads 0, which matches no month, so the first run also starts with
    // cleared marks.
    const int previousMonth = store.GetInt("PreviousMonth", 0);
    store.SetInt("PreviousMonth", month);
    // Only the month is compared: a later year's visit in the same month keeps the marks.
    if (previousMonth != month)
        for (int day = 1; day <= 31; ++day) store.SetInt(DayKey(day), 0);
}

void Calendar::GenerateItems() {
    CharacterCanvas& c = *characterCanvas;
    engine::Preferences& store = world().Service<engine::Platform>().preferences();
    engine::Transform& panel = *c.multiContentPanelTransform;
    // The panel stands at full scale while the cells are placed and goes back to zero on both ways
    // out, so it starts hidden.
    panel.SetLocalScale(engine::Vec3{1});

    engine::Object* cellTemplateObject = world().TryFind(kCellTemplatePath);
    engine::Object* cellParentObject = world().TryFind(kCellParentPath);
    if (!cellTemplateObject || !cellParentObject) {
        panel.SetLocalScale(engine::Vec3{0});
        return;  // a scene without a calendar
    }
    engine::Object& cellTemplate = *cellTemplateObject;
    engine::Object& cellParent = *cellParentObject;
    const float w = attributes->screenWidth;
    const float h = attributes->screenHeight;
    const float step = ColumnStep(w, h);
    const int count = DaysIn(month, year);
    for (int d = 1; d <= count; ++d) {
        const int i = d - 1;
        engine::Object& cell = world().Clone(cellTemplate);
        cell.SetParent(&cellParent);
        cell.transform().SetLocalScale(engine::Vec3{1});
        cell.name = "CalendarItem " + std::to_string(d);
        // This list and markingImages get one entry per day even if a stamp is missing, so today -
        // 1 indexes both.
        calendarItemTranform.emplace_back(&cell.transform());
        engine::Object* stamp = cell.FindInTree("CalendarMarking");
        markingImages.emplace_back(stamp);
        if (engine::Object* text = cell.FindInTree("CalendarItemText"))
            if (auto* label = text->TryGet<engine::TextWidget>()) label->SetText(std::to_string(d));
        // Centres the nine columns on the screen, from -4 to 4. On 1920 by 1080, day 1 has column
        // -4 and row 0 and stands at x 960 - 4 * 96 = 576, y 702; day 14 has index 13, so column 0
        // of the second row.
        const int column = i % kColumns - kColumns / 2;
        cell.transform().SetPosition(
            {0.5f * w + static_cast<float>(column) * step, kRowHeights[i / kColumns] * h, 0.0f});
        const int mark = store.GetInt(DayKey(d), 0);
        // A mark stored for a day later than today stays hidden, as can happen when the device's
        // clock has been set back.
        if (stamp && (mark == 0 || d > today)) stamp->SetActive(false);
        if (stamp && mark == 1 && d <= today) stamp->SetActive(true);
    }
    // Needs the finished grid, because the marker takes its position from today's cell.
    MarkToday();
    if (c.monthImage && month >= 1 && month <= 12) {
        const std::string picture = std::string("Sprites/Calendar/MonthImages/") + kMonthNames[month - 1];
        // Cleared first, so a month without a picture shows none instead of keeping the one set
        // before.
        c.monthImage->sprite = nullptr;
        if (world().resources().Has<engine::Sprite>(picture))
            c.monthImage->sprite = world().resources().Get<engine::Sprite>(picture);
    }
    if (c.calendarFrameTransform) c.calendarFrameTransform->SetPosition({kFrameX * w, 0.5f * h, 0.0f});
    if (c.signingButton) c.signingButton->transform().SetPosition({kSignX * w, 0.5f * h, 0.0f});
    // The well the button stands on, and the energy over it, go with the button.
    if (engine::Object* card = world().TryFind(kSignCardPath))
        card->transform().SetPosition({kSignX * w, 0.5f * h, 0.0f});
    // The template goes only after the last copy has been made. The grid can therefore be built
    // once per scene.
    world().Destroy(cellTemplate);
    panel.SetLocalScale(engine::Vec3{0});
}

// Brings the display in line with the stored mark for today. It runs once when the grid is built
// and again after the stamp, when the mark has just been stored; the second run is what sets
// clickedSigning and so blocks further signing.
void Calendar::MarkToday() {
    CharacterCanvas& c = *characterCanvas;
    const int mark = world().Service<engine::Platform>().preferences().GetInt(DayKey(today), 0);
    // The grid can be empty or shorter than today's number, so both lists are indexed only behind
    // this check.
    const bool hasCell = today >= 1 && today <= static_cast<int>(calendarItemTranform.size());
    if (mark == 0) {
        if (hasCell && c.todayMarkingTransform)
            c.todayMarkingTransform->SetPosition(calendarItemTranform[today - 1]->position());
        startPlayingCalendarButtonTween = true;
        SetCalendarButtonSprite("Sprites/Calendar/RedCalendarButton");
    } else if (mark == 1) {
        clickedSigning = true;
        if (hasCell && markingImages[today - 1]) markingImages[today - 1]->SetActive(true);
        if (c.todayMarkingTransform) c.todayMarkingTransform->object().SetActive(false);
        SetSignSprite("Sprites/Calendar/FinishSigning");
    }
}

void Calendar::CheckSpecialEvents() {
    if (attributes->firstTimePlay == 0 && month == kEventMonth && today >= kEventFirstDay &&
        today <= kEventLastDay) {
        attributes->specialEventId = 1;
        // A day already signed keeps its finished picture, which MarkToday has set before this
        // runs.
        if (!clickedSigning) SetSignSprite("Sprites/Calendar/StickSigningButton");
        if (gameObjectManager->christmasHat) gameObjectManager->christmasHat->SetActive(true);
        if (gameObjectManager->snowParticle) gameObjectManager->snowParticle->SetActive(true);
    }
    // Outside the condition, so it is called with or without the event.
    if (energyManager) energyManager->GenerateBonusEnergy();
}

void Calendar::SignToday() {
    if (clickedSigning) return;
    // Only raises a flag; the stamp itself is played by Step. clickedSigning stays false until the
    // mark is stored, so another tap during the stamp just raises the same flag again.
    startPlayingSigningTween = true;
    if (characterCanvas->exitContactButton) characterCanvas->exitContactButton->object().SetActive(false);
}

void Calendar::PlayFinishSigningTween() {
    if (!startPlayingSigningTween) return;
    // Shows one picture per step. A missing picture still uses up its step, so the stamp lasts
    // kStampFrames steps either way.
    if (signingImageIndex < kStampFrames) {
        if (signingImageIndex < static_cast<int>(finishSigningImages.size()) &&
            characterCanvas->signingButton)
            if (auto* image = characterCanvas->signingButton->object().TryGet<engine::ImageWidget>())
                image->sprite = finishSigningImages[signingImageIndex];
        ++signingImageIndex;
        return;
    }
    // Stored before MarkToday, which reads the mark back from the store to decide what to show.
    world().Service<engine::Platform>().preferences().SetInt(DayKey(today), 1);
    MarkToday();
    if (interfaceSounds)
        interfaceSounds->PlaySound(attributes->specialEventId == 1 ? kEventSignSound : kSignSound);
    // The exit tapped just before the stamp shuts the panel while the stamp plays: no wrap end is left to
    // send the bonus on its way, and the hub would wait for it for ever.
    const bool panelOut = tween && tween->multiContentPanelMode == PanelMode::Calendar &&
                          characterCanvas->multiContentPanelTransform->localScale().x > 0.0f;
    if (panelOut) {
        // With the panel still open the icons wait: the panel is wrapped after a second, and
        // addingBonus marks that a bonus is due when it has closed.
        addingBonus = true;
        After(kWrapDelay, &Calendar::WrapPanel);
    } else {
        startPlayingBonusTween = true;
    }
    startPlayingSigningTween = false;
}

void Calendar::WrapPanel() {
    tween->WrapMultiContentPanel();
}

void Calendar::PlayCalendarButtonPromptTween() {
    if (attributes->gameState != GameState::Hub || !startPlayingCalendarButtonTween) return;
    engine::Ref<engine::Transform>& prompt = characterCanvas->calendarPromptTransform;
    if (!prompt) return;
    // The prompt eases toward targetScale and snaps back to originalScale once its x reaches 0.44,
    // which makes it pulse. targetScale's x has to lie above 0.44, or the snap is never reached.
    if (prompt->localScale().x < kPromptLargest)
        prompt->SetLocalScale(
            engine::EaseToward(prompt->localScale(), attributes->targetScale, kPromptShare));
    else
        prompt->SetLocalScale(attributes->originalScale);
}

void Calendar::PlayBonusTween() {
    // Lets one frame in 40 through, and each of those sends a single icon, mediums first. With one
    // medium and three large, the fifth such frame finds both counts at zero and ends the
    // sequence.
    if (!startPlayingBonusTween || world().frame() % kBonusEveryFrames != 0) return;
    const engine::Vec3 from = characterCanvas->calendarButton
                                  ? characterCanvas->calendarButton->transform().position()
                                  : attributes->screenCenter;
    if (bonusNumberOfMediumEnergy > 0) {
        if (energyManager)
            energyManager->SendIconAt(EnergyIconKind::MediumPositive, from, EnergyId::MediumPositive,
                                      kMediumGlow);
        // Counted down even without an energy manager, so the sequence still reaches its end and
        // LateDisableTween still runs.
        --bonusNumberOfMediumEnergy;
    } else if (bonusNumberOfLargeEnergy > 0) {
        if (energyManager)
            energyManager->SendIconAt(EnergyIconKind::LargePositive, from, EnergyId::LargePositive,
                                      kLargeGlow);
        --bonusNumberOfLargeEnergy;
    } else {
        After(kDisableDelay, &Calendar::LateDisableTween);
        startPlayingBonusTween = false;
    }
}

void Calendar::LateDisableTween() {
    startPlayingCalendarButtonTween = false;
    if (characterCanvas->calendarPromptTransform) {
        world().Destroy(characterCanvas->calendarPromptTransform->object());
        // Emptied along with the destroyed object, since the handle is tested before each later
        // use of the prompt.
        characterCanvas->calendarPromptTransform.reset();
    }
    SetCalendarButtonSprite("Sprites/Calendar/CalendarButton");
    // The calendar's own state only: a mirror that fired meanwhile keeps the panel it opened, and a calendar
    // opened again meanwhile keeps the hub's mirrors away until it closes (its closing hands the hub back).
    if (attributes->gameState == GameState::CalendarPanel &&
        !(tween && tween->multiContentPanelMode == PanelMode::Calendar))
        attributes->gameState = GameState::Hub;
}

void Calendar::SetSignSprite(const char* path) {
    if (!characterCanvas->signingButton) return;
    // A picture missing from the resources leaves the button with the one it has.
    if (auto* image = characterCanvas->signingButton->object().TryGet<engine::ImageWidget>())
        image->sprite = world().resources().Has<engine::Sprite>(path)
                            ? world().resources().Get<engine::Sprite>(path)
                            : image->sprite;
}

void Calendar::SetCalendarButtonSprite(const char* path) {
    if (!characterCanvas->calendarButton) return;
    if (auto* image = characterCanvas->calendarButton->object().TryGet<engine::ImageWidget>())
        image->sprite = world().resources().Has<engine::Sprite>(path)
                            ? world().resources().Get<engine::Sprite>(path)
                            : image->sprite;
}

// ---- gift boxes ----

namespace {
constexpr float kGiftReachSquared = 1.75f * 1.75f;
constexpr float kGiftDestroyDelay = 3.0f;
constexpr int kGiftSound = 1;
}  // namespace

void ChristmasGift::Started() {
    engine::Object& scripts = world().Find("Scripts");
    attributes = &scripts.Get<Attributes>();
    energyManager = scripts.TryGet<EnergyManager>();
    gameObjectManager = &scripts.Get<GameObjectManager>();
    interfaceSounds = scripts.TryGet<InterfaceSounds>();
    christmasGiftTransform = &transform();
    const float yaw = world().Service<engine::Platform>().random().Range(0.0f, 360.0f);
    transform().SetEuler({-90.0f, yaw, 0.0f});
}

void ChristmasGift::Step() {
    // Once collected, the gift lives on until its delayed destruction; releaseAttributes keeps it
    // from being collected again in that time.
    if (releaseAttributes || !christmasGiftTransform || !gameObjectManager->characterTransform) return;
    const engine::Vec3 box = christmasGiftTransform->position();
    if (engine::SquareDistance(box, gameObjectManager->characterTransform->position()) >= kGiftReachSquared)
        return;
    // Uses the position read before the box is moved away, so the icon starts from where the gift
    // lay.
    if (energyManager) energyManager->SendIcon(EnergyIconKind::Gift, box, EnergyId::Gift, 1.0f);
    if (interfaceSounds) interfaceSounds->PlaySound(kGiftSound);
    // Takes the box out of sight at once, while the object itself stays for three more seconds
    // until LateDestroy.
    christmasGiftTransform->SetPosition(attributes->invisiblePosition);
    releaseAttributes = true;
    After(kGiftDestroyDelay, &ChristmasGift::LateDestroy);
}

void ChristmasGift::LateDestroy() {
    // The handle points into the object destroyed on the next line, so it is let go first.
    christmasGiftTransform.reset();
    world().Destroy(object());
}

}  // namespace game
