#include "engine/platform/HeadlessPlatform.h"

#include <cmath>

#include "engine/platform/MemoryPreferences.h"

namespace engine {

// Thirty steps of 1/30 s add up to a hair under one second in doubles: that is still a second.
constexpr double kClockSlack = 1e-9;

HeadlessPlatform::HeadlessPlatform(const World& world, HeadlessOptions options,
                                   std::shared_ptr<Preferences> preferences)
    : world_(world),
      options_(options),
      preferences_(preferences ? std::move(preferences) : std::make_shared<MemoryPreferences>()),
      random_(options.seed),
      video_(world, options.videoAvailable) {}

DateTime HeadlessPlatform::Now() const {
    const auto elapsed = static_cast<std::int64_t>(std::floor(world_.time() + kClockSlack));
    return DateTime::FromSeconds(options_.launchTime.ToSeconds() + elapsed);
}

}  // namespace engine
