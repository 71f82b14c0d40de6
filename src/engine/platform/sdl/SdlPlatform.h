#pragma once
/// The platform on a real machine, through SDL: the window's events, the clock, links, preferences.
///
/// The screen size is the window's drawable size at launch, in true pixels, and stays so; a window
/// resized later is letterboxed, and pointer positions are mapped back into the launch size. Events
/// become `Input` events with y from the bottom: each finger keeps a small id of its own while it is
/// down, the mouse is `Input::kMouseTouchId` (touches synthesised as mouse clicks are ignored, since the
/// input layer already treats the first finger as the mouse), and A, D and Escape or the phone's back
/// button are the game's keys.

#include <SDL.h>

#include <map>
#include <memory>

#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Input.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/PreferenceStore.h"

namespace engine {

class SdlPlatform final : public Platform {
  public:
    using Report = std::function<void(const std::string& message)>;

    /// The folder of the stored preferences, named by the maker and the game as the system names it.
    struct StoreFolder {
        std::string organisation;
        std::string application;
    };

    /// `report` shows a problem the player should know of (preferences that cannot be saved).
    SdlPlatform(const World& world, SDL_Window* window, const StoreFolder& store, const Report& report);

    /// Turns one SDL event into input, a quit request or a change between foreground and background.
    void HandleEvent(const SDL_Event& event, Input& input);
    /// Hidden, minimised, or on a phone no longer in front: the game neither steps nor sounds.
    bool inBackground() const { return hidden_ || (mobile() && unfocused_); }
    /// Where the launch-size picture sits in the window as it is now.
    Letterbox letterbox() const;

    DateTime Now() const override;
    Random& random() override { return random_; }
    Preferences& preferences() override { return *preferences_; }
    RewardedVideo& video() override { return video_; }
    RunningPlatform runningPlatform() const override { return runningPlatform_; }
    bool internetReachable() const override;
    void OpenUrl(const std::string& url) override;
    void Quit() override { quit_ = true; }
    bool quitRequested() const override { return quit_; }
    int screenWidth() const override { return screenWidth_; }
    int screenHeight() const override { return screenHeight_; }

  private:
    bool mobile() const { return runningPlatform_ != RunningPlatform::Desktop; }
    void HandleWindowEvent(const SDL_WindowEvent& event, Input& input);
    void HandleFinger(const SDL_TouchFingerEvent& event, Input& input);
    void HandleMouse(const SDL_Event& event, Input& input);
    void HandleKey(const SDL_KeyboardEvent& event, Input& input);
    void SetBackground(bool hidden, bool unfocused, Input& input);
    Vec2 FromWindowPoints(float x, float y) const;

    const World& world_;
    SDL_Window* window_;
    int screenWidth_ = 1, screenHeight_ = 1;
    DateTime launchTime_;
    RunningPlatform runningPlatform_;
    Random random_;
    std::unique_ptr<Preferences> preferences_;
    HouseVideoService video_;  // our own cards: no ad network is connected
    std::map<SDL_FingerID, int> fingers_;
    bool hidden_ = false, unfocused_ = false, quit_ = false;
    mutable std::uint64_t reachabilityCheckedMs_ = 0;
    mutable bool reachable_ = true;
};

/// Whether the machine has a default route: a guess at reachability that reads two small system
/// tables and touches no network, so it can never hold up a step. True where the tables are absent.
bool HasDefaultRoute();

}  // namespace engine
