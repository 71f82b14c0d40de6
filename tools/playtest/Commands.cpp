// The engine's own script commands (the timings are in TimingCommands.cpp). Each is a short function;
// the table at the end names them.

#include <cstdlib>

#include "Driver.h"
#include "Offscreen.h"
#include "engine/scene/Object.h"

namespace playtest {

namespace {

using engine::InputEvent;
using Kind = InputEvent::Kind;

constexpr int kTapFinger = 0;  // the finger `tap` uses
constexpr double kDefaultUntilSeconds = 60;

std::string FormatSeconds(double seconds) {
    return engine::FormatNumber(static_cast<float>(seconds));
}

// True only if the whole word reads as a number, so 12px fails. An empty word needs its own test:
// strtod would stop at once on the closing null and look successful.
bool IsNumber(const std::string& word) {
    char* end = nullptr;
    std::strtod(word.c_str(), &end);
    return !word.empty() && *end == '\0';
}

template <class T>
struct Named {
    const char* name;
    T value;
};
constexpr Named<Kind> kTouchActions[] = {{"down", Kind::Down}, {"move", Kind::Move}, {"up", Kind::Up}};
constexpr Named<engine::Key> kKeys[] = {
    {"back", engine::Key::Back}, {"a", engine::Key::A}, {"d", engine::Key::D}};

// The table's size is deduced from the array, so a new row needs no other change. An unknown name
// gives nullopt, which leaves each command to word its own error.
template <class T, std::size_t N>
std::optional<T> Lookup(const Named<T> (&table)[N], const std::string& name) {
    for (const auto& row : table)
        if (name == row.name) return row.value;
    return std::nullopt;
}

// Touches and keys share one event type; Key::A merely fills the key field here.
void PushTouch(Driver& driver, Kind kind, int id, engine::Vec2 at) {
    driver.input().Push({kind, id, at, engine::Key::A});
}

// ---- time ----

void StepCommand(Driver& driver, const Command& c) {
    c.ExpectWords(0, 1, "step N");
    // A bare step means one step, while an explicit 0 is accepted and advances nothing.
    const int steps = c.words.empty() ? 1 : c.Count(0, "N", 0);
    driver.Step(steps);
}

void WaitCommand(Driver& driver, const Command& c) {
    c.ExpectWords(1, 1, "wait SECONDS");
    const double seconds = c.Number(0, "SECONDS");
    if (seconds < 0) throw CommandError("wait: SECONDS must not be negative");
    // The time is rounded to whole steps, so a wait shorter than half a step advances nothing.
    driver.Step(StepsFor(seconds));
}

// ---- raw input ----

engine::Vec2 Point(const Command& c, std::size_t first) {
    return {static_cast<float>(c.Number(first, "X")), static_cast<float>(c.Number(first + 1, "Y"))};
}

// Pushes the event without stepping, so a script can move several fingers before the next step,
// and must step itself for the world to advance.
void TouchCommand(Driver& driver, const Command& c) {
    c.ExpectWords(4, 4, "touch ID down|move|up X Y");
    const int id = c.Integer(0, "ID");
    const std::string& action = c.words[1];
    const auto kind = Lookup(kTouchActions, action);
    if (!kind) throw CommandError("touch: the action is down, move or up, not '" + action + "'");
    PushTouch(driver, *kind, id, Point(c, 2));
}

// Exactly two numeric words are a point; anything else is an object's name, taken from the unsplit
// rest so that it may contain spaces. So tap 100 200 is a point and tap Main Menu looks for an
// object.
void TapCommand(Driver& driver, const Command& c) {
    engine::Vec2 at;
    if (c.words.size() == 2 && IsNumber(c.words[0]) && IsNumber(c.words[1])) {
        at = Point(c, 0);
    } else {
        engine::Object& object = driver.Find(c.rest);
        const auto centre = driver.Locate(object);
        if (!centre) throw CommandError("tap: '" + object.path() + "' is not a widget on the screen");
        at = *centre;
    }
    // Press and release fall in separate steps, so there is one full step with the finger down.
    PushTouch(driver, Kind::Down, kTapFinger, at);
    driver.Step();
    PushTouch(driver, Kind::Up, kTapFinger, at);
    driver.Step();
}

void KeyCommand(Driver& driver, const Command& c) {
    c.ExpectWords(1, 2, "key back|a|d [STEPS]");
    const std::string& name = c.words[0];
    const auto key = Lookup(kKeys, name);
    if (!key) throw CommandError("key: the key is back, a or d, not '" + name + "'");
    // At least one step must separate press and release. With key d 30, the key is held for 30
    // steps and one more step follows the release.
    const int steps = c.words.size() > 1 ? c.Count(1, "STEPS", 1) : 1;
    driver.input().Push({Kind::KeyDown, 0, engine::Vec2{0}, *key});
    driver.Step(steps);
    driver.input().Push({Kind::KeyUp, 0, engine::Vec2{0}, *key});
    driver.Step();
}

// ---- preferences ----

void PrefCommand(Driver& driver, const Command& c) {
    c.ExpectWords(1, 2, "pref KEY [VALUE]");
    const std::string& key = c.words[0];
    engine::Preferences& prefs = driver.preferences();
    if (c.words.size() == 1) {
        // The stored kind picks the getter; a key with no value prints null rather than a default.
        switch (prefs.KindOf(key)) {
            case engine::PrefKind::None:
                driver.Print({{"value", nullptr}});
                break;
            case engine::PrefKind::Int:
                driver.Print({{"value", prefs.GetInt(key)}});
                break;
            case engine::PrefKind::Float:
                // Going through the shortest text keeps a stored 0.1f printing as 0.1 and not as
                // the longer digits of its double.
                driver.Print(
                    {{"value", std::strtod(engine::FormatNumber(prefs.GetFloat(key)).c_str(), nullptr)}});
                break;
        }
        return;
    }
    const std::string& value = c.words[1];
    // The dot alone decides the stored kind: 1.0 is saved as a float and 1 as an int. Code that
    // reads the key as a float therefore needs the dot in the script.
    if (value.find('.') != std::string::npos) {
        prefs.SetFloat(key, static_cast<float>(c.Number(1, "VALUE")));
    } else {
        prefs.SetInt(key, c.Integer(1, "VALUE"));
    }
    // Committed here because no step need follow, and the commit in Driver::Step would then never
    // come.
    prefs.Commit();
}

// ---- looking at objects ----

void ShowCommand(Driver& driver, const Command& c) {
    driver.Print(driver.Describe(driver.Find(c.rest)));
}

// Writes a flat list, each parent before its children; the nesting shows only in the paths.
void TreeWalk(const Driver& driver, const engine::Object& object, Json& out) {
    out.push_back(driver.Describe(object));
    for (const engine::Object* child : object.children()) TreeWalk(driver, *child, out);
}

void TreeCommand(Driver& driver, const Command& c) {
    Json list = Json::array();
    TreeWalk(driver, driver.Find(c.rest), list);
    driver.Print(list);
}

// Without a game the answer holds the step alone. The step is set last, so it replaces a field of
// that name from the game.
Json State(Driver& driver) {
    Json state = driver.game() ? driver.game()->State(driver.world()) : Json::object();
    state["step"] = driver.world().frame();
    return state;
}

void StateCommand(Driver& driver, const Command& c) {
    c.ExpectWords(0, 0, "state");
    driver.Print(State(driver));
}

/// The game's flow fields, as `monkey ... trace` prints them.
void FlowCommand(Driver& driver, const Command& c) {
    c.ExpectWords(0, 0, "flow");
    Json flow{{"step", driver.world().frame()}};
    if (driver.game()) flow.update(driver.game()->Trace(driver.world()));
    driver.Print(flow);
}

// The value as JSON where it reads as such (numbers, true, null, "quoted"), else as a plain word.
Json Expected(const std::string& text) {
    // With exceptions turned off, a failed parse comes back as discarded: true becomes a boolean,
    // 42 a number, and a bare word such as hub stays text. To compare with the text 42, the script
    // must write it in quotes.
    auto parsed = Json::parse(text, nullptr, false);
    return parsed.is_discarded() ? Json(text) : parsed;
}

void UntilCommand(Driver& driver, const Command& c) {
    c.ExpectWords(2, 3, "until FIELD VALUE [SECONDS]");
    const std::string& field = c.words[0];
    const Json expected = Expected(c.words[1]);
    const double seconds = c.words.size() > 2 ? c.Number(2, "SECONDS") : kDefaultUntilSeconds;
    const int limit = StepsFor(seconds);
    // The state is checked before the first step, so a condition that already holds costs no time.
    // A limit of 3 means at most three steps and four checks.
    for (int step = 0;; ++step) {
        const Json state = State(driver);
        // A misspelt field fails at once instead of running out the time. The test also has to
        // precede the lookups below, as indexing a const Json needs an existing key.
        if (!state.contains(field)) throw CommandError("until: state has no field '" + field + "'");
        if (state[field] == expected) return;
        if (step >= limit)
            throw CommandError("until: " + field + " is still " + state[field].dump() + ", not " +
                               expected.dump() + ", after " + FormatSeconds(seconds) + " s");
        driver.Step();
    }
}

// ---- pictures ----

void ShotCommand(Driver& driver, const Command& c) {
    // The file name is the whole rest of the line, so it may contain spaces.
    if (c.rest.empty()) throw CommandError("usage: shot FILE");
    Offscreen& screen = driver.offscreen();
    screen.Draw();
    screen.WritePng(c.rest);
    driver.Print({{"file", c.rest}});
}

}  // namespace

// Only pref is registered to run without launching the world, so a script can set preferences
// before the game is installed and starts to read them. AddCommand replaces an entry of the same
// name, so names must differ.
void AddEngineCommands(Driver& driver) {
    constexpr bool kBeforeLaunch = false;
    driver.AddCommand("step", StepCommand);
    driver.AddCommand("wait", WaitCommand);
    driver.AddCommand("touch", TouchCommand);
    driver.AddCommand("tap", TapCommand);
    driver.AddCommand("key", KeyCommand);
    driver.AddCommand("pref", PrefCommand, kBeforeLaunch);
    driver.AddCommand("show", ShowCommand);
    driver.AddCommand("tree", TreeCommand);
    driver.AddCommand("state", StateCommand);
    driver.AddCommand("flow", FlowCommand);
    driver.AddCommand("until", UntilCommand);
    driver.AddCommand("shot", ShotCommand);
    AddTimingCommands(driver);
    AddMonkeyCommand(driver);
}

}  // namespace playtest
