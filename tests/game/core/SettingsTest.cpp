/*
 * Checks which clip and source each sound id uses, how music tracks replace each other, and which
 * sources the sound and music switches mute. SoundWorld builds a small scene by hand: services and
 * named resources first, then the audio sources, then the scripts, which stay inactive until their
 * fields are set. Tests call the players and switches directly and read the state of the sources
 * at once, without stepping the world in between. The last test runs the real game through the
 * playtest driver instead, because the flight's sources arrive with a level scene.
 */
#include "game/core/Settings.h"

#include <gtest/gtest.h>

#include <sstream>

#include "Driver.h"
#include "HalvaneSetup.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Input.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/render/Image.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/ImageWidget.h"
#include "game/core/Controller.h"
#include "game/core/InterfaceSounds.h"
#include "game/core/Music.h"
#include "game/core/ParticleSounds.h"
#include "game/flying/FlyingSystem.h"
#include "game/flying/RandomWindSystem.h"
#include "game/ui/CharacterCanvas.h"

namespace {

// Makes a silent mono clip at 8000 samples a second: the default two seconds give 16000 zero
// samples, 30 seconds give 240000. The name is what the tests compare, so a clip stored as a
// resource carries its resource path.
std::shared_ptr<engine::AudioClip> Clip(const std::string& name, double seconds = 2.0) {
    return engine::AudioClip::Make(name, 8000, 1,
                                   std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 8000)));
}

// "Scripts" with the sound players and the switches, over the scene's sources and the clips they load.
struct SoundWorld {
    // Owns the objects and components that the raw pointers below refer to, so none of them may be
    // used once this world is gone.
    engine::World world;
    engine::SoundSource* footsteps = nullptr;
    engine::SoundSource* musicSource = nullptr;
    game::CharacterCanvas* canvas = nullptr;
    game::Controller* controller = nullptr;
    game::Settings* settings = nullptr;
    game::InterfaceSounds* interfaceSounds = nullptr;
    game::ParticleSounds* particleSounds = nullptr;
    game::Music* music = nullptr;

    // The order matters: resources and sources have to exist before Scripts is activated near the
    // end, because the players look for them from then on.
    SoundWorld() {
        world.AddService<engine::Input>(world);
        // The preferences live in memory and belong to this one world, so nothing stored by one
        // test reaches the next.
        world.AdoptService<engine::Platform>(std::make_unique<engine::HeadlessPlatform>(
            world, engine::HeadlessOptions{}, std::make_shared<engine::MemoryPreferences>()));
        auto& resources = world.resources();
        // The players load these clips by path. A path missing here would leave its sound without
        // a clip, and the test over all ids would stop at that row.
        for (const char* name :
             {"Sounds/Small Positive Energy", "Sounds/Energy Boost", "Sounds/Bubble", "Sounds/Star Sound",
              "Sounds/Electricity Sound", "Sounds/Teleport Wind Sound", "Sounds/Switch Sound",
              "Sounds/Energy Transform", "Sounds/Mysterious Protection", "Sounds/Negative Energy Immunity",
              "Sounds/Finish Signing", "Sounds/Finish Level", "Sounds/Christmas Ring"})
            resources.Put<engine::AudioClip>(name, Clip(name));
        // The sprites have a name and no picture, which is enough to tell which state the sound
        // button shows.
        for (const char* name : {"Sprites/Settings/SoundOn", "Sprites/Settings/SoundOff",
                                 "Sprites/Settings/MusicOn", "Sprites/Settings/MusicOff"})
            resources.Put<engine::Sprite>(name,
                                          std::make_shared<engine::Sprite>(engine::Sprite{.name = name}));

        // One source for the footsteps, two for the interface and three for the particles:
        // together the six that the sound switch is expected to turn. Music gets an object of its
        // own outside this group.
        auto& sounds = world.Create("Sounds");
        for (const char* name : {"CharacterSounds", "InterfaceSounds", "SecondInterfaceSounds",
                                 "ParticleSounds", "SecondParticleSounds", "ThirdParticleSounds"})
            world.Create(name, &sounds).Add<engine::SoundSource>();
        footsteps = &sounds.Find("CharacterSounds").Get<engine::SoundSource>();
        footsteps->clip = Clip("steps");
        musicSource = &world.Create("Music").Add<engine::SoundSource>();
        musicSource->clip = Clip("water drops", 30);

        // The canvas is here only to carry the button field. Its object stays inactive throughout,
        // and the field is filled by hand below.
        auto& holder = world.Create("Registry");
        holder.SetActive(false);
        canvas = &holder.Add<game::CharacterCanvas>();
        auto& soundButton = world.Create("EnableSoundButton");
        // The image sits on the same object as the button, because the state of the switch is read
        // from the sprite found there.
        soundButton.Add<engine::ImageWidget>();
        canvas->enableSoundButton = &soundButton.Add<engine::Button>();

        auto& scripts = world.Create("Scripts");
        // Kept inactive while components are added and fields set, so that the scripts first run
        // with canvas and controller already in place. Activating earlier would start Settings
        // without them.
        scripts.SetActive(false);
        interfaceSounds = &scripts.Add<game::InterfaceSounds>();
        particleSounds = &scripts.Add<game::ParticleSounds>();
        music = &scripts.Add<game::Music>();
        settings = &scripts.Add<game::Settings>();
        settings->characterCanvas = canvas;
        // The controller is only the footstep source's holder here.
        auto& controllerHolder = world.Create("ControllerHolder");
        controllerHolder.SetActive(false);
        controller = &controllerHolder.Add<game::Controller>();
        controller->characterSounds = footsteps;
        settings->controller = controller;
        scripts.SetActive(true);
        for (int i = 0; i < 20; ++i) world.Step();  // past the clips' preload
    }
    // Goes through the canvas field to the button's object, so it sees the sprite that the press
    // has put there.
    std::shared_ptr<engine::Sprite> SoundButtonSprite() const {
        return canvas->enableSoundButton->object().Get<engine::ImageWidget>().sprite;
    }
};

// Covers both players. In each, the first source is stopped by a request that itself plays on the
// second source, so a long sound on the first does not go on beneath the new one.
TEST(Sounds, ALaterRequestOnTheFirstSourceCutsOffTheLast) {
    SoundWorld w;
    w.particleSounds->PlaySound(5);
    EXPECT_TRUE(w.particleSounds->particleAudioSource->isPlaying());
    w.particleSounds->PlaySound(3);  // plays on the second source, but stops the first all the same
    EXPECT_FALSE(w.particleSounds->particleAudioSource->isPlaying());
    EXPECT_TRUE(w.particleSounds->secondParticleAudioSource->isPlaying());

    w.interfaceSounds->PlaySound(1);
    EXPECT_TRUE(w.interfaceSounds->firstInterfaceAudioSource->isPlaying());
    w.interfaceSounds->PlaySound(2);
    EXPECT_FALSE(w.interfaceSounds->firstInterfaceAudioSource->isPlaying());
    EXPECT_EQ(w.interfaceSounds->secondInterfaceAudioSource->clip, w.interfaceSounds->energyBoost);
}

// Walks every known id of both players, then tries one unknown id on each. The rows share a single
// world, so a row starts with the clips and playing sources left by those before it.
TEST(Sounds, EachIdPlaysItsClipOnItsSource) {
    SoundWorld w;
    game::InterfaceSounds& ui = *w.interfaceSounds;
    game::ParticleSounds& fx = *w.particleSounds;
    struct Case {
        bool interface;
        int id;
        engine::SoundSource* source;
        const char* clip;
    };
    // The end of this table is relied on below. Interface sound 7 has to stay the last one on the
    // first interface source, and the last particle row has to leave the first particle source
    // playing.
    const Case cases[] = {
        {true, 1, ui.firstInterfaceAudioSource, "Sounds/Small Positive Energy"},
        {true, 2, ui.secondInterfaceAudioSource, "Sounds/Energy Boost"},
        {true, 3, ui.secondInterfaceAudioSource, "Sounds/Bubble"},
        {true, 4, ui.firstInterfaceAudioSource, "Sounds/Finish Signing"},
        {true, 5, ui.firstInterfaceAudioSource, "Sounds/Finish Level"},
        {true, 6, ui.firstInterfaceAudioSource, "Sounds/Star Sound"},
        {true, 7, ui.firstInterfaceAudioSource, "Sounds/Christmas Ring"},
        {true, 8, ui.secondInterfaceAudioSource, "Sounds/Electricity Sound"},
        {false, 1, fx.particleAudioSource, "Sounds/Switch Sound"},
        {false, 2, fx.particleAudioSource, "Sounds/Mysterious Protection"},
        {false, 3, fx.secondParticleAudioSource, "Sounds/Energy Transform"},
        {false, 4, fx.thirdParticleAudioSource, "Sounds/Negative Energy Immunity"},
        {false, 5, fx.particleAudioSource, "Sounds/Teleport Wind Sound"},
    };
    for (const Case& c : cases) {
        // Silences the row's source first, so that isPlaying can be true only through this row's
        // request and not through an earlier one on the same source.
        c.source->Stop();
        c.interface ? ui.PlaySound(c.id) : fx.PlaySound(c.id);
        ASSERT_TRUE(c.source->clip) << c.clip;
        EXPECT_EQ(c.source->clip->name, c.clip);
        EXPECT_TRUE(c.source->isPlaying()) << c.clip;
    }
    // An unknown id: the interface plays its first source's last clip again, the particles nothing.
    ui.PlaySound(9);
    // Sound 8 went to the second source, so the first still holds the clip of sound 7, and the
    // unknown id starts that one again.
    EXPECT_EQ(ui.firstInterfaceAudioSource->clip->name, "Sounds/Christmas Ring");
    EXPECT_TRUE(ui.firstInterfaceAudioSource->isPlaying());
    // Particle sound 5 was still playing on the first source here. An unknown id therefore stops
    // that source and starts nothing in its place.
    fx.PlaySound(0);
    EXPECT_FALSE(fx.particleAudioSource->isPlaying());
}

TEST(Sounds, MusicTracksReplaceEachOther) {
    SoundWorld w;
    // Kept before any change of track, to recognise the clip when id 1 brings it back.
    const auto drops = w.music->waterDropsAudioClip;
    // This clip is not among the resources of SoundWorld, so the test hands one over itself.
    w.music->changeAudioClip = Clip("change", 30);
    w.music->PlayAudio(2);
    EXPECT_EQ(w.musicSource->clip, w.music->changeAudioClip);
    w.music->PlayAudio(9);  // unknown: the current track again
    EXPECT_EQ(w.musicSource->clip, w.music->changeAudioClip);
    EXPECT_TRUE(w.musicSource->isPlaying());
    w.music->PlayAudio(1);
    EXPECT_EQ(w.musicSource->clip, drops);
}

// Presses the sound switch twice and the music switch once, checking that neither press of the
// sound switch is needed for the music to follow its own.
TEST(SoundSwitch, PressesMuteAndUnmuteEverySwitchedSourceAndShowTheNewState) {
    SoundWorld w;
    w.settings->SwitchSoundMode();
    for (engine::SoundSource* source : w.settings->SwitchedSources()) EXPECT_TRUE(source->mute);
    // Gives the loops their force: over an empty list they would pass without checking anything.
    EXPECT_EQ(w.settings->SwitchedSources().size(), 6u);
    EXPECT_EQ(w.SoundButtonSprite()->name, "Sprites/Settings/SoundOff");
    EXPECT_FALSE(w.musicSource->mute);  // the music has its own switch

    w.settings->SwitchSoundMode();
    for (engine::SoundSource* source : w.settings->SwitchedSources()) EXPECT_FALSE(source->mute);
    EXPECT_EQ(w.SoundButtonSprite()->name, "Sprites/Settings/SoundOn");

    w.settings->SwitchMusicMode();
    EXPECT_TRUE(w.musicSource->mute);
}

// The flight's wing sound and wind ambience come with the level scene, on the real game. Each source's
// flag is turned on its own, so the two that arrive after a press come as they are, unmuted; from then on
// every press turns them with the rest.
TEST(SoundSwitch, TheFlightsSourcesTurnWithTheRestOnceTheLevelSceneIsIn) {
    // Declared before the driver, so it is destroyed after it and the driver has somewhere to
    // write for its whole life.
    std::ostringstream out;
    playtest::Driver driver{playtest::Options{}, std::make_unique<playtest::HalvaneSetup>()};
    driver.SetOutput(out);
    // The preferences go in before the hub command, so that the game starts with the tutorial
    // behind it and the Mirror of Freedom unlocked for the enter command below.
    for (const char* line : {"pref FirstTimePlay 0", "pref MirrorOfFreedomState 1",
                             "pref MirrorOfFreedomTutorialProgressId 11", "hub"})
        driver.Execute(line);
    engine::Object& scripts = driver.world().Find("Scripts");
    auto& settings = scripts.Get<game::Settings>();
    // First press, in the hub: the sources present now become muted, the footsteps among them.
    settings.SwitchSoundMode();
    driver.Execute("enter freedom 1");
    // Fetched only after the level has been entered, because both fields are filled from objects
    // of the level scene.
    engine::SoundSource* wing = scripts.Get<game::FlyingSystem>().wingSoundAudioSource;
    engine::SoundSource* wind = scripts.Get<game::RandomWindSystem>().ambientSoundAudioSource;
    ASSERT_TRUE(wing && wind);
    EXPECT_FALSE(wing->mute);
    EXPECT_FALSE(wind->mute);

    // Each flag is reversed, not set to a common value. The footsteps, muted by the first press,
    // are heard again, while wing and wind, which had missed that press, become muted.
    settings.SwitchSoundMode();
    EXPECT_FALSE(scripts.Get<game::Controller>().characterSounds->mute);
    EXPECT_TRUE(wing->mute);
    EXPECT_TRUE(wind->mute);
    // A third press frees wing and wind again. By the same rule the footsteps go back to muted, so
    // the two groups stay opposite however often the switch is pressed.
    settings.SwitchSoundMode();
    EXPECT_FALSE(wing->mute);
    EXPECT_FALSE(wind->mute);
}

}  // namespace
