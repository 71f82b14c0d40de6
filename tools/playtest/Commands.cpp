// The engine's own script commands. Each is a short function; the table at the end names them.

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include <sys/resource.h>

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

bool IsNumber(const std::string& word) {
    char* end = nullptr;
    std::strtod(word.c_str(), &end);
    return !word.empty() && *end == '\0';
}

int StepsFor(double seconds) {
    return static_cast<int>(std::lround(seconds / engine::World::kStep));
}

template <class T>
struct Named {
    const char* name;
    T value;
};
constexpr Named<Kind> kTouchActions[] = {{"down", Kind::Down}, {"move", Kind::Move}, {"up", Kind::Up}};
constexpr Named<engine::Key> kKeys[] = {
    {"back", engine::Key::Back}, {"a", engine::Key::A}, {"d", engine::Key::D}};

template <class T, std::size_t N>
std::optional<T> Lookup(const Named<T> (&table)[N], const std::string& name) {
    for (const auto& row : table)
        if (name == row.name) return row.value;
    return std::nullopt;
}

void PushTouch(Driver& driver, Kind kind, int id, engine::Vec2 at) {
    driver.input().Push({kind, id, at, engine::Key::A});
}

// ---- time ----

void StepCommand(Driver& driver, const Command& c) {
    c.ExpectWords(0, 1, "step N");
    const int steps = c.words.empty() ? 1 : c.Integer(0, "N");
    if (steps < 0) throw CommandError("step: N must not be negative");
    driver.Step(steps);
}

void WaitCommand(Driver& driver, const Command& c) {
    c.ExpectWords(1, 1, "wait SECONDS");
    const double seconds = c.Number(0, "SECONDS");
    if (seconds < 0) throw CommandError("wait: SECONDS must not be negative");
    driver.Step(StepsFor(seconds));
}

// ---- raw input ----

engine::Vec2 Point(const Command& c, std::size_t first) {
    return {static_cast<float>(c.Number(first, "X")), static_cast<float>(c.Number(first + 1, "Y"))};
}

void TouchCommand(Driver& driver, const Command& c) {
    c.ExpectWords(4, 4, "touch ID down|move|up X Y");
    const int id = c.Integer(0, "ID");
    const std::string& action = c.words[1];
    const auto kind = Lookup(kTouchActions, action);
    if (!kind) throw CommandError("touch: the action is down, move or up, not '" + action + "'");
    PushTouch(driver, *kind, id, Point(c, 2));
}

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
    const int steps = c.words.size() > 1 ? c.Integer(1, "STEPS") : 1;
    if (steps < 1) throw CommandError("key: STEPS must be at least 1");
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
        switch (prefs.KindOf(key)) {
            case engine::PrefKind::None:
                driver.Print({{"value", nullptr}});
                break;
            case engine::PrefKind::Int:
                driver.Print({{"value", prefs.GetInt(key)}});
                break;
            case engine::PrefKind::Float:
                driver.Print(
                    {{"value", std::strtod(engine::FormatNumber(prefs.GetFloat(key)).c_str(), nullptr)}});
                break;
        }
        return;
    }
    const std::string& value = c.words[1];
    if (value.find('.') != std::string::npos) {
        prefs.SetFloat(key, static_cast<float>(c.Number(1, "VALUE")));
    } else {
        prefs.SetInt(key, c.Integer(1, "VALUE"));
    }
    prefs.Commit();
}

// ---- looking at objects ----

void ShowCommand(Driver& driver, const Command& c) {
    driver.Print(driver.Describe(driver.Find(c.rest)));
}

void TreeWalk(const Driver& driver, const engine::Object& object, Json& out) {
    out.push_back(driver.Describe(object));
    for (const engine::Object* child : object.children()) TreeWalk(driver, *child, out);
}

void TreeCommand(Driver& driver, const Command& c) {
    Json list = Json::array();
    TreeWalk(driver, driver.Find(c.rest), list);
    driver.Print(list);
}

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
    auto parsed = Json::parse(text, nullptr, false);
    return parsed.is_discarded() ? Json(text) : parsed;
}

void UntilCommand(Driver& driver, const Command& c) {
    c.ExpectWords(2, 3, "until FIELD VALUE [SECONDS]");
    const std::string& field = c.words[0];
    const Json expected = Expected(c.words[1]);
    const double seconds = c.words.size() > 2 ? c.Number(2, "SECONDS") : kDefaultUntilSeconds;
    const int limit = StepsFor(seconds);
    for (int step = 0;; ++step) {
        const Json state = State(driver);
        if (!state.contains(field)) throw CommandError("until: state has no field '" + field + "'");
        if (state[field] == expected) return;
        if (step >= limit)
            throw CommandError("until: " + field + " is still " + state[field].dump() + ", not " +
                               expected.dump() + ", after " + FormatSeconds(seconds) + " s");
        driver.Step();
    }
}

// ---- pictures and timings ----

void ShotCommand(Driver& driver, const Command& c) {
    if (c.rest.empty()) throw CommandError("usage: shot FILE");
    Offscreen& screen = driver.offscreen();
    screen.Draw();
    screen.WritePng(c.rest);
    driver.Print({{"file", c.rest}});
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

double Rounded(double ms) {
    return std::round(ms * 1000) / 1000;
}  // to the microsecond

struct Memory {
    double residentKiB = 0;
    double peakKiB = 0;
};

// This process's resident memory now and at its highest, from the kernel's own account (zero where there
// is none).
Memory OwnMemory() {
    Memory m;
    std::ifstream status("/proc/self/status");
    std::string key;
    double kib = 0;
    while (status >> key) {
        if (key == "VmRSS:" && status >> kib)
            m.residentKiB = kib;
        else if (key == "VmHWM:" && status >> kib)
            m.peakKiB = kib;
    }
    return m;
}

/// Processor time used so far by the whole process, on all its threads (the GL driver's too), or by the
/// calling thread alone.
double CpuMs(int who = RUSAGE_SELF) {
    rusage usage{};
    getrusage(who, &usage);
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

void BenchCommand(Driver& driver, const Command& c) {
    c.ExpectWords(1, 1, "bench STEPS");
    const int count = c.Integer(0, "STEPS");
    if (count < 1) throw CommandError("bench: STEPS must be at least 1");
    Offscreen& screen = driver.offscreen();
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    std::vector<double> stepMs, drawMs;
    // The first picture of new things sends them to the GPU: timed on its own, so that the frames after
    // it show the steady cost.
    const auto before = Clock::now();
    engine::gl::FrameStats last = screen.Draw();
    const double firstDrawMs = ms(Clock::now() - before);
    const double cpuBefore = CpuMs(), ownBefore = CpuMs(RUSAGE_THREAD);
    for (int i = 0; i < count; ++i) {
        const auto start = Clock::now();
        driver.Step();
        const auto stepped = Clock::now();
        last = screen.Draw();
        stepMs.push_back(ms(stepped - start));
        drawMs.push_back(ms(Clock::now() - stepped));
    }
    const double cpuMs = (CpuMs() - cpuBefore) / count;
    const double ownCpuMs = (CpuMs(RUSAGE_THREAD) - ownBefore) / count;
    const auto worst = std::max_element(stepMs.begin(), stepMs.end());
    const auto worstDraw = std::max_element(drawMs.begin(), drawMs.end());
    // Frames whose step and drawing together took longer than a sixtieth of a second: each is a picture
    // that a 60 Hz screen shows twice.
    int slowFrames = 0;
    for (int i = 0; i < count; ++i)
        slowFrames += stepMs[std::size_t(i)] + drawMs[std::size_t(i)] > 1000.0 / 60.0;
    Json answer = {
        {"stepMs", Rounded(Median(stepMs))},
        {"worstStepMs", Rounded(*worst)},
        // Which of the steps it was: a cost that comes back at the same step run after run is the game's.
        {"worstStepAt", worst - stepMs.begin()},
        {"drawMs", Rounded(Median(drawMs))},
        {"worstDrawMs", Rounded(*worstDraw)},
        {"worstDrawAt", worstDraw - drawMs.begin()},
        {"slowFrames", slowFrames},
        {"firstDrawMs", Rounded(firstDrawMs)},
        // The processor time a step and its frame take over all threads: on a busy machine it moves far
        // less than the wall-clock figures, so it is the one to compare two builds by.
        {"cpuMs", Rounded(cpuMs)},
        // The part of it on the game's own thread, which the driver's threads wait for: the work of
        // issuing the draws, which no number of cores shortens.
        {"mainCpuMs", Rounded(ownCpuMs)},
        {"drawCalls", last.drawCalls},
        {"triangles", last.triangles},
    };
    const Memory memory = OwnMemory();
    if (memory.residentKiB > 0) {
        answer["residentMiB"] = Rounded(memory.residentKiB / 1024.0);
        answer["peakResidentMiB"] = Rounded(memory.peakKiB / 1024.0);
    }
    driver.Print(answer);
}

// A step timed alone, kept out of line so that a cache simulator can be told to count inside it only
// (valgrind --tool=callgrind --cache-sim=yes --collect-atstart=no --toggle-collect='*::ColdStep(*'); a
// pattern without the parenthesis would match the command around it too, and count its first draw.
[[gnu::noinline]] double ColdStep(Driver& driver) {
    const auto start = std::chrono::steady_clock::now();
    driver.Step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Steps as bench does, but in place of each frame writes over more memory than the processor's caches hold,
// which is what a drawn frame does to the step's data. No pictures: a repeatable measure of the step with
// cold caches, fast enough to run under a cache simulator.
void ColdStepsCommand(Driver& driver, const Command& c) {
    c.ExpectWords(1, 1, "coldsteps STEPS");
    const int count = c.Integer(0, "STEPS");
    if (count < 1) throw CommandError("coldsteps: STEPS must be at least 1");
    driver.offscreen().Draw();  // the renderer's capture runs in the step once it has drawn
    constexpr std::size_t kFlushBytes = std::size_t{64} << 20;
    std::vector<unsigned char> flush(kFlushBytes);
    std::vector<double> stepMs;
    for (int i = 0; i < count; ++i) {
        for (std::size_t b = 0; b < flush.size(); b += 64) ++flush[b];
        stepMs.push_back(ColdStep(driver));
    }
    driver.Print(Json{{"stepMs", Rounded(Median(stepMs))},
                      {"worstStepMs", Rounded(*std::max_element(stepMs.begin(), stepMs.end()))}});
}

// Like bench, but waits for the GL after every part of the frame and prints each part's median time.
// The waits make the whole frame a little slower than bench reports.
void ProfileCommand(Driver& driver, const Command& c) {
    c.ExpectWords(1, 1, "profile STEPS");
    const int count = c.Integer(0, "STEPS");
    if (count < 1) throw CommandError("profile: STEPS must be at least 1");
    Offscreen& screen = driver.offscreen();
    std::array<std::vector<double>, engine::gl::kFramePassCount> parts;
    engine::gl::SetPassTiming(true);
    engine::gl::FrameStats last;
    for (int i = 0; i < count; ++i) {
        driver.Step();
        last = screen.Draw();
        for (std::size_t p = 0; p < parts.size(); ++p) parts[p].push_back(last.passMs[p]);
    }
    engine::gl::SetPassTiming(false);
    Json answer = Json::object();
    Json calls = Json::object();
    double sum = 0;
    for (std::size_t p = 0; p < parts.size(); ++p) {
        const double median = Median(parts[p]);
        const char* name = engine::gl::FramePassName(engine::gl::FramePass(p));
        answer[name] = Rounded(median);
        sum += median;
        if (last.passCalls[p] > 0) calls[name] = last.passCalls[p];
    }
    answer["sumMs"] = Rounded(sum);
    answer["calls"] = calls;  // the last frame's draw calls by part
    driver.Print(answer);
}

// How long the step that built each scene loaded during the run took.
void LoadsCommand(Driver& driver, const Command& c) {
    c.ExpectWords(0, 0, "loads");
    Json loads = Json::object();
    for (const auto& [scene, ms] : driver.sceneLoadMs()) loads[scene] = Rounded(ms);
    driver.Print({{"sceneLoadMs", loads}});
}

}  // namespace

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
    driver.AddCommand("bench", BenchCommand);
    driver.AddCommand("profile", ProfileCommand);
    driver.AddCommand("coldsteps", ColdStepsCommand);
    driver.AddCommand("loads", LoadsCommand);
    AddMonkeyCommand(driver);
}

}  // namespace playtest
