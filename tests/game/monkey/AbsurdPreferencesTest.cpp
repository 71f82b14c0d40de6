// A store that holds nonsense in every key the game reads (a language 99, a level -1, a bar that is not a
// number, huge numbers, values of the wrong kind, text) neither crashes the game nor leaks into play: the
// game starts, reads values that make sense, and can be played on from the hub.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "Driver.h"
#include "HalvaneSetup.h"
#include "engine/platform/PreferenceStore.h"
#include "game/core/Attributes.h"
#include "game/ui/LanguageTexts.h"

namespace {

/// Every key the game reads, integer ones and real ones.
std::vector<std::string> IntegerKeys() {
    std::vector<std::string> keys = {"LanguageId",
                                     "FirstTimePlay",
                                     "CharacterLevel",
                                     "ZevoraDuVuzovoroState",
                                     "MirrorOfFreedomState",
                                     "VaveroRoZavizadedovozTutorialProgressId",
                                     "ZevoraDuVuzovoroTutorialProgressId",
                                     "MirrorOfFreedomTutorialProgressId",
                                     "PreviousDay",
                                     "PreviousHour",
                                     "PreviousMinute",
                                     "PreviousSecond",
                                     "PreviousMonth",
                                     "MysteriousProtectionSkillState",
                                     "MysteriousProtectionItemState",
                                     "EnergyTransformSkillState",
                                     "EnergyTransformItemState",
                                     "NegativeEnergyImmunitySkillState",
                                     "NegativeEnergyImmunityItemState",
                                     "WingsOfPeaceState",
                                     "WingsOfAgilityState",
                                     "WingsOfPowerfulnessState",
                                     "WingsOfEternalityState",
                                     "WingsOfDivinityState"};
    for (int level = 1; level <= 30; ++level) {
        keys.push_back("IntrospectionLevel" + std::to_string(level));
        keys.push_back("IntrospectionLevel" + std::to_string(level) + "Record");
        keys.push_back("IllusionLevel" + std::to_string(level));
        keys.push_back("IllusionLevel" + std::to_string(level) + "Record");
    }
    for (int level = 1; level <= 10; ++level) keys.push_back("FreedomLevel" + std::to_string(level));
    for (int day = 1; day <= 31; ++day) keys.push_back("Day" + std::to_string(day));
    return keys;
}
const std::vector<std::string> kRealKeys = {"CharacterEnergyBarValue", "CharacterRunningSpeed",
                                            "VaveroRoZavizadedovozProgress", "ZevoraDuVuzovoroProgress",
                                            "MirrorOfFreedomProgress"};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();

/// One kind of nonsense, written into every key. A real value on an integer key, or the reverse, is a
/// value of the wrong kind.
struct Nonsense {
    const char* name;
    bool integerAsReal;  // integer keys get `real` (and real keys get `integer`)
    int integer;
    float real;
    std::vector<std::pair<const char*, int>> besides = {};  // keys written afterwards, as integers
};

const Nonsense kNonsense[] = {
    {"NinetyNine", false, 99, 99.0f},
    {"MinusOne", false, -1, -1.0f},
    {"Huge", false, kMost, 3e38f},
    {"Lowest", false, kLeast, -3e38f},
    {"NotANumber", true, 7, kNaN},
    {"Infinite", false, 100000, kInfinity},
    {"WrongKind", true, 3, 2.5f},
    // Today's date (the driver's clock says the 10th) with a time of day far off: the offline time is
    // worked out from it.
    {"HugeTimeToday", false, kMost, 3e38f, {{"PreviousDay", 10}, {"FirstTimePlay", 0}}},
    {"LowestTimeToday", false, kLeast, -3e38f, {{"PreviousDay", 10}, {"FirstTimePlay", 0}}},
};

void PrintTo(const Nonsense& n, std::ostream* out) {
    *out << n.name;
}

void ExpectSane(const game::Attributes& a) {
    EXPECT_GE(a.characterLevel, 1);
    EXPECT_TRUE(std::isfinite(a.characterEnergyBarValue) && a.characterEnergyBarValue >= 0 &&
                a.characterEnergyBarValue < a.characterLevelUpEnergy)
        << a.characterEnergyBarValue;
    EXPECT_TRUE(std::isfinite(a.characterRunningSpeed) && a.characterRunningSpeed > 0)
        << a.characterRunningSpeed;
    EXPECT_NE(game::TextsFor(a.languageId), nullptr) << "language " << a.languageId;
    for (float progress :
         {a.vaveroRoZavizadedovozProgress, a.zevoraDuVuzovoroProgress, a.mirrorOfFreedomProgress})
        EXPECT_TRUE(std::isfinite(progress) && progress >= 0 && progress <= 100) << progress;
    for (int state : {a.zevoraDuVuzovoroState, a.mirrorOfFreedomState})
        EXPECT_TRUE(state == 0 || state == 1) << state;
}

/// Starts the game on the store, plays the hub a while and finds the way back to walking.
void PlayOn(playtest::Driver& driver) {
    std::ostringstream out;
    driver.SetOutput(out);
    try {
        for (const char* line : {"hub", "wait 3", "monkey 300", "recover 120"}) driver.Execute(line);
    } catch (const playtest::CommandError& e) {
        FAIL() << e.what();
    }
    ExpectSane(driver.world().Find("Scripts").Get<game::Attributes>());
}

class AbsurdStore : public ::testing::TestWithParam<Nonsense> {};

TEST_P(AbsurdStore, StartsAndReadsSaneValues) {
    const Nonsense& n = GetParam();
    playtest::Driver driver(playtest::Options{}, std::make_unique<playtest::HalvaneSetup>());
    engine::Preferences& store = driver.preferences();
    for (const std::string& key : IntegerKeys())
        n.integerAsReal ? store.SetFloat(key, n.real) : store.SetInt(key, n.integer);
    for (const std::string& key : kRealKeys)
        n.integerAsReal ? store.SetInt(key, n.integer) : store.SetFloat(key, n.real);
    // The first play is over in most of these stores; keep one where it is not.
    if (!n.integerAsReal && n.integer != -1) store.SetInt("FirstTimePlay", 0);
    for (const auto& [key, value] : n.besides) store.SetInt(key, value);
    PlayOn(driver);
}

INSTANTIATE_TEST_SUITE_P(EveryKey, AbsurdStore, ::testing::ValuesIn(kNonsense),
                         [](const auto& info) { return std::string(info.param.name); });

// Text, and a blob, where the game stored numbers: read as absent.
TEST(AbsurdStoreFile, TextInEveryKey) {
    const auto folder = std::filesystem::temp_directory_path() / ("absurd-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "prefs.db").string();
    { engine::PreferenceStore create(folder.string(), nullptr); }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    std::vector<std::string> keys = IntegerKeys();
    keys.insert(keys.end(), kRealKeys.begin(), kRealKeys.end());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string value = i % 2 ? "X'00ff'" : "'ninety-nine'";
        const std::string sql = "INSERT INTO prefs(key, value) VALUES('" + keys[i] + "', " + value + ")";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    sqlite3_close(db);

    playtest::Options options;
    options.store = file;
    {
        playtest::Driver driver(options, std::make_unique<playtest::HalvaneSetup>());
        PlayOn(driver);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
