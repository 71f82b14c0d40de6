#pragma once
/// The bootstrap of the level scene, on its object "LevelScripts": when it starts, every object of the
/// scene exists, and it asks the game-flow director to wire the level machinery. It also holds the music
/// tracks that come with the level scene and hands them to the music player.

#include <memory>

#include "engine/scene/Component.h"

namespace engine {
struct AudioClip;
}

namespace game {

class Tween;

class LevelAssetManager final : public engine::Component {
    ENGINE_COMPONENT(LevelAssetManager)
  public:
    Tween* tween = nullptr;
    /// The mirror worlds' tracks, set by the scene; an empty one leaves the player's as it is.
    std::shared_ptr<engine::AudioClip> changeAudioClip;
    std::shared_ptr<engine::AudioClip> openSkyAudioClip;
    std::shared_ptr<engine::AudioClip> positiveDronesAudioClip;

    void Started() override;
    /// Gives the level scene's music to the music player of the hub.
    void LoadAudio();
};

}  // namespace game
