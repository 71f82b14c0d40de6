/*
 * Checks the squared distance and the cloud that slows the character down. The cloud test runs
 * once for each game state and calls show twice, then disable twice. Between the two calls it
 * writes a marker speed that a repeated effect would overwrite, which shows that each change
 * happens only once.
 */
#include "game/core/CharacterSpecialEffects.h"

#include <gtest/gtest.h>

#include "CharacterFixture.h"
#include "game/core/Mathematics.h"

namespace {

TEST(Mathematics, SquareDistance) {
    // 1 + 4 + 4 = 9, with no root taken. Small whole numbers are exact in float, so plain equality
    // holds.
    EXPECT_EQ(game::Mathematics::SquareDistance({0, 0, 0}, {1, 2, 2}), 9.0f);
    EXPECT_EQ(game::Mathematics::SquareDistance({1, 1, 1}, {1, 1, 1}), 0.0f);
}

TEST(CharacterSpecialEffects, CloudSlowsHerOnceAndRestoresOnce) {
    struct Case {
        game::GameState state;
        float slowedMaximum;  // the maximum while the cloud is on; unchanged outside the walking levels
        float restoredMaximum;
    };
    const Case cases[] = {
        {game::GameState::Hub, 4.0f, 4.0f},
        {game::GameState::IntrospectionLevel, 2.12f, 4.24f},
        {game::GameState::IllusionLevel, 2.05f, 4.1f},
    };
    for (const Case& c : cases) {
        fixture::CharacterWorld w;
        auto& effects = w.scripts->Add<game::CharacterSpecialEffects>();
        effects.gameObjectManager = w.registry;
        auto& cloudRoot = w.world.Create("CharacterParticles");
        auto& cloud = w.world.Create("CharacterNegativeEnergyParticle", &cloudRoot);
        // Off at first, so that finding it active later proves that showing the effect switched it
        // on.
        cloud.SetActive(false);
        w.registry->characterNegativeEnergyParticleTransform = &cloud.transform();
        w.Start();
        auto& a = *w.attributes;
        a.gameState = c.state;
        // The starting speeds differ from the 4.0 expected at the end, which shows that disabling
        // sets fixed speeds and does not bring back the earlier ones.
        a.characterRegularRunningSpeed = 3.75f;
        a.characterRunningSpeed = 3.9f;
        a.characterMaximumRunningSpeed = 4.0f;

        effects.ShowCharacterNegativeEnergyParticle();
        a.characterRegularRunningSpeed = 1.5f;  // a second hit must not lower anything again
        effects.ShowCharacterNegativeEnergyParticle();
        EXPECT_EQ(a.characterRegularRunningSpeed, 1.5f);
        EXPECT_EQ(a.characterRunningSpeed, 2.0f);
        EXPECT_EQ(a.characterMaximumRunningSpeed, c.slowedMaximum);
        EXPECT_TRUE(cloud.activeSelf());
        w.Step();
        // Compared after a step, in which the cloud is placed at her position.
        EXPECT_EQ(cloud.transform().position(), w.Position());

        effects.DisableCharacterNegativeEnergyParticle();
        EXPECT_EQ(a.characterRegularRunningSpeed, 4.0f);
        EXPECT_EQ(a.characterRunningSpeed, 4.0f);
        EXPECT_EQ(a.characterMaximumRunningSpeed, c.restoredMaximum);
        EXPECT_FALSE(cloud.activeSelf());
        // The same marker trick for the way back: a second restore would raise this to 4 again.
        a.characterRunningSpeed = 3.0f;
        effects.DisableCharacterNegativeEnergyParticle();
        EXPECT_EQ(a.characterRunningSpeed, 3.0f);
    }
}

}  // namespace
