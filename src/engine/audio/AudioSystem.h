#pragma once
/// The world's sound: keeps track of the sound sources that are playing and drives the backend.
///
/// Install one with a device backend before the first scene loads (`Install`). A world that plays a
/// sound without one gets a silent system (`Of`), which is what tests and the playtest tool use.
/// At the end of every step the system retires sounds that have run out in game time and passes mute
/// and volume changes on to the backend.
///
/// In the background (window hidden or minimised) the game does not step and must be silent: the app
/// loop calls `SetPaused(true)`, and `SetPaused(false)` when it comes back. That holds the output only;
/// the sources' own pause state is untouched.

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/scene/World.h"

namespace engine {

class SoundSource;

class AudioSystem final : public Service {
  public:
    /// Use `Install` or `Of` rather than adding the service by hand.
    AudioSystem(World& world, std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;

    /// The world's system, with `backend` (a silent one when null). Replacing the backend of a system
    /// that already exists drops the sounds the old one was playing; what the game sees is unchanged.
    static AudioSystem& Install(World& world, std::unique_ptr<AudioBackend> backend);
    /// The world's system; a silent one is installed when there is none yet.
    static AudioSystem& Of(World& world);

    AudioBackend& backend() const { return *backend_; }
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    /// Sources that have sounds (playing or paused).
    std::size_t sourceCount() const { return sources_.size(); }
    double now() const { return world_.time(); }

  private:
    friend class SoundSource;
    void Track(SoundSource& source);
    void Untrack(SoundSource& source);
    void ReplaceBackend(std::unique_ptr<AudioBackend> backend);
    void Refresh();

    World& world_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<SoundSource*> sources_;
    std::vector<SoundSource*> walk_;  // the sources being refreshed
    bool paused_ = false;
};

}  // namespace engine
