#include "game/levels/introspection/VaveroRoZavizadedovozGameLogicOne.h"

#include <array>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Teleport.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/LevelBehaviours.h"
#include "game/levels/framework/LevelObjectManager.h"
#include "game/levels/framework/UnlockPuzzle.h"
#include "game/levels/framework/UnlockPuzzlePatternData.h"
#include "game/levels/introspection/VaveroRoZavizadedovozLevelDataOne.h"
#include "game/levels/introspection/scripts/FirstTenScripts.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

namespace {
constexpr int kLastLevel = 10;
}

void VaveroRoZavizadedovozGameLogicOne::Created() {
    engine::Object& scripts = world().Find("Scripts");
    attributes = scripts.TryGet<Attributes>();
    characterCanvas = scripts.TryGet<CharacterCanvas>();
    levelObjectManager = scripts.TryGet<LevelObjectManager>();
    engine::Object& levelScripts = world().Find("LevelScripts");
    if (!levelObjectManager) levelObjectManager = levelScripts.TryGet<LevelObjectManager>();
    levelBackend = scripts.TryGet<LevelBackend>();
    gameObjectManager = scripts.TryGet<GameObjectManager>();
    teleport = scripts.TryGet<Teleport>();
    unlockPuzzle = scripts.TryGet<UnlockPuzzle>();
    unlockPuzzlePatternData = scripts.TryGet<UnlockPuzzlePatternData>();
    vaveroRoZavizadedovozLevelDataOne = levelScripts.TryGet<VaveroRoZavizadedovozLevelDataOne>();
}

void VaveroRoZavizadedovozGameLogicOne::Step() {
    if (!levelBackend->levelStarted) return;
    if (attributes->gameState != GameState::IntrospectionLevel &&
        attributes->gameState != GameState::LeavingIntrospection)
        return;
    LevelEvaluation();
    if (const behaviours::LevelScript* script = scripts::FirstTenScript(levelBackend->selectedLevelId))
        behaviours::RunLevelScript(MakeFrame(), *script);
}

behaviours::Frame VaveroRoZavizadedovozGameLogicOne::MakeFrame() {
    return {.objects = *levelObjectManager,
            .character = *gameObjectManager->characterTransform,
            .dt = world().dt(),
            .levelId = levelBackend->selectedLevelId,
            .teleport = teleport,
            .canvas = characterCanvas,
            .characterLocked = &attributes->characterActionLocked,
            .puzzle = {.generatedPattern = unlockPuzzle ? &unlockPuzzle->generatedPattern : nullptr,
                       .unlockSuccess = unlockPuzzle ? &unlockPuzzle->unlockSuccess : nullptr,
                       .layOutFigure = [this](int id) { LayOutFigure(id); }},
            .buildPartition = [this](int p) { vaveroRoZavizadedovozLevelDataOne->BuildPartition(p); }};
}

void VaveroRoZavizadedovozGameLogicOne::LevelEvaluation() {
    const int id = levelBackend->selectedLevelId;
    if (id > kLastLevel) return;
    const auto scale = [](const engine::Ref<engine::Transform>& star) {
        return star ? star->localScale().x : 0.0f;
    };
    const CharacterCanvas& c = *characterCanvas;
    const behaviours::StarRequests requests = behaviours::EvaluateStars(
        levelBackend->collectedEnergyInThisLevel, levelBackend->oneStarValue, levelBackend->twoStarValue,
        levelBackend->threeStarValue,
        {scale(c.levelEvluationStarOneTransform), scale(c.levelEvluationStarTwoTransform),
         scale(c.levelEvluationStarThreeTransform)});
    for (int i = 0; i < requests.count; ++i)
        levelBackend->PlayLevelStarAnimation(requests.ids[static_cast<std::size_t>(i)]);
}

void VaveroRoZavizadedovozGameLogicOne::LayOutFigure(int levelId) {
    if (!unlockPuzzle || !unlockPuzzlePatternData) return;
    UnlockPuzzle& puzzle = *unlockPuzzle;
    const LaidOutPuzzle figure = unlockPuzzlePatternData->GeneratePuzzlePattern(levelId);
    const PuzzleFigure names = UnlockPuzzlePatternData::Figure(levelId);
    puzzle.ResetAll();
    for (std::size_t i = 0; i < figure.points.size(); ++i)
        puzzle.ActiveOnePoint(static_cast<int>(i), figure.points[i]);
    for (std::size_t i = 0; i < figure.extraPoints.size(); ++i)
        puzzle.ActiveOneExtraPoint(static_cast<int>(i), figure.extraPoints[i]);
    // Halos round extra points first: a halo on a path point that shares a spot with one is left out.
    int extraHalos = 0, pathHalos = 0;
    for (std::size_t i = 0; i < figure.halos.size() && i < names.halos.size(); ++i)
        if (names.halos[i].extra) puzzle.ActiveOneExtraPointBackgroung(extraHalos++, figure.halos[i]);
    for (std::size_t i = 0; i < figure.halos.size() && i < names.halos.size(); ++i)
        if (!names.halos[i].extra) puzzle.ActiveOnePointBackgroung(pathHalos++, figure.halos[i]);
    for (std::size_t i = 0; i < figure.lines.size(); ++i)
        puzzle.ActiveOneExtraLine(static_cast<int>(i), figure.lines[i].first, figure.lines[i].second);
    puzzle.lineMaxNumber = figure.lineMaxNumber;
    puzzle.generatedPattern = true;
}

}  // namespace game
