// The light colours and their tags, and the tests the beam, mirror and door share.

#include "game/levels/framework/LightBeamPieces.h"

#include <string_view>

#include "game/levels/framework/LightBeamShared.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

namespace {

constexpr engine::Vec4 Rgb(float r, float g, float b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

const LightColorRow kColorRows[] = {
    {LightColor::Red, "Red", "RedLightBeam", "RedReflectionMirror", "RedObstacleDoor", "RedIceCube",
     Rgb(204, 23, 0), Rgb(248, 149, 137)},
    {LightColor::Green, "Green", "GreenLightBeam", "GreenReflectionMirror", "GreenObstacleDoor",
     "GreenIceCube", Rgb(8, 204, 0), Rgb(117, 233, 111)},
    {LightColor::Blue, "Blue", "BlueLightBeam", "BlueReflectionMirror", "BlueObstacleDoor", "BlueIceCube",
     Rgb(0, 165, 224), Rgb(59, 228, 255)},
};

/// The level panel counts as open from a tenth of its size.
constexpr float kPanelOpenScale = 0.1f;

}  // namespace

const LightColorRow& ColorRow(LightColor color) {
    return kColorRows[static_cast<int>(color) - 1];
}

std::optional<LightColor> ColorOfTag(const std::string& tag) {
    // Asked for every touch of a door, every step: every tag of a colour starts with the colour's name,
    // so only the row whose name begins the tag is compared in full.
    for (const LightColorRow& row : kColorRows) {
        if (!std::string_view{tag}.starts_with(row.name)) continue;
        if (tag == row.beamTag || tag == row.mirrorTag || tag == row.doorTag || tag == row.cubeTag)
            return row.color;
    }
    return std::nullopt;
}

namespace beams {

bool IsOneOf(const std::string& tag, const char* LightColorRow::*field) {
    for (const LightColorRow& row : kColorRows)
        if (tag == row.*field) return true;
    return false;
}

bool PanelOpen(const CharacterCanvas* canvas) {
    return canvas && canvas->levelSelectionLayerTransform &&
           canvas->levelSelectionLayerTransform->localScale().x >= kPanelOpenScale;
}

}  // namespace beams

}  // namespace game
