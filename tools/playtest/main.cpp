// build/playtest: runs the game headless from a script (standard input by default).

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

#include "Driver.h"
#include "HalvaneSetup.h"

namespace {

// Names other than the two mobile ones give Desktop. The IsMember check on --platform rejects
// unknown names during parsing, so the fallback here only ever stands for "desktop".
engine::RunningPlatform PlatformNamed(const std::string& name) {
    if (name == "android") return engine::RunningPlatform::Android;
    if (name == "ios") return engine::RunningPlatform::IOS;
    return engine::RunningPlatform::Desktop;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Runs the game without a window, as fast as it can, from a script of commands."};
    // These two stay text until parsing is over, so that a malformed value can be quoted back in
    // the error message.
    std::string size = "1366x768", clock = "2025-06-10T12:00:00", platform = "desktop", script;
    playtest::Options options;
    app.add_option("--size", size, "screen size in pixels, WIDTHxHEIGHT")->capture_default_str();
    app.add_option("--store", options.store, "preference file (default: in memory)");
    app.add_option("--edition", options.edition, "edition of the game")->capture_default_str();
    app.add_option("--seed", options.seed, "seed of the random numbers")->capture_default_str();
    app.add_option("--clock", clock, "local time at launch; advances with game time")->capture_default_str();
    app.add_option("--platform", platform, "the device the game believes it runs on")
        ->check(CLI::IsMember({"desktop", "android", "ios"}))
        ->capture_default_str();
    app.add_flag("--offline", options.offline, "the internet is not reachable");
    app.add_flag("--no-video", options.noVideo, "no video is ever ready");
    app.add_option("script", script, "script file (default: standard input)")->check(CLI::ExistingFile);
    // The macro returns from main by itself on --help or a bad option, so nothing below runs in
    // those cases.
    CLI11_PARSE(app, argc, argv);

    // Size and clock are checked before the driver exists: a malformed value ends the run with 2
    // and no game is started.
    const auto screen = playtest::ParseSize(size);
    if (!screen) {
        std::cerr << "--size: expected WIDTHxHEIGHT such as 1366x768, not '" << size << "'\n";
        return 2;
    }
    const auto launch = engine::DateTime::Parse(clock);
    if (!launch) {
        std::cerr << "--clock: expected a local time such as 2025-06-10T12:00:00, not '" << clock << "'\n";
        return 2;
    }
    options.width = screen->first;
    options.height = screen->second;
    options.clock = *launch;
    options.platform = PlatformNamed(platform);

    playtest::Driver driver(options, std::make_unique<playtest::HalvaneSetup>());
    // An empty path means no script was named, and commands then come from standard input. Either
    // way the result of RunScript becomes the exit code of the process.
    if (script.empty()) return driver.RunScript(std::cin, std::cerr);
    std::ifstream in(script);
    return driver.RunScript(in, std::cerr);
}
