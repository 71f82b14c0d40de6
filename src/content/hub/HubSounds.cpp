// The hub's music and the sources its sounds play on, and the clips the game asks for by name.

#include <map>
#include <mutex>

#include "content/Scenes.h"
#include "content/hub/HubParts.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSource.h"

namespace content::hub {

using namespace engine;

namespace {

/// Every effect the game loads by resource path, and the baked file it comes from (assets/sounds/*.score).
struct ClipRow {
    const char* path;
    const char* file;
};
constexpr ClipRow kClips[] = {
    {"Sounds/Water Drops", "hub-water"},
    {"Sounds/Footsteps", "footsteps"},
    {"Sounds/Tap", "tap"},
    {"Sounds/White Fade", "white-fade"},
    {"Sounds/Small Positive Energy", "small-positive-energy"},
    {"Sounds/Energy Boost", "energy-boost"},
    {"Sounds/Bubble", "bubble"},
    {"Sounds/Star Sound", "star-sound"},
    {"Sounds/Electricity Sound", "electricity-sound"},
    {"Sounds/Finish Signing", "finish-signing"},
    {"Sounds/Finish Level", "finish-level"},
    {"Sounds/Christmas Ring", "christmas-ring"},
    {"Sounds/Switch Sound", "switch-sound"},
    {"Sounds/Mysterious Protection", "mysterious-protection"},
    {"Sounds/Energy Transform", "energy-transform"},
    {"Sounds/Negative Energy Immunity", "negative-energy-immunity"},
    {"Sounds/Teleport Wind Sound", "teleport-wind-sound"},
};

std::string ClipFile(const char* name) {
    return AssetDirectory() + "/sounds/" + name + ".ogg";
}

}  // namespace

/// Clips the scenes themselves hold are decoded once for the whole run: the hub is built again by every
/// test and playtest, and a minute of music takes a while to decode.
std::shared_ptr<AudioClip> SharedClip(const char* name) {
    static std::mutex guard;
    static std::map<std::string, std::shared_ptr<AudioClip>> clips;
    const std::lock_guard<std::mutex> lock(guard);
    auto& clip = clips[name];
    if (!clip) clip = LoadAudioFile(ClipFile(name));
    return clip;
}

namespace {

struct SourceRow {
    const char* name;
    const char* clip;  // what the source holds in the scene (null: nothing until the game gives it one)
    float volume;
    bool loop;
};
/// Under "Sounds": footsteps, the two interface sources and the three effect sources.
constexpr SourceRow kSources[] = {
    {"CharacterSounds", "footsteps", 0.55f, true},   {"InterfaceSounds", "tap", 0.8f, false},
    {"SecondInterfaceSounds", nullptr, 0.8f, false}, {"ParticleSounds", nullptr, 0.8f, false},
    {"SecondParticleSounds", nullptr, 0.8f, false},  {"ThirdParticleSounds", nullptr, 0.8f, false},
};
constexpr float kMusicVolume = 0.7f;

}  // namespace

void BuildSounds(World& world) {
    for (const ClipRow& row : kClips) RegisterClipFile(world.resources(), row.path, ClipFile(row.file));

    // The one music source; the game starts the water drops when the title appears.
    auto& music = world.Create("Music").Add<SoundSource>();
    music.clip = SharedClip("hub-water");
    music.loop = true;
    music.volume = kMusicVolume;

    Object& sounds = world.Create("Sounds");
    for (const SourceRow& row : kSources) {
        auto& source = world.Create(row.name, &sounds).Add<SoundSource>();
        if (row.clip) source.clip = SharedClip(row.clip);
        source.volume = row.volume;
        source.loop = row.loop;
    }
}

}  // namespace content::hub
