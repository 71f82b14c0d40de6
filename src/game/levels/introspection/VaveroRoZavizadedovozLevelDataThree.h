#pragma once
/// Levels 21-30 of the Vavero ro Zavizadedovoz (layouts/Level21.cpp ...): these add advanced switches,
/// light-beam puzzles and extra-time hourglasses up front.

#include "game/levels/introspection/VaveroRoZavizadedovozLaterLevelData.h"

namespace game {

class VaveroRoZavizadedovozLevelDataThree final : public VaveroRoZavizadedovozLaterLevelData {
    ENGINE_COMPONENT(VaveroRoZavizadedovozLevelDataThree)
  public:
    VaveroRoZavizadedovozLevelDataThree() : VaveroRoZavizadedovozLaterLevelData(&layouts::ThirdTenLayout) {}
};

}  // namespace game
