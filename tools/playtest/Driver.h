#pragma once
/// Runs the game headless from a script: one command a line, queries answered as one line of JSON.
///
/// The driver owns a world with the real input path and a headless platform set up from the options.
/// The game launches at the first command that is not `pref`. Commands are rows of a table (name to
/// handler), so a game adds its own with `AddCommand`. A failing command throws `CommandError`;
/// `RunScript` reports it with its line number and stops.

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameSetup.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Input.h"

namespace playtest {

struct Options {
    int width = 1366;
    int height = 768;
    std::string store;  // a preference file; empty: in memory
    int edition = 1;
    std::uint64_t seed = 1;
    engine::DateTime clock{2025, 6, 10, 12, 0, 0};
    engine::RunningPlatform platform = engine::RunningPlatform::Desktop;
    bool offline = false;
    bool noVideo = false;
};

class CommandError : public std::runtime_error {
  public:
    explicit CommandError(const std::string& why) : std::runtime_error(why) {}
};

/// One script line, split.
struct Command {
    std::string name;
    std::vector<std::string> words;  // after the name
    std::string rest;                // everything after the name, as written (an OBJECT)
    int line = 0;

    const std::string& Word(std::size_t i, const char* what) const;
    double Number(std::size_t i, const char* what) const;
    int Integer(std::size_t i, const char* what) const;
    /// A whole number of at least `least`: how many steps, runs or the like.
    int Count(std::size_t i, const char* what, int least) const;
    void ExpectWords(std::size_t least, std::size_t most, const char* usage) const;
};

class Offscreen;

class Driver {
  public:
    using Handler = std::function<void(Driver&, const Command&)>;
    /// Adds fields to what `show` and `tree` print for an object (widgets add text and opacity).
    using Describer = std::function<void(const engine::Object&, Json&)>;
    /// Where `tap OBJECT` presses: the object's widget centre in screen pixels, if it has one.
    using Locator = std::function<std::optional<engine::Vec2>(const engine::Object&)>;

    explicit Driver(Options options, std::unique_ptr<GameSetup> game = nullptr);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// `launches`: the game must be running before the command runs (all but `pref`).
    void AddCommand(const std::string& name, Handler handler, bool launches = true);
    void AddDescriber(Describer describer) { describers_.push_back(std::move(describer)); }
    void SetLocator(Locator locator) { locator_ = std::move(locator); }

    /// Runs one line (comments and blank lines do nothing); throws `CommandError` when it fails.
    void Execute(const std::string& text, int lineNumber = 0);
    /// Runs every line; returns 0, or 1 after reporting the first failure on `errors`.
    int RunScript(std::istream& script, std::ostream& errors);
    /// Where queries print (standard output unless redirected).
    void SetOutput(std::ostream& out) { out_ = &out; }

    // ---- for command handlers ----
    void Launch();
    engine::World& world();
    engine::Input& input();
    engine::HeadlessPlatform& platform();
    engine::Preferences& preferences() { return *preferences_; }
    const Options& options() const { return options_; }
    GameSetup* game() const { return game_.get(); }
    /// Runs `count` steps as the game's loop does: step, commit the preferences, capture for drawing.
    void Step(int count = 1);
    void Print(const Json& answer);
    /// The object a script names: a full path, or its last segments where they name one object.
    engine::Object& Find(const std::string& text);
    Json Describe(const engine::Object& object) const;
    std::optional<engine::Vec2> Locate(const engine::Object& object) const;
    /// Offscreen GL drawing, set up at first use. Throws `CommandError` where none can be had.
    Offscreen& offscreen();
    /// How long the step that first built each scene loaded in a step took, in milliseconds.
    const std::map<std::string, double>& sceneLoadMs() const { return sceneLoadMs_; }

  private:
    Options options_;
    std::unique_ptr<GameSetup> game_;
    std::shared_ptr<engine::Preferences> preferences_;
    std::unique_ptr<engine::World> world_;
    engine::HeadlessPlatform* platform_ = nullptr;
    engine::Input* input_ = nullptr;
    std::unique_ptr<Offscreen> offscreen_;
    std::map<std::string, double> sceneLoadMs_;
    std::map<std::string, std::pair<Handler, bool>> commands_;
    std::vector<Describer> describers_;
    Locator locator_;
    std::ostream* out_;
};

/// The engine's own commands: time, raw input, preferences, looking at objects, pictures, timings.
void AddEngineCommands(Driver& driver);
/// `bench`, `profile`, `coldsteps` and `loads`: what a step and its frame cost.
void AddTimingCommands(Driver& driver);
/// `monkey STEPS`: seeded random taps (mostly on live widgets), drags, pinches and back keys, failing at
/// the first pose or `state` field that is not a number.
void AddMonkeyCommand(Driver& driver);

/// The `T` on the object at `path` ("Scripts"), or none while the object or its `T` is missing.
template <class T>
T* FindComponent(engine::World& world, const char* path) {
    engine::Object* o = world.TryFind(path);
    return o ? o->TryGet<T>() : nullptr;
}

/// The whole number of steps nearest to `seconds`.
int StepsFor(double seconds);

/// Parses "1366x768".
std::optional<std::pair<int, int>> ParseSize(const std::string& text);

}  // namespace playtest
