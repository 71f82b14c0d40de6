// The hub's bonus energy: a handful of small and medium pieces scattered once per launch (and gift
// boxes in December), collected by walking within two units of them.

#include <string>

#include "engine/platform/Platform.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/core/InterfaceSounds.h"
#include "game/hub/EnergyManager.h"

namespace game {

namespace {

/// How many pieces a launch scatters: small from-to (a draw of either end), medium.
struct BonusCounts {
    int smallLow;
    int smallHigh;
    int medium;
};
// Rows: [signed today][December event]; first edition 1, then editions 2 and 3.
constexpr BonusCounts kCountsFirstEdition[2][2] = {{{7, 8, 1}, {8, 9, 2}}, {{3, 3, 1}, {4, 4, 2}}};
// Signing today lowers the small count and leaves the medium one alone. Outside the event an
// unsigned day gives 8 or 9 small pieces and 2 medium, a signed day 4 or 5 small and still 2.
constexpr BonusCounts kCountsLaterEditions[2][2] = {{{8, 9, 2}, {9, 10, 3}}, {{4, 5, 2}, {5, 6, 3}}};
constexpr int kGiftsLow = 4;
constexpr int kGiftsHigh = 5;

/// The band in front of the mirrors where no piece may lie (strictly inside).
constexpr float kBandXMin = 44, kBandXMax = 130, kBandZMin = 85, kBandZMax = 100;
constexpr engine::Vec2 kFirstPoint{50, 90};  // inside the band, so every piece is drawn at least once
struct Area {
    float xMin, xMax, zMin, zMax;
};
// Both areas enclose the whole band, so a draw can always land outside it. The band covers about
// 12% of this area and about 25% of the smaller one below, which is the share of draws that must
// be repeated.
constexpr Area kAreaFirstEdition{14, 160, 55, 130};
constexpr Area kAreaLaterEditions{29, 145, 70, 115};
constexpr float kPieceHeight = 1.0f;
constexpr float kGiftHeight = 0.4f;
constexpr float kReach = 2.0f;

}  // namespace

// Picks the counts, then clones and places the pieces. The event id, the edition and today's
// sign-in mark are read once, so they must be settled before the call; signing later does not
// change what already lies in the hub.
void EnergyManager::GenerateBonusEnergy() {
    engine::Platform& platform = world().Service<engine::Platform>();
    engine::Random& random = platform.random();
    const int today = platform.Now().day;
    const bool signedToday = platform.preferences().GetInt("Day" + std::to_string(today), 0) != 0;
    const bool december = attributes->specialEventId == 1;
    const bool firstEdition = attributes->platformMode == 1;
    const BonusCounts& counts =
        (firstEdition ? kCountsFirstEdition : kCountsLaterEditions)[signedToday][december];
    // The upper end of the draw is exclusive, hence the + 1: without it the higher count would
    // never come up.
    numberOfBonusSmallPositiveEnergy = random.Range(counts.smallLow, counts.smallHigh + 1);
    numberOfBonusMediumPositiveEnergy = counts.medium;
    if (december) numberOfChristmasGifts = random.Range(kGiftsLow, kGiftsHigh + 1);

    const Area& area = firstEdition ? kAreaFirstEdition : kAreaLaterEditions;
    // Draws again until the point is outside the band. The vector's y holds the world z here. A
    // draw of (60, 90) is rejected, while (60, 100) is kept because the border itself is allowed.
    auto drawPoint = [&] {
        engine::Vec2 p = kFirstPoint;
        while (p.x > kBandXMin && p.x < kBandXMax && p.y > kBandZMin && p.y < kBandZMax)
            p = {random.Range(area.xMin, area.xMax), random.Range(area.zMin, area.zMax)};
        return p;
    };
    struct Scatter {
        const char* templatePath;
        int count;
        engine::Object* group;
        std::vector<engine::Ref<engine::Transform>>* list;
    } scatters[] = {
        {"SmallPositiveEnergyGroup/SmallPositiveEnergy", numberOfBonusSmallPositiveEnergy,
         gameObjectManager->bonusSmallPositiveEnergyGroup.get(), &bonusSmallPositiveEnergyTransform},
        {"MediumPositiveEnergyGroup/MediumPositiveEnergy", numberOfBonusMediumPositiveEnergy,
         gameObjectManager->bonusMediumPositiveEnergyGroup.get(), &bonusMediumPositiveEnergyTransform},
    };
    for (const Scatter& s : scatters) {
        engine::Object& piece = world().Find(s.templatePath);
        for (int n = 0; n < s.count; ++n) {
            const engine::Vec2 p = drawPoint();
            engine::Object& clone = world().Clone(piece);
            // The list order is what the distance check walks through, and its length has to reach
            // the count chosen above.
            s.list->emplace_back(&clone.transform());
            clone.SetParent(s.group);
            clone.transform().SetPosition({p.x, kPieceHeight, p.y});
        }
    }
    // Gifts go into no list, since each box carries its own component that handles the pick-up.
    for (int n = 0; n < numberOfChristmasGifts; ++n) {
        const engine::Vec2 p = drawPoint();
        engine::Object& gift = world().Clone(world().resources().Template("Objects/ChristmasGift"));
        gift.SetParent(gameObjectManager->christmasGiftGroup.get());
        gift.transform().SetPosition({p.x, kGiftHeight, p.y});
    }
    // The two energy groups are left switched off with their pieces already in place, while the
    // gift group is switched on at once.
    gameObjectManager->bonusSmallPositiveEnergyGroup->SetActive(false);
    gameObjectManager->bonusMediumPositiveEnergyGroup->SetActive(false);
    gameObjectManager->christmasGiftGroup->SetActive(true);
}

// Tests one small and one medium piece per call instead of all of them. With 8 small pieces, each
// is looked at every eighth call, so a pick-up can come a few frames after she steps into reach.
void EnergyManager::CheckBonusDistance() {
    if (attributes->gameState != GameState::Hub || !gameObjectManager->characterTransform) return;
    const engine::Vec3 her = gameObjectManager->characterTransform->position();
    const struct {
        std::vector<engine::Ref<engine::Transform>>* list;
        int count;
        int* cursor;
        EnergyIconKind icon;
        EnergyId id;
        float effectScale;
        bool deactivate;  // a collected medium piece is also switched off
    } turns[] = {
        {&bonusSmallPositiveEnergyTransform, numberOfBonusSmallPositiveEnergy,
         &bonusSmallPositiveEnergyCurrentIndex, EnergyIconKind::SmallPositive, EnergyId::SmallPositive, 1.0f,
         false},
        {&bonusMediumPositiveEnergyTransform, numberOfBonusMediumPositiveEnergy,
         &bonusMediumPositiveEnergyCurrentIndex, EnergyIconKind::MediumPositive, EnergyId::MediumPositive,
         1.2f, true},
    };
    for (const auto& t : turns) {
        // The cursor runs up to count - 1, so a list that is still shorter than the count is
        // skipped rather than indexed past its end.
        if (t.count == 0 || static_cast<int>(t.list->size()) < t.count) continue;
        *t.cursor = *t.cursor + 1 < t.count ? *t.cursor + 1 : 0;
        engine::Ref<engine::Transform>& piece = (*t.list)[*t.cursor];
        // A piece at height -10 or lower does not count as lying in the hub and cannot be
        // collected.
        if (!piece || piece->position().y <= -10.0f) continue;
        if (glm::distance(piece->position(), her) >= kReach) continue;
        // The icon starts from the piece's place, so it has to be sent before the piece is parked.
        SendIcon(t.icon, piece->position(), t.id, t.effectScale);
        interfaceSounds->PlaySound(1);
        Park(*piece);
        if (t.deactivate) piece->object().SetActive(false);
    }
}

}  // namespace game
