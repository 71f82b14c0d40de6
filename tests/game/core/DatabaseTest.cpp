// Stored progress: what a first run reads, what a stored bar shows, and the purification time it writes.

#include <gtest/gtest.h>

#include "FlowFixture.h"

namespace {

TEST(Database, FirstRunReadsTheDefaults) {
    flow::FlowWorld hub;
    auto& attributes = hub.attributes();
    EXPECT_EQ(attributes.zevoraDuVuzovoroState, 0);
    EXPECT_EQ(attributes.mirrorOfFreedomState, 0);
    EXPECT_EQ(attributes.vaveroRoZavizadedovozTutorialProgressId, 1);
    EXPECT_EQ(attributes.zevoraDuVuzovoroTutorialProgressId, 1);
    EXPECT_EQ(attributes.mirrorOfFreedomTutorialProgressId, 1);
    // The character values keep their initial ones until the delayed load.
    hub.Wait(1.9);
    EXPECT_EQ(attributes.characterEnergyBarValue, 30.0f);
    hub.Wait(0.2);
    EXPECT_EQ(attributes.characterLevel, 1);
    EXPECT_EQ(attributes.characterEnergyBarValue, 95.0f);
    hub.database().UpdateCharacterData();
    EXPECT_EQ(attributes.characterRunningSpeed, 4.0f) << "never stored, so always 4 at load";
    EXPECT_EQ(hub.canvas().energyLevelText->text(), "Lv.1");
    EXPECT_EQ(hub.canvas().energyPercentageText->text(), "95");
    EXPECT_EQ(hub.canvas().calendarText->text(), "10") << "today's day of the month";
}

TEST(Database, BarPercentageIsTheWholeNumberBelow) {
    struct Case {
        float bar;
        int shown;
    };
    // 53 divided by 100 first comes out a hair below 0.53 in single precision and would show 52.
    for (const Case c :
         {Case{53, 53}, Case{99.9f, 99}, Case{95, 95}, Case{0.5f, 0}, Case{29, 29}, Case{57, 57}})
        EXPECT_EQ(game::EnergyPercentage(c.bar, 100), c.shown) << c.bar;

    flow::FlowWorld hub([](engine::Preferences& store) {
        store.SetInt("CharacterLevel", 7);
        store.SetFloat("CharacterEnergyBarValue", 53.0f);
    });
    hub.Wait(2.1);
    EXPECT_EQ(hub.canvas().energyLevelText->text(), "Lv.7");
    EXPECT_EQ(hub.canvas().energyPercentageText->text(), "53");
}

TEST(Database, UnlockedMirrorsAreGreyedOutInTheShop) {
    flow::FlowWorld hub([](engine::Preferences& store) { store.SetInt("ZevoraDuVuzovoroState", 1); });
    hub.Wait(2.1);
    auto& canvas = hub.canvas();
    EXPECT_EQ(hub.attributes().zevoraDuVuzovoroState, 1);
    EXPECT_FLOAT_EQ(canvas.zevoraDuVuzovoroItemCanvasGroup->opacity(), 0.4f);
    EXPECT_FALSE(canvas.zevoraDuVuzovoroBuyButton->object().activeSelf());
    EXPECT_FALSE(canvas.zevoraDuVuzovoroItemPriceText->object().activeSelf());
    EXPECT_FLOAT_EQ(canvas.mirrorOfFreedomItemCanvasGroup->opacity(), 1.0f);
    EXPECT_TRUE(canvas.mirrorOfFreedomBuyButton->object().activeSelf());
}

/// A clock that moves on by a second at every reading, as a real one may between two reads.
class TickingPlatform final : public engine::Platform {
  public:
    TickingPlatform(engine::Platform& inner, engine::DateTime start) : inner_(inner), start_(start) {}
    engine::DateTime Now() const override {
        return engine::DateTime::FromSeconds(start_.ToSeconds() + readings_++);
    }
    engine::Random& random() override { return inner_.random(); }
    engine::Preferences& preferences() override { return inner_.preferences(); }
    engine::RewardedVideo& video() override { return inner_.video(); }
    engine::RunningPlatform runningPlatform() const override { return inner_.runningPlatform(); }
    bool internetReachable() const override { return inner_.internetReachable(); }
    void OpenUrl(const std::string& url) override { inner_.OpenUrl(url); }
    void Quit() override { inner_.Quit(); }
    bool quitRequested() const override { return inner_.quitRequested(); }
    int screenWidth() const override { return inner_.screenWidth(); }
    int screenHeight() const override { return inner_.screenHeight(); }

  private:
    engine::Platform& inner_;
    engine::DateTime start_;
    mutable std::int64_t readings_ = 0;
};

// The end of a purification visit is stored as four numbers; read from four clock readings they could
// straddle the turn of an hour and store 12:00 for a visit that ended at 13:00.
TEST(Database, PurificationEndIsStoredFromOneReadingOfTheClock) {
    flow::FlowWorld hub;
    engine::HeadlessPlatform inner(hub.world, {}, hub.store);
    hub.world.AdoptService<engine::Platform>(
        std::make_unique<TickingPlatform>(inner, engine::DateTime{2025, 6, 10, 12, 59, 58}));
    hub.database().UpdatePreviousPurificationTime();
    hub.store->Commit();
    EXPECT_EQ(hub.store->GetInt("PreviousDay"), 10);
    EXPECT_EQ(hub.store->GetInt("PreviousHour"), 12);
    EXPECT_EQ(hub.store->GetInt("PreviousMinute"), 59);
    EXPECT_EQ(hub.store->GetInt("PreviousSecond"), 58);
}

}  // namespace
