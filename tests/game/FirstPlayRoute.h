#pragma once
/// The new player's route (tests/routes/first-play.route), for tests that play a first play or join it
/// part-way.

#include <fstream>
#include <string>
#include <vector>

#include "Driver.h"

namespace first_play {

/// The route's lines, comments and blank lines included (the driver passes over them).
inline std::vector<std::string> Route() {
    std::ifstream route(std::string(HALVANE_SOURCE_DIR) + "/tests/routes/first-play.route");
    std::vector<std::string> lines;
    for (std::string line; std::getline(route, line);) lines.push_back(line);
    return lines;
}

/// Plays the route up to its first line that begins with `prefix`, that line played too or left undone.
/// False when the route has no such line.
inline bool PlayUpTo(playtest::Driver& driver, const std::string& prefix, bool playIt) {
    for (const std::string& line : Route()) {
        const bool there = line.rfind(prefix, 0) == 0;
        if (!there || playIt) driver.Execute(line);
        if (there) return true;
    }
    return false;
}

}  // namespace first_play
