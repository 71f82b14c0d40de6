#pragma once
/// A platform with no machine behind it: for tests and the playtest tool.
///
/// Everything it reports is set up front (screen size, launch time, seed, which kind of device, whether
/// the internet and a video are there), so a run depends on nothing but these and the input.

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/HouseVideoService.h"
#include "engine/platform/Platform.h"

namespace engine {

struct HeadlessOptions {
    int screenWidth = 1366;
    int screenHeight = 768;
    DateTime launchTime{2025, 6, 10, 12, 0, 0};
    std::uint64_t seed = 1;
    RunningPlatform runningPlatform = RunningPlatform::Desktop;
    bool internetReachable = true;
    bool videoAvailable = true;
};

class HeadlessPlatform final : public Platform {
  public:
    /// `world` gives the game time that advances the clock; `preferences` may be shared with the caller.
    HeadlessPlatform(const World& world, HeadlessOptions options, std::shared_ptr<Preferences> preferences);

    DateTime Now() const override;
    Random& random() override { return random_; }
    Preferences& preferences() override { return *preferences_; }
    RewardedVideo& video() override { return video_; }
    HouseVideoService& houseVideo() { return video_; }
    RunningPlatform runningPlatform() const override { return options_.runningPlatform; }
    bool internetReachable() const override { return options_.internetReachable; }
    void SetInternetReachable(bool on) { options_.internetReachable = on; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void Quit() override { quit_ = true; }
    bool quitRequested() const override { return quit_; }
    int screenWidth() const override { return options_.screenWidth; }
    int screenHeight() const override { return options_.screenHeight; }

    std::vector<std::string> openedUrls;

  private:
    const World& world_;
    HeadlessOptions options_;
    std::shared_ptr<Preferences> preferences_;
    Random random_;
    HouseVideoService video_;
    bool quit_ = false;
};

}  // namespace engine
