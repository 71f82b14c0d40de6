/*
 * Runs playtest scripts against a tiny made-up game and checks the answers, the error messages and
 * the input that a component sees. Commands go in through Run or Execute, the driver steps the
 * world, and the results come back by two routes: JSON lines in the output stream and one log line
 * per step from the Recorder. The log's length is also the game's reported state, which lets
 * scripts wait on it. The last tests cover options, the preference file and screenshots.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Driver.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Object.h"

namespace playtest {
namespace {

/// Writes down what the input looks like to a component, step by step.
struct InputLog {
    std::vector<std::string> lines;
};

// Adds exactly one line per step, an empty one when nothing happened, so the log's length equals
// the number of steps run and the position of a line tells its step.
class Recorder final : public engine::Component {
    ENGINE_COMPONENT(Recorder)
  public:
    explicit Recorder(InputLog* log) : log_(log) {}
    void Step() override {
        const auto& input = world().Service<engine::Input>();
        std::ostringstream line;
        if (input.pointerDown())
            line << "down " << input.pointerPosition().x << "," << input.pointerPosition().y;
        if (input.pointerUp()) line << "up";
        if (input.keyHeld(engine::Key::Back)) line << "back";
        // Only a move of finger 4 is logged, with its delta; the script that moves a finger
        // therefore has to use that id.
        if (const engine::Touch* t = input.FindTouch(4); t && t->phase == engine::TouchPhase::Moved)
            line << "moved " << t->delta.x << "," << t->delta.y;
        log_->lines.push_back(line.str());
    }

  private:
    InputLog* log_;
};

// The log and the flag belong to the test and are only pointed to here, so they must outlive the
// driver that owns this setup.
class SmallGame final : public GameSetup {
  public:
    SmallGame(InputLog* log, bool* installed) : log_(log), installed_(installed) {}
    void Install(engine::World& world, engine::Platform&, const Options&) override {
        *installed_ = true;
        engine::Object& canvas = world.Create("Canvas");
        engine::Object& panel = world.Create("Panel", &canvas);
        // Two objects called Button under different parents make the bare name ambiguous, while
        // Panel/Button still names just one.
        world.Create("Button", &panel).tag = "Pressable";
        world.Create("Hidden", &panel).SetActive(false);
        world.Create("Button", &world.Create("Other", &canvas));
        // Girl has no parent, so her world position and rotation equal the local values set here.
        engine::Object& girl = world.Create("Girl");
        girl.transform().SetLocalPosition({1, 2, 3.5f});
        girl.transform().SetLocalEuler({0, 90, 0});
        girl.transform().SetLocalScale({-1, 1, 1});
        girl.Add<Recorder>(log_);
    }
    Json State(engine::World&) override { return {{"logged", log_->lines.size()}}; }

  private:
    InputLog* log_;
    bool* installed_;
};

class DriverTest : public ::testing::Test {
  protected:
    // The output stream is attached before a command runs, so Answers sees the output from the
    // first query on.
    explicit DriverTest(Options options = {})
        : driver(options, std::make_unique<SmallGame>(&log, &installed)) {
        driver.SetOutput(out);
    }
    // Returns what RunScript returns: 0 when the whole script ran, 1 when a command failed. The
    // driver is kept between calls, so a second Run continues in the same world.
    int Run(const std::string& script) {
        std::istringstream in(script);
        return driver.RunScript(in, errors);
    }
    // Parses everything printed since the test began, so the answers of several Run calls add up
    // in order.
    std::vector<Json> Answers() const {
        std::vector<Json> answers;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) answers.push_back(Json::parse(line));
        return answers;
    }

    // The log, the flag and the streams are declared before the driver because members are
    // destroyed in reverse order: the driver goes first, while what it points to still exists.
    InputLog log;
    bool installed = false;
    std::ostringstream out, errors;
    Driver driver;
};

TEST_F(DriverTest, QueriesPrintOneLineEachAndTheFirstFailureStopsTheScriptWithItsLine) {
    EXPECT_EQ(Run("# a comment line\n"
                  "\n"
                  "step 2   # two steps\n"
                  "state\n"
                  "stepp 1\n"
                  "state\n"),
              1);
    const auto answers = Answers();
    // The first state answers; the second stands after the failing command and never runs.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]["step"], 2);
    EXPECT_EQ(answers[0]["logged"], 2);
    EXPECT_EQ(errors.str(), "line 5: unknown command 'stepp'\n");
}

TEST_F(DriverTest, BadArgumentsAreFailuresThatSayWhy) {
    const struct {
        const char* line;
        const char* says;
    } cases[] = {
        {"step two", "N must be a number"},
        {"wait -1", "must not be negative"},
        {"step -2", "step: N must not be negative"},
        {"key a 0", "key: STEPS must be at least 1"},
        {"touch 1 press 3 4", "down, move or up"},
        {"key space", "back, a or d"},
        {"show Nothing/Here", "no object 'Nothing/Here'"},
        {"tap Canvas/Panel", "not a widget"},
        {"until logged 999 0.1", "logged is still"},
        {"until nosuch 1", "no field 'nosuch'"},
        {"pref coins lots", "VALUE must be a number"},
    };
    // Execute throws the bare message, without the line number that a script run puts in front.
    // The cases share one driver, so each failure must leave it usable for the next.
    for (const auto& c : cases) {
        try {
            driver.Execute(c.line);
            ADD_FAILURE() << c.line << " did not fail";
        } catch (const CommandError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.line << ": " << e.what();
        }
    }
}

TEST_F(DriverTest, PreferencesAreSetBeforeLaunchAndKeepTheirKind) {
    EXPECT_EQ(Run("pref coins 3\npref volume 0.25\npref whole 2.0\npref coins\npref volume\npref whole\npref "
                  "none\n"),
              0);
    EXPECT_FALSE(installed);  // `pref` does not launch the game
    const auto answers = Answers();
    // Seven commands give four answers, since a pref with a value prints nothing.
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[0].dump(), R"({"value":3})");
    EXPECT_EQ(answers[1].dump(), R"({"value":0.25})");
    // Comparing the dumped text tells 2.0 from 2, which shows that a whole number written with a
    // decimal point stays a float.
    EXPECT_EQ(answers[2].dump(), R"({"value":2.0})");
    EXPECT_EQ(answers[3].dump(), R"({"value":null})");
    EXPECT_EQ(Run("step 1\n"), 0);
    EXPECT_TRUE(installed);
    EXPECT_EQ(driver.platform().preferences().GetInt("coins"), 3);
}

TEST_F(DriverTest, ShowAndTreeNameObjectsByTheirLastSegments) {
    ASSERT_EQ(Run("show Girl\nshow Panel/Button\ntree Canvas/Panel\n"), 0);
    const auto answers = Answers();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0].dump(),
              R"({"path":"Girl","name":"Girl","tag":"Untagged","active":true,"position":[1.0,2.0,3.5],)"
              R"("rotation":[0.0,90.0,0.0],"localPosition":[1.0,2.0,3.5],"scale":[-1.0,1.0,1.0]})");
    EXPECT_EQ(answers[1]["path"], "Canvas/Panel/Button");
    EXPECT_EQ(answers[1]["tag"], "Pressable");
    // The tree lists the named object itself, then its children, inactive ones included: Panel,
    // Button, Hidden.
    ASSERT_EQ(answers[2].size(), 3u);
    EXPECT_EQ(answers[2][0]["path"], "Canvas/Panel");
    EXPECT_EQ(answers[2][2]["path"], "Canvas/Panel/Hidden");
    EXPECT_EQ(answers[2][2]["active"], false);

    try {
        driver.Execute("show Button");
        ADD_FAILURE() << "an ambiguous name was accepted";
    } catch (const CommandError& e) {
        EXPECT_STREQ(e.what(), "'Button' names 2 objects: Canvas/Panel/Button, Canvas/Other/Button");
    }
    EXPECT_THROW(driver.Execute("show utton"), CommandError);  // whole segments only
}

TEST_F(DriverTest, InputGoesThroughTheRealTouchPathOneChangePerStep) {
    // tap and key run their own steps: two for the tap, four for a key held for three. touch only
    // sets up the change, so each one needs a step after it.
    ASSERT_EQ(Run("tap 100 200.5\n"
                  "key back 3\n"
                  "touch 4 down 10 10\nstep\ntouch 4 move 13 6\nstep\ntouch 4 up 13 6\nstep\n"),
              0);
    // Nine steps in all, 2 + 4 + 3. The move from 10,10 to 13,6 is logged as its delta, 3,-4.
    const std::vector<std::string> expected = {
        "down 100,200.5", "up",                      // tap: press, then release a step later
        "back",           "back",       "back", "",  // held three steps, released in the fourth
        "down 10,10",     "moved 3,-4", "up",
    };
    EXPECT_EQ(log.lines, expected);
}

TEST_F(DriverTest, TimePassesInWholeStepsAndUntilWaitsOnTheState) {
    ASSERT_EQ(Run("wait 1.5\nuntil logged 50\nstate\nuntil step 60 1\n"), 0);
    // The wait may take at most 50 steps, or the log would already be past 50 when until looks at
    // it.
    EXPECT_EQ(Answers().at(0)["step"], 50);
    EXPECT_EQ(driver.world().frame(), 60);
    EXPECT_EQ(driver.platform().Now().ToString(), "2025-06-10T12:00:02");
}

class DriverOptionsTest : public DriverTest {
  protected:
    // Static because it runs to supply the base class's argument, before the object is
    // constructed.
    static Options Custom() {
        Options o;
        o.width = 800;
        o.height = 600;
        // One second before the leap day, so a wait of one second has to carry through the minute,
        // hour and day.
        o.clock = *engine::DateTime::Parse("2024-02-28T23:59:59");
        o.platform = engine::RunningPlatform::IOS;
        o.offline = true;
        o.noVideo = true;
        return o;
    }
    DriverOptionsTest() : DriverTest(Custom()) {}
};

TEST_F(DriverOptionsTest, TheOptionsReachTheGameThroughItsPlatform) {
    engine::HeadlessPlatform& p = driver.platform();
    EXPECT_EQ(p.screenWidth(), 800);
    EXPECT_EQ(p.screenHeight(), 600);
    EXPECT_EQ(p.runningPlatform(), engine::RunningPlatform::IOS);
    EXPECT_FALSE(p.internetReachable());
    // Video is initialized first, so not being ready comes from the options and not from a skipped
    // setup.
    p.video().Initialize("game");
    EXPECT_FALSE(p.video().ready("rewarded"));
    driver.Execute("wait 1");
    EXPECT_EQ(p.Now().ToString(), "2024-02-29T00:00:00");
    EXPECT_EQ(&driver.world().Service<engine::Platform>(), &p);
}

TEST(DriverStore, AStoreFileKeepsWhatTheScriptSet) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folders.
    const auto folder =
        std::filesystem::temp_directory_path() / ("playtest-store-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    Options options;
    options.store = (folder / "saved.db").string();
    {
        // The inner scope destroys the driver before the store is opened again, so the value read
        // back comes from the file and not from a live driver.
        Driver driver(options);
        std::istringstream script("pref level 12\nstep 1\n");
        std::ostringstream errors;
        EXPECT_EQ(driver.RunScript(script, errors), 0) << errors.str();
    }
    EXPECT_EQ(engine::PreferenceStore(folder.string(), nullptr, "saved.db").GetInt("level"), 12);
    std::filesystem::remove_all(folder);
}

TEST_F(DriverTest, ShotDrawsOffscreenOrSaysWhyNot) {
    const auto file =
        std::filesystem::temp_directory_path() / ("playtest-shot-" + std::to_string(getpid())) / "a.png";
    // Drawing depends on the machine, so both outcomes pass: a file with its path reported, or a
    // failure that names the missing renderer or GL ES. The folder is not created here, so shot
    // has to make it.
    try {
        driver.Execute("shot " + file.string());
        EXPECT_TRUE(std::filesystem::exists(file));
        EXPECT_EQ(Answers().at(0)["file"], file.string());
    } catch (const CommandError& e) {
        const std::string why = e.what();
        EXPECT_TRUE(why.find("no scene renderer") != std::string::npos ||
                    why.find("GL ES") != std::string::npos)
            << why;
    }
    std::filesystem::remove_all(file.parent_path());
}

}  // namespace
}  // namespace playtest
