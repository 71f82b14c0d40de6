#pragma once
/// Where the game's picture sits in a window whose size changed after launch.
///
/// The game's screen size is fixed at launch. A window resized later shows the same picture scaled to
/// fit, centred, with bars on the sides that are too long; the pointer is mapped back through the same
/// rectangle so that a touch lands where the player sees it.

#include <algorithm>
#include <cmath>

#include "engine/math/Math.h"

namespace engine {

struct Letterbox {
    int screenWidth = 1, screenHeight = 1;  // the game's picture, in pixels
    int windowWidth = 1, windowHeight = 1;  // the window's drawable, in its true pixels
    // The picture's rectangle in the window, from the window's bottom left.
    int x = 0, y = 0, width = 1, height = 1;

    static Letterbox Fit(int screenWidth, int screenHeight, int windowWidth, int windowHeight) {
        Letterbox box{screenWidth, screenHeight, windowWidth, windowHeight};
        const double scale = std::min(double(windowWidth) / screenWidth, double(windowHeight) / screenHeight);
        box.width = std::max(1, static_cast<int>(std::lround(screenWidth * scale)));
        box.height = std::max(1, static_cast<int>(std::lround(screenHeight * scale)));
        box.x = (windowWidth - box.width) / 2;
        box.y = (windowHeight - box.height) / 2;
        return box;
    }

    bool exact() const { return width == screenWidth && height == screenHeight && x == 0 && y == 0; }

    /// A window pixel as the window system reports it (top-left origin) to a game screen pixel from the
    /// bottom left. Points on the bars map outside the screen, as a finger there would.
    Vec2 ToScreen(Vec2 windowPixel) const {
        const float fromBottom = static_cast<float>(windowHeight) - windowPixel.y;
        return {(windowPixel.x - static_cast<float>(x)) * static_cast<float>(screenWidth) /
                    static_cast<float>(width),
                (fromBottom - static_cast<float>(y)) * static_cast<float>(screenHeight) /
                    static_cast<float>(height)};
    }
};

}  // namespace engine
