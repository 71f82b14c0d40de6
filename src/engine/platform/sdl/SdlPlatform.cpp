/*
 * Joins SDL to the engine: it translates window, touch, mouse and key events into `Input` events
 * and answers the game's questions about time, screen size, preferences and the network.
 * `HandleEvent` is the way in and sorts events by type. Pointer positions go through the letterbox
 * of the window as it is at that moment, so they land in the screen size fixed by the constructor.
 * Background changes go through `SetBackground`, which shares the finger table with
 * `HandleFinger`.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include <cmath>
#include <ctime>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

// Reading the route tables costs little, but a game asks often: once every few seconds is plenty.
constexpr std::uint64_t kReachabilityIntervalMs = 5000;
constexpr unsigned kRouteUp = 0x1;  // RTF_UP

DateTime LocalTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // `tm_year` counts from 1900 and `tm_mon` from 0, so 100 and 0 become year 2000, month 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

RunningPlatform DetectPlatform() {
    const std::string name = SDL_GetPlatform();
    if (name == "Android") return RunningPlatform::Android;
    if (name == "iOS") return RunningPlatform::IOS;
    // Any other name counts as a desktop, where losing the focus alone does not put the game in
    // the background.
    return RunningPlatform::Desktop;
}

std::unique_ptr<Preferences> OpenPreferences(const SdlPlatform::StoreFolder& store,
                                             const SdlPlatform::Report& report) {
    // SDL allocates this text and returns null on failure; it is copied before it is freed, and
    // null becomes an empty path.
    char* folder = SDL_GetPrefPath(store.organisation.c_str(), store.application.c_str());
    std::string path = folder ? folder : "";
    SDL_free(folder);
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    return std::make_unique<PreferenceStore>(path, report);
}

int FreeFingerId(const std::map<SDL_FingerID, int>& fingers) {
    // Takes the smallest id no finger holds: with 0 and 1 down, lifting 0 frees it, and the next
    // finger gets 0 while the other stays 1.
    for (int id = 0;; ++id) {
        bool used = false;
        for (const auto& [finger, small] : fingers) used = used || small == id;
        if (!used) return id;
    }
}

}  // namespace

SdlPlatform::SdlPlatform(const World& world, SDL_Window* window, const StoreFolder& store,
                         const Report& report)
    : world_(world),
      window_(window),
      launchTime_(LocalTimeNow()),
      runningPlatform_(DetectPlatform()),
      random_(static_cast<std::uint64_t>(std::time(nullptr)) ^ SDL_GetPerformanceCounter()),
      preferences_(OpenPreferences(store, report)),
      video_(world, /*videosOn=*/true) {
    SDL_GL_GetDrawableSize(window_, &screenWidth_, &screenHeight_);
    screenWidth_ = std::max(screenWidth_, 1);
    screenHeight_ = std::max(screenHeight_, 1);
}

DateTime SdlPlatform::Now() const {
    constexpr double kClockSlack = 1e-9;  // thirty steps are one second, not a hair less
    // The clock follows the world's time from launch, not the system's, so it stands still
    // whenever the world's does. A time of 0.9999999999 plus the slack passes 1 and counts as a
    // full second.
    return DateTime::FromSeconds(launchTime_.ToSeconds() +
                                 static_cast<std::int64_t>(std::floor(world_.time() + kClockSlack)));
}

Letterbox SdlPlatform::letterbox() const {
    int width = 1, height = 1;
    // Asked anew at each call, so a resize needs no handling of its own among the window events.
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return Letterbox::Fit(screenWidth_, screenHeight_, std::max(width, 1), std::max(height, 1));
}

// Mouse positions come in window points; on a dense display the drawable has more pixels than that.
Vec2 SdlPlatform::FromWindowPoints(float x, float y) const {
    int pointsWide = 1, pointsHigh = 1;
    SDL_GetWindowSize(window_, &pointsWide, &pointsHigh);
    const Letterbox box = letterbox();
    // A window 800 points wide with a drawable of 1600 has a factor of 2, so x = 100 becomes pixel
    // 200 before the letterbox is applied. The floor of 1 keeps a window of no size from dividing
    // by zero.
    const float toPixelsX = static_cast<float>(box.windowWidth) / static_cast<float>(std::max(pointsWide, 1));
    const float toPixelsY =
        static_cast<float>(box.windowHeight) / static_cast<float>(std::max(pointsHigh, 1));
    return box.ToScreen({x * toPixelsX, y * toPixelsY});
}

// ---- events ----

void SdlPlatform::HandleEvent(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            // Each source changes its own flag and hands the other back as it stands, so on a
            // phone a game both hidden and unfocused needs both undone before it is in front
            // again.
            SetBackground(hidden_, /*unfocused=*/true, input);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetBackground(hidden_, /*unfocused=*/false, input);
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window, input);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event.tfinger, input);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            HandleMouse(event, input);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event.key, input);
            break;
        default:
            break;
    }
}

void SdlPlatform::HandleWindowEvent(const SDL_WindowEvent& event, Input& input) {
    switch (event.event) {
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            SetBackground(/*hidden=*/true, unfocused_, input);
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            SetBackground(/*hidden=*/false, unfocused_, input);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetBackground(hidden_, /*unfocused=*/true, input);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetBackground(hidden_, /*unfocused=*/false, input);
            break;
        default:
            break;
    }
}

void SdlPlatform::SetBackground(bool hidden, bool unfocused, Input& input) {
    // Taken before the flags change, since only the crossing into the background releases input; a
    // second such event while already there releases nothing more.
    const bool wasBackground = inBackground();
    hidden_ = hidden;
    unfocused_ = unfocused;
    // A finger lifted while the game was away would otherwise stay down for ever.
    if (inBackground() && !wasBackground) {
        input.ReleaseAll();
        // Fingers still down lose their ids, so their later moves and lifts are ignored until they
        // touch again.
        fingers_.clear();
    }
}

void SdlPlatform::HandleFinger(const SDL_TouchFingerEvent& event, Input& input) {
    // Finger positions are shares of the window: scale to the drawable's pixels, then into the screen.
    const Letterbox box = letterbox();
    const Vec2 at = box.ToScreen(
        {event.x * static_cast<float>(box.windowWidth), event.y * static_cast<float>(box.windowHeight)});
    auto known = fingers_.find(event.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        // A second down for a finger already known keeps its id, so one finger never holds two.
        const int id = known != fingers_.end() ? known->second : FreeFingerId(fingers_);
        fingers_[event.fingerId] = id;
        input.Push({InputEvent::Kind::Down, id, at, Key::A});
        return;
    }
    // Without an id there is no touch to move or lift: its down never came, or the table was
    // cleared since.
    if (known == fingers_.end()) return;
    // Copied out now, because the erase below makes the iterator invalid.
    const int id = known->second;
    if (event.type == SDL_FINGERUP) {
        fingers_.erase(known);
        input.Push({InputEvent::Kind::Up, id, at, Key::A});
    } else {
        input.Push({InputEvent::Kind::Move, id, at, Key::A});
    }
}

void SdlPlatform::HandleMouse(const SDL_Event& event, Input& input) {
    if (event.type == SDL_MOUSEMOTION) {
        // A mouse moving with the left button up touches nothing, so only drags are passed on.
        if (event.motion.which == SDL_TOUCH_MOUSEID || !(event.motion.state & SDL_BUTTON_LMASK)) return;
        input.Push({InputEvent::Kind::Move, Input::kMouseTouchId,
                    FromWindowPoints(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)),
                    Key::A});
        return;
    }
    const SDL_MouseButtonEvent& button = event.button;
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
    const auto kind = event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::Down : InputEvent::Kind::Up;
    input.Push({kind, Input::kMouseTouchId,
                FromWindowPoints(static_cast<float>(button.x), static_cast<float>(button.y)), Key::A});
}

void SdlPlatform::HandleKey(const SDL_KeyboardEvent& event, Input& input) {
    // The system repeats a held key; dropping the repeats makes one hold give one key-down.
    if (event.repeat) return;
    Key key;
    switch (event.keysym.sym) {
        case SDLK_a:
            key = Key::A;
            break;
        case SDLK_d:
            key = Key::D;
            break;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            key = Key::Back;
            break;
        default:
            // Other keys leave here, so `key` is set on every path that reaches the push.
            return;
    }
    const auto kind = event.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
    input.Push({kind, 0, Vec2{0}, key});
}

// ---- links and reachability ----

void SdlPlatform::OpenUrl(const std::string& url) {
    // A link that will not open is only logged; the caller is not told.
    if (SDL_OpenURL(url.c_str()) != 0) SDL_Log("Could not open %s: %s", url.c_str(), SDL_GetError());
}

bool SdlPlatform::internetReachable() const {
    const std::uint64_t now = SDL_GetTicks64();
    // Zero stands for never checked. After a check at 12000 ms the answer is reused up to 16999
    // and read again at 17000, so a change of network can go unnoticed for up to five seconds.
    if (reachabilityCheckedMs_ == 0 || now - reachabilityCheckedMs_ >= kReachabilityIntervalMs) {
        reachable_ = HasDefaultRoute();
        // A first check at 0 ms is stored as 1, or it would pass for never checked.
        reachabilityCheckedMs_ = std::max<std::uint64_t>(now, 1);
    }
    return reachable_;
}

bool HasDefaultRoute() {
    std::ifstream v4("/proc/net/route");
    std::ifstream v6("/proc/net/ipv6_route");
    // If just one table is absent, its loop finds no rows and the other decides.
    if (!v4 && !v6) return true;  // no way to tell here: let the game try

    std::string line;
    std::getline(v4, line);  // column titles
    while (std::getline(v4, line)) {
        std::istringstream row(line);
        std::string iface, destination, gateway;
        unsigned flags = 0;
        // The flags column is hexadecimal: 0003 has the up bit set, 0002 has not. A row cut short
        // leaves the flags at 0 and is passed over.
        row >> iface >> destination >> gateway >> std::hex >> flags;
        if (destination == "00000000" && (flags & kRouteUp) && iface != "lo") return true;
    }
    while (std::getline(v6, line)) {
        std::istringstream row(line);
        std::string destination, prefix, source, sourcePrefix, nextHop, metric, refs, use, flagText, iface;
        row >> destination >> prefix >> source >> sourcePrefix >> nextHop >> metric >> refs >> use >>
            flagText >> iface;
        // An empty field parses as 0, so a short row has no up bit and does not count.
        const unsigned flags = static_cast<unsigned>(std::strtoul(flagText.c_str(), nullptr, 16));
        constexpr unsigned kReject = 0x200;  // RTF_REJECT: the "unreachable" default the kernel keeps
        // Destination and prefix must both be zero: an all-zero address with prefix 80
        // (hexadecimal for 128 bits) is a single address, not the default route. Flags 00000201
        // are up but rejecting, so that row fails too.
        if (destination == std::string(32, '0') && prefix == "00" && (flags & kRouteUp) &&
            !(flags & kReject) && iface != "lo")
            return true;
    }
    return false;
}

}  // namespace engine
