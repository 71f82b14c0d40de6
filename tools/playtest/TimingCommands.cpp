// The engine's timing commands: a frame's step and drawing, the step with cold caches, the drawing by
// part, and the scenes' loads.

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <string>

#include <sys/resource.h>

#include "Driver.h"
#include "Offscreen.h"
#include "Timing.h"

namespace playtest {

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

double Rounded(double ms) {
    return std::round(ms * 1000) / 1000;
}

namespace {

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
    const int count = c.Count(0, "STEPS", 1);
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
    const int count = c.Count(0, "STEPS", 1);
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
    const int count = c.Count(0, "STEPS", 1);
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

// Times each part of a step, and each component's own step by its type, as the world tells of them.
class PartClock final : public engine::StepWatch {
  public:
    using Clock = std::chrono::steady_clock;

    void Begin() {
        parts_.fill(0);
        byType_.clear();
        last_ = Clock::now();
    }
    void PartEnded(engine::StepPart part) override { parts_[std::size_t(part)] += Lap(); }
    // A component's time runs from the one before it (or the start of the walk), so the walk's own time
    // between them goes with the next one.
    void ComponentStepped(const engine::Component& component) override {
        const double us = Lap();
        byType_[component.typeName()] += us;
        parts_[std::size_t(engine::StepPart::Components)] += us;
    }
    const std::array<double, engine::kStepParts>& parts() const { return parts_; }
    const std::map<std::string, double>& byType() const { return byType_; }

  private:
    double Lap() {
        const auto now = Clock::now();
        const double us = std::chrono::duration<double, std::micro>(now - last_).count();
        last_ = now;
        return us;
    }
    std::array<double, engine::kStepParts> parts_{};
    std::map<std::string, double> byType_;
    Clock::time_point last_;
};

// Steps and draws as bench does, and splits the step's median time (in microseconds) by part: the world's
// parts, then what the tool does after it (the store's commit and the renderer's capture of the step).
// The components' part is split by type too, the costliest first.
void StepSplitCommand(Driver& driver, const Command& c) {
    c.ExpectWords(1, 1, "stepsplit STEPS");
    const int count = c.Count(0, "STEPS", 1);
    Offscreen& screen = driver.offscreen();
    constexpr const char* kPartNames[engine::kStepParts] = {"input",  "sceneLoads",  "beforeStarts",
                                                            "starts", "components",  "calls",
                                                            "late",   "destruction", "endOfStep"};
    PartClock clock;
    // Taken away however the command ends: a step that fails must not leave the world a dead watch.
    struct Watching {
        engine::World& world;
        ~Watching() { world.SetStepWatch(nullptr); }
    } watching{driver.world()};
    std::array<std::vector<double>, engine::kStepParts + 1> parts;
    std::map<std::string, std::vector<double>> types;
    std::vector<double> totals;
    screen.Draw();
    driver.world().SetStepWatch(&clock);
    for (int i = 0; i < count; ++i) {
        clock.Begin();
        const auto start = PartClock::Clock::now();
        driver.Step();
        const double total =
            std::chrono::duration<double, std::micro>(PartClock::Clock::now() - start).count();
        double world = 0;
        for (int p = 0; p < engine::kStepParts; ++p) {
            parts[std::size_t(p)].push_back(clock.parts()[std::size_t(p)]);
            world += clock.parts()[std::size_t(p)];
        }
        parts[engine::kStepParts].push_back(total - world);
        totals.push_back(total);
        for (const auto& [type, us] : clock.byType()) {
            std::vector<double>& v = types[type];
            v.resize(std::size_t(i), 0.0);  // steps it was not in took nothing of it
            v.push_back(us);
        }
        screen.Draw();
    }
    const auto micro = [](double us) { return std::round(us * 100) / 100; };
    Json split = Json::object();
    for (int p = 0; p < engine::kStepParts; ++p) split[kPartNames[p]] = micro(Median(parts[std::size_t(p)]));
    split["afterWorld"] = micro(Median(parts[engine::kStepParts]));
    std::vector<std::pair<double, std::string>> costs;
    for (auto& [type, v] : types) {
        v.resize(std::size_t(count), 0.0);
        costs.emplace_back(Median(v), type);
    }
    std::sort(costs.begin(), costs.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    Json byType = Json::array();
    for (const auto& [us, type] : costs) byType.push_back(Json::array({type, micro(us)}));
    driver.Print(Json{{"stepUs", micro(Median(totals))}, {"parts", split}, {"componentsByType", byType}});
}

// How long the step that built each scene loaded during the run took.
void LoadsCommand(Driver& driver, const Command& c) {
    c.ExpectWords(0, 0, "loads");
    Json loads = Json::object();
    for (const auto& [scene, ms] : driver.sceneLoadMs()) loads[scene] = Rounded(ms);
    driver.Print({{"sceneLoadMs", loads}});
}

}  // namespace

void AddTimingCommands(Driver& driver) {
    driver.AddCommand("bench", BenchCommand);
    driver.AddCommand("profile", ProfileCommand);
    driver.AddCommand("coldsteps", ColdStepsCommand);
    driver.AddCommand("stepsplit", StepSplitCommand);
    driver.AddCommand("loads", LoadsCommand);
}

}  // namespace playtest
