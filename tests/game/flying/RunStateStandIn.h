#pragma once
// What the stand-in run controller was asked to do (see RunStateStandIn.cpp).

#include <vector>

namespace standin {
extern std::vector<int> starAnimations;
extern int finishPanels;
extern std::vector<int> panelButtons;
}  // namespace standin
