#include "HalvaneSliderCommands.h"

#include <string>

#include "engine/scene/Object.h"
#include "engine/widgets/Controls.h"

namespace playtest {

namespace {

// The finger that presses sliders; apart from the stick's and the tap's.
constexpr int kSlideFinger = 43;
// How far either side of the slider's centre the search for the point may go, in screen pixels.
constexpr float kSearchReach = 4000;
constexpr int kSearchSteps = 40;

void SlideCommand(Driver& driver, const Command& c) {
    if (c.words.size() < 2) throw CommandError("usage: slide SHARE OBJECT");
    const float share = static_cast<float>(c.Number(0, "SHARE"));
    if (share < 0 || share > 1) throw CommandError("slide: SHARE runs from 0 to 1");
    const std::string name = c.rest.substr(c.rest.find(c.words[1], c.words[0].size()));
    engine::Object& object = driver.Find(name);
    auto* slider = object.TryGet<engine::Slider>();
    if (!slider) throw CommandError("slide: '" + object.path() + "' is not a slider");
    const auto centre = driver.Locate(object);
    if (!centre) throw CommandError("slide: '" + object.path() + "' is not on the screen");
    // The value grows along the track, so halve the way to the point that reads the share.
    float lo = centre->x - kSearchReach, hi = centre->x + kSearchReach;
    if (slider->direction == engine::SliderDirection::BottomToTop) {
        lo = centre->y - kSearchReach;
        hi = centre->y + kSearchReach;
    }
    auto pointAt = [&](float t) {
        return slider->direction == engine::SliderDirection::BottomToTop ? engine::Vec2{centre->x, t}
                                                                         : engine::Vec2{t, centre->y};
    };
    // The value is clamped beyond the track's ends, so the search keeps to the end nearer the share: for
    // 0 the last point still reading 0, otherwise the first point reading the share.
    const bool start = share <= 0;
    for (int i = 0; i < kSearchSteps; ++i) {
        const float mid = (lo + hi) / 2;
        const float v = slider->ValueAt(pointAt(mid));
        ((start ? v <= share : v < share) ? lo : hi) = mid;
    }
    const engine::Vec2 at = pointAt(start ? lo : hi);
    driver.input().Push({.kind = engine::InputEvent::Kind::Down, .id = kSlideFinger, .position = at});
    driver.Step();
    driver.input().Push({.kind = engine::InputEvent::Kind::Up, .id = kSlideFinger, .position = at});
    driver.Step();
}

}  // namespace

void AddSliderCommands(Driver& driver) {
    driver.AddCommand("slide", SlideCommand);
}

}  // namespace playtest
