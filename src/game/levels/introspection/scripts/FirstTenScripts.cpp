/*
 * Turns a level id from 1 to 10 into a pointer to that level's constant script.
 */
#include "game/levels/introspection/scripts/FirstTenScripts.h"

namespace game::scripts {

// Test the result before reading it: an id such as 0 or 11 lands in default and gives null.
const behaviours::LevelScript* FirstTenScript(int levelId) {
    switch (levelId) {
        case 1:
            return &Script01();
        case 2:
            return &Script02();
        case 3:
            return &Script03();
        case 4:
            return &Script04();
        case 5:
            return &Script05();
        case 6:
            return &Script06();
        case 7:
            return &Script07();
        case 8:
            return &Script08();
        case 9:
            return &Script09();
        case 10:
            return &Script10();
        default:
            return nullptr;
    }
}

}  // namespace game::scripts
