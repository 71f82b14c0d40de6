#pragma once
/// Everything the game learns from, or asks of, the machine it runs on.
///
/// The game reaches clock, random numbers, preferences, links, reachability and the video service only
/// through this one interface, so a run is a pure function of seed, clock, preferences and input, and a
/// test can replace any of it.

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "engine/scene/World.h"

namespace engine {

enum class RunningPlatform { Desktop, Android, IOS };

/// A local calendar date and time of day.
struct DateTime {
    int year = 2025, month = 1, day = 1;  // month 1-12
    int hour = 0, minute = 0, second = 0;
    int daysInMonth() const;
    /// Seconds since 1970-01-01 00:00 of the same local calendar (no time zones involved).
    std::int64_t ToSeconds() const;
    static DateTime FromSeconds(std::int64_t seconds);
    /// "2025-06-10T12:00:00"; returns nothing for malformed text.
    static std::optional<DateTime> Parse(const std::string& text);
    std::string ToString() const;
};

enum class PrefKind { None, Int, Float };

/// Stored preferences: int and float values by key. Writes of one step are committed together at the
/// end of the step; a step that wrote nothing writes nothing.
class Preferences {
  public:
    virtual ~Preferences() = default;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
    virtual float GetFloat(const std::string& key, float fallback = 0.0f) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    /// Which kind of value the key holds. A key holds one kind: reading it as the other gives the fallback.
    virtual PrefKind KindOf(const std::string& key) const {
        return HasKey(key) ? PrefKind::Int : PrefKind::None;
    }
    /// Makes this step's writes durable. Called by the loop once per step.
    virtual void Commit() = 0;
};

/// A rewarded-video service: initialised with a game identifier, asked whether a video is ready, shown.
class RewardedVideo {
  public:
    virtual ~RewardedVideo() = default;
    virtual void Initialize(const std::string& gameId) = 0;
    virtual bool initialized() const = 0;
    virtual bool ready(const std::string& placement) const = 0;
    virtual void Show(const std::string& placement) = 0;
    /// True while a video covers the screen and takes the input.
    virtual bool showing() const = 0;
};

/// Seeded random numbers. Integer ranges exclude the maximum; float ranges include both ends.
class Random {
  public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
    void Seed(std::uint64_t seed) { engine_.seed(seed); }
    int Range(int minInclusive, int maxExclusive);
    float Range(float minInclusive, float maxInclusive);
    float Value() { return Range(0.0f, 1.0f); }

  private:
    std::mt19937_64 engine_;
};

class Platform : public Service {
  public:
    ~Platform() override = default;

    /// Local date and time now: the time at launch advanced by game time.
    virtual DateTime Now() const = 0;
    virtual Random& random() = 0;
    virtual Preferences& preferences() = 0;
    virtual RewardedVideo& video() = 0;
    virtual RunningPlatform runningPlatform() const = 0;
    virtual bool internetReachable() const = 0;
    /// Opens a web address or a mail link with the system's handler (never through a shell).
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void Quit() = 0;
    virtual bool quitRequested() const = 0;
    /// The screen size in pixels, fixed at launch.
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
};

/// Form-style escape of a text's UTF-8 bytes: a space becomes "+"; a byte below 32 or above 126, and each of
/// @ & ; : < > = ? " ' / \ ! # % + $ , { } | ^ [ ] `, becomes "%" and two lower-case hexadecimal digits;
/// every other byte stays.
std::string UrlEscape(const std::string& text);

}  // namespace engine
