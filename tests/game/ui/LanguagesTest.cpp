// Applying a language: the first application during the splash, later ones from the language panel,
// what goes by edition and connection, and the heading's scale by screen shape.

#include <gtest/gtest.h>

#include "../core/FlowFixture.h"
#include "game/hub/Magnet.h"

namespace {

using engine::text::Align;

TEST(Languages, FirstLaunchAppliesEnglishDuringTheSplash) {
    flow::FlowWorld hub;
    auto& canvas = hub.canvas();
    auto& languages = hub.languages();
    // The two waits bracket the first application: nothing is written at 0.45 s, and the texts are
    // in place by 0.55 s.
    hub.Wait(0.45);
    EXPECT_EQ(canvas.pathFindingPanelTitle->text(), "");
    hub.Wait(0.1);
    EXPECT_EQ(hub.attributes().languageId, 4);
    // The fallback of 0 is no language's id, so reading 4 shows that the key was really stored.
    EXPECT_EQ(hub.store->GetInt("LanguageId", 0), 4) << "stored at once";
    EXPECT_EQ(canvas.subheadingText->text(), "Touch to start");
    EXPECT_EQ(canvas.pathFindingPanelTitle->text(), "Which mirror do you want to enter?");
    EXPECT_EQ(canvas.heading->sprite,
              hub.world.Find("Sprites/EnglishHeadingSprite").Get<engine::WorldSprite>().look.sprite);
    EXPECT_EQ(canvas.heading->object().Get<engine::Rect>().size(), engine::Vec2(300, 120))
        << "the picture's own size";
    // The banners and the shop's unlock items repeat the mirror names of the path-finding panel.
    EXPECT_EQ(hub.registry().mirror(game::HubMirror::Trade).bannerText->text(), "Mirror of Trade");
    EXPECT_EQ(hub.registry().mirror(game::HubMirror::Freedom).bannerText->text(), "Zevire di Vuvovaz");
    EXPECT_EQ(canvas.zevoraDuVuzovoroItemTitleText->text(), "Zevora du Vuzovoro");
    EXPECT_EQ(canvas.positiveEnergy30ItemTitleText->text(), "Positive Energy x 30");
    EXPECT_EQ(languages.contactUsString, "Contact us");
    EXPECT_EQ(languages.quitString, "Quit");
    EXPECT_EQ(canvas.exitText->text(), "Exit the game?");
    EXPECT_EQ(canvas.mystriousProtectionDescriptionText->align(), Align::UpperLeft);
    EXPECT_EQ(languages.wingsOfPeaceFinalDescription,
              "-Low probability to eliminate nearby negative energy\n\n-Limited ability to trigger peaceful "
              "state(no negative energy will occur during this period)");
    EXPECT_EQ(
        languages.wingsOfAgilityFinalDescription,
        "-Ability of gliding\n\n-Resistance to the effect of airflow(20%)\n\n-Larger battery capacity(110%)");
    // English reads left to right, so applying it must leave the conversion switched off.
    EXPECT_FALSE(languages.startRightToLeftConversion);
}

TEST(Languages, MagnetOfferAndPricesGoByEditionAndConnection) {
    struct Case {
        int edition;
        bool online;
        const char* magnet;
        const char* freedomPrice;
    };
    // Edition 1 offers an advert, so a lost connection adds a second line to its offer. Edition 2
    // is offline too, but its magnet needs no advert: the notice stays out, and the Mirror of
    // Freedom is "Free" instead of "Ad".
    const Case cases[] = {
        {1, true, "Watch an advert and collect all the positive energy.", "Ad"},
        {1, false, "Watch an advert and collect all the positive energy.\r\nNo Internet connection", "Ad"},
        {2, false, "Use a magnet to collect all the positive energy.", "Free"},
        {3, true, "Use a magnet to collect all the positive energy.", "Free"},
    };
    flow::FlowWorld hub;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edition);
        hub.attributes().platformMode = c.edition;
        hub.platform->SetInternetReachable(c.online);
        // One world serves all four cases, so SetLanguage must rewrite the texts even when id 4 is
        // already current, going by the edition and connection of that moment.
        hub.languages().SetLanguage(4);
        EXPECT_EQ(hub.canvas().magnetText->text(), c.magnet);
        EXPECT_EQ(hub.canvas().mirrorOfFreedomItemPriceText->text(), c.freedomPrice);
        // These two prices stay the same in all four cases, unlike the one for the Mirror of
        // Freedom.
        EXPECT_EQ(hub.canvas().zevoraDuVuzovoroItemPriceText->text(), "Free");
        EXPECT_EQ(hub.canvas().positiveEnergy30ItemPriceText->text(), "Ad");
    }
    // With nothing left to gather, a language chosen later keeps the panel's finished line.
    hub.scripts().Get<game::Magnet>().noMoreEnergy = true;
    // Going to 6 and back makes the id change on both calls, so the finished line has to survive
    // real switches of language.
    hub.languages().SetLanguage(6);
    hub.languages().SetLanguage(4);
    EXPECT_EQ(hub.canvas().magnetText->text(), "Collecting finished.");
}

TEST(Languages, LaterApplicationsLeaveTheTitleAloneAndMissingTextsWriteNothing) {
    flow::FlowWorld hub;
    // By 0.6 s the first application is over; if it came later, it would overwrite the marker
    // texts set below.
    hub.Wait(0.6);
    auto& canvas = hub.canvas();
    hub.attributes().gameState = game::GameState::LanguagePanel;
    // The markers differ from what an application writes, so a kept marker means no write and a
    // changed one means a write. UpperRight serves the same way for the alignment, which is set
    // even when the id has no texts.
    canvas.subheadingText->SetText("tapped");
    canvas.pathFindingPanelTitle->SetText("kept");
    canvas.wingsDescriptionText->SetAlign(Align::UpperRight);
    // An id outside 1 to 18 is stored like any other and writes no text; the tail still runs.
    hub.tween().SelectLanguage(19);
    EXPECT_EQ(hub.attributes().languageId, 19);
    EXPECT_EQ(hub.store->GetInt("LanguageId", 0), 19);
    EXPECT_EQ(canvas.pathFindingPanelTitle->text(), "kept");
    EXPECT_EQ(canvas.wingsDescriptionText->align(), Align::UpperLeft);
    // Id 6 does have texts, so the panel title loses its marker now while the subheading keeps its
    // own.
    hub.tween().SelectLanguage(6);
    EXPECT_EQ(canvas.subheadingText->text(), "tapped") << "the tap prompt is written during the splash only";
    EXPECT_EQ(canvas.pathFindingPanelTitle->text(), "Welchen Spiegel möchtest du betreten?");
}

TEST(Languages, HeadingScaleFollowsTheLanguageAndTheScreenShape) {
    struct Case {
        int language;
        int width;
        float scale;
    };
    // Greek (7) shrinks to 0.7 at width 1024 but only to 0.8 at 1366. German (6) takes 0.8 even at
    // 1024, and English (4) keeps 1.0.
    for (const Case c :
         {Case{7, 1024, 0.7f}, Case{7, 1366, 0.8f}, Case{6, 1024, 0.8f}, Case{4, 1024, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << c.language << " at " << c.width);
        engine::HeadlessOptions screen;
        // Only the width is set, so it alone changes the screen's shape between the two Greek
        // cases.
        screen.screenWidth = c.width;
        // The id is put in the store for the launch to find, so each case needs a world of its
        // own.
        flow::FlowWorld hub([&](engine::Preferences& store) { store.SetInt("LanguageId", c.language); },
                            screen);
        hub.Wait(0.6);
        EXPECT_FLOAT_EQ(hub.canvas().heading->transform().localScale().x, c.scale);
    }
}

}  // namespace
