/*
 * Runs a playtest script line by line against a world without a window. Execute splits a line into
 * a Command, looks up its handler and, unless the command opts out, launches the world before
 * calling it. The launch happens once, on first need, and the accessors trigger it too, so
 * handlers need not care about the order. Time passes only through Step, which also commits
 * preferences and feeds the offscreen picture. Errors travel as exceptions up to RunScript, which
 * reports the line and stops.
 */
#include "Driver.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "Offscreen.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/PreferenceStore.h"

namespace playtest {

namespace {

// The carriage return is in the set so that scripts with Windows line ends work. Text of blanks
// alone gives an empty string.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// No file name means preferences that live in memory only. Otherwise the path is split for the
// store: saves/a.prefs gives folder saves and file a.prefs, and a bare name goes to the current
// folder.
std::shared_ptr<engine::Preferences> OpenStore(const std::string& file) {
    if (file.empty()) return std::make_shared<engine::MemoryPreferences>();
    const std::filesystem::path path(file);
    const std::string folder = path.has_parent_path() ? path.parent_path().string() : ".";
    return std::make_shared<engine::PreferenceStore>(
        folder, [](const std::string& message) { std::cerr << message << "\n"; }, path.filename().string());
}

}  // namespace

// ---- command words ----

const std::string& Command::Word(std::size_t i, const char* what) const {
    if (i >= words.size()) throw CommandError(name + ": missing " + what);
    return words[i];
}

double Command::Number(std::size_t i, const char* what) const {
    const std::string& word = Word(i, what);
    std::size_t used = 0;
    double value = 0;
    try {
        value = std::stod(word, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // stod is content with a numeric start, so the length it used is compared with the whole word:
    // 12px uses 2 of 4 characters and is refused. A failed or overflowing conversion leaves 0 used
    // and ends here too.
    if (used != word.size()) throw CommandError(name + ": " + what + " must be a number, not '" + word + "'");
    return value;
}

int Command::Integer(std::size_t i, const char* what) const {
    const double value = Number(i, what);
    // The value must survive the trip to int and back: 3.0 passes, 2.5 comes back as 2 and is
    // refused.
    if (value != static_cast<double>(static_cast<int>(value)))
        throw CommandError(name + ": " + what + " must be a whole number, not '" + words[i] + "'");
    return static_cast<int>(value);
}

int Command::Count(std::size_t i, const char* what, int least) const {
    const int value = Integer(i, what);
    if (value >= least) return value;
    if (least == 0) throw CommandError(name + ": " + what + " must not be negative");
    throw CommandError(name + ": " + what + " must be at least " + std::to_string(least));
}

void Command::ExpectWords(std::size_t least, std::size_t most, const char* usage) const {
    if (words.size() < least || words.size() > most) throw CommandError("usage: " + std::string(usage));
}

// ---- the driver ----

Driver::Driver(Options options, std::unique_ptr<GameSetup> game)
    : options_(std::move(options)),
      game_(std::move(game)),
      preferences_(OpenStore(options_.store)),
      out_(&std::cout) {
    // Engine commands go in first, so a game that registers the same name replaces the engine's
    // version.
    AddEngineCommands(*this);
    if (game_) game_->AddCommands(*this);
}

Driver::~Driver() = default;

void Driver::AddCommand(const std::string& name, Handler handler, bool launches) {
    commands_[name] = {std::move(handler), launches};
}

void Driver::Launch() {
    if (world_) return;
    world_ = std::make_unique<engine::World>();
    input_ = &world_->AddService<engine::Input>(*world_);
    engine::HeadlessOptions headless;
    headless.screenWidth = options_.width;
    headless.screenHeight = options_.height;
    headless.launchTime = options_.clock;
    headless.seed = options_.seed;
    headless.runningPlatform = options_.platform;
    headless.internetReachable = !options_.offline;
    headless.videoAvailable = !options_.noVideo;
    auto platform = std::make_unique<engine::HeadlessPlatform>(*world_, headless, preferences_);
    // The pointer is taken before the world receives ownership in the next line; it is valid as
    // long as the world is.
    platform_ = platform.get();
    world_->AdoptService<engine::Platform>(std::move(platform));
    // Stands where a game is absent: the engine commands then drive an empty world.
    if (game_) game_->Install(*world_, *platform_, options_);
}

engine::World& Driver::world() {
    Launch();
    return *world_;
}

engine::Input& Driver::input() {
    Launch();
    return *input_;
}

engine::HeadlessPlatform& Driver::platform() {
    Launch();
    return *platform_;
}

void Driver::Step(int count) {
    Launch();
    using Clock = std::chrono::steady_clock;
    for (int i = 0; i < count; ++i) {
        const std::size_t scenesBefore = world_->loadedScenes().size();
        const auto start = Clock::now();
        world_->Step();
        const auto& scenes = world_->loadedScenes();
        // Entries past the old size are the scenes this step loaded. Each is charged with the time
        // since the step began, so two scenes loaded in one step both get about the whole step.
        // The clock is read before the commit and the capture, which stay out of the figure.
        for (std::size_t s = scenesBefore; s < scenes.size(); ++s)
            sceneLoadMs_.emplace(scenes[s],
                                 std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        preferences_->Commit();
        // Runs that never ask for the offscreen picture skip this work.
        if (offscreen_) offscreen_->CaptureStep();
    }
}

// One answer is one line, flushed at once so that a program reading the pipe need not wait.
// Invalid UTF-8 is replaced instead of making dump throw.
void Driver::Print(const Json& answer) {
    *out_ << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << "\n";
    out_->flush();
}

Offscreen& Driver::offscreen() {
    if (!offscreen_) offscreen_ = std::make_unique<Offscreen>(world(), options_.width, options_.height);
    return *offscreen_;
}

// ---- running lines ----

void Driver::Execute(const std::string& text, int lineNumber) {
    // A hash starts a comment wherever it stands, so no argument can contain one.
    std::string line = text.substr(0, text.find('#'));
    line = Trim(line);
    if (line.empty()) return;

    Command command;
    command.line = lineNumber;
    const auto nameEnd = line.find_first_of(" \t");
    command.name = line.substr(0, nameEnd);
    // Handlers get the arguments twice: rest keeps inner spaces for names and files, words is
    // split at whitespace.
    command.rest = nameEnd == std::string::npos ? std::string() : Trim(line.substr(nameEnd));
    std::istringstream words(command.rest);
    for (std::string word; words >> word;) command.words.push_back(word);

    const auto found = commands_.find(command.name);
    // Checked before the launch, so a mistyped name does not start the world.
    if (found == commands_.end()) throw CommandError("unknown command '" + command.name + "'");
    const auto& [handler, launches] = found->second;
    if (launches) Launch();
    handler(*this, command);
}

int Driver::RunScript(std::istream& script, std::ostream& errors) {
    int lineNumber = 0;
    for (std::string line; std::getline(script, line);) {
        ++lineNumber;
        try {
            Execute(line, lineNumber);
        } catch (const std::exception& e) {
            // Flushing first puts the answers given so far ahead of the error.
            out_->flush();
            errors << "line " << lineNumber << ": " << e.what() << "\n";
            return 1;
        }
    }
    return 0;
}

int StepsFor(double seconds) {
    // Rounds to the nearest step; truncation would lose one whenever the division lands just under
    // a whole number.
    return static_cast<int>(std::lround(seconds / engine::World::kStep));
}

std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
    int width = 0, height = 0;
    char by = 0, extra = 0;
    std::istringstream in(text);
    // Reading one more character must fail, which refuses 1280x720p. Blanks are skipped by the
    // stream, so 1280 x 720 passes.
    if (!(in >> width >> by >> height) || by != 'x' || (in >> extra) || width <= 0 || height <= 0)
        return std::nullopt;
    return std::pair{width, height};
}

}  // namespace playtest
