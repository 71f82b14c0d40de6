#pragma once
/// The two switches of the settings panel: music and sound effects on or off.
///
/// The state lives only in the sources' own mute flags: nothing is stored, and every run starts with sound
/// and music on. Sources that come into being later (the level scene's wing and wind sounds) take the
/// state the switch is in when they register.

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class SoundSource;
}

namespace game {

class Controller;
class CharacterCanvas;
class Music;
class InterfaceSounds;
class ParticleSounds;
class FlyingSystem;
class RandomWindSystem;

class Settings final : public engine::Component {
    ENGINE_COMPONENT(Settings)
  public:
    Controller* controller = nullptr;
    CharacterCanvas* characterCanvas = nullptr;
    Music* music = nullptr;
    InterfaceSounds* interfaceSounds = nullptr;
    ParticleSounds* particleSounds = nullptr;
    /// The flight's wing sound and wind ambience are theirs, found once the level scene is there.
    FlyingSystem* flyingSystem = nullptr;
    RandomWindSystem* randomWindSystem = nullptr;

    void Started() override;

    void SwitchMusicMode();
    void SwitchSoundMode();
    /// Every source that the sound switch turns.
    std::vector<engine::SoundSource*> SwitchedSources() const;
    /// The sprite path the button shows after a press.
    static const char* MusicSprite(bool mutedBeforePress);
    static const char* SoundSprite(bool mutedBeforePress);

  private:
    /// Effects are off; read from the footstep source when there is one.
    bool soundMuted_ = false;
};

}  // namespace game
