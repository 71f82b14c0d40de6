#pragma once
/// Levels 11-20 of the Vavero ro Zavizadedovoz (layouts/Level11.cpp ...).

#include "game/levels/introspection/VaveroRoZavizadedovozLaterLevelData.h"

namespace game {

class VaveroRoZavizadedovozLevelDataTwo final : public VaveroRoZavizadedovozLaterLevelData {
    ENGINE_COMPONENT(VaveroRoZavizadedovozLevelDataTwo)
  public:
    VaveroRoZavizadedovozLevelDataTwo() : VaveroRoZavizadedovozLaterLevelData(&layouts::SecondTenLayout) {}
};

}  // namespace game
