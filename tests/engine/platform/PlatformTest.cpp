/*
 * Checks the small platform helpers: text escaping, random ranges, dates, the step clock, the
 * letterbox and, on Linux, the cores a thread may use. Most tests compare results with fixed
 * values, while the random and date tests also walk many values and check the rules that hold for
 * all of them. The tests share no state, and the one about cores changes only threads it starts
 * itself.
 */
#include <gtest/gtest.h>

#include <set>
#include <thread>

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif

#include "engine/platform/Letterbox.h"
#include "engine/platform/Platform.h"
#include "engine/platform/StepClock.h"
#include "engine/platform/ThreadCore.h"

namespace engine {
namespace {

// Works byte by byte with lower-case hex, so a letter of two UTF-8 bytes gives two escapes. A
// space turns into a plus, which is why a real plus has to be escaped as %2b.
TEST(UrlEscape, EscapesExactlyTheListedBytes) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"", ""},
        {"plain-text_0.9~*()", "plain-text_0.9~*()"},
        {"a b", "a+b"},
        {"me@example.com", "me%40example.com"},
        {"@&;:<>=?\"'/\\!#%+$,{}|^[]`",
         "%40%26%3b%3a%3c%3e%3d%3f%22%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%60"},
        {"line\nnext\t", "line%0anext%09"},
        {std::string("\x1f\x7f", 2), "%1f%7f"},
        {"caf\xc3\xa9", "caf%c3%a9"},
        {"\xd9\x85\xd8\xb1", "%d9%85%d8%b1"},
    };
    for (const auto& c : cases) EXPECT_EQ(UrlEscape(c.in), c.out) << c.in;
}

TEST(Random, IntegerRangesExcludeTheMaximumAndReachEverythingElse) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        const int v = random.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // The five values are -2 to 2. With a thousand draws a missing one means a wrong range rather
    // than bad luck.
    EXPECT_EQ(seen.size(), 5u);
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(4, 2), 4);
}

TEST(Random, FloatRangesStayWithinBothEndsAndRepeatForASeed) {
    Random a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        const float v = a.Range(-1.5f, 2.0f);
        ASSERT_GE(v, -1.5f);
        ASSERT_LE(v, 2.0f);
        ASSERT_EQ(v, b.Range(-1.5f, 2.0f));
        const float reversed = a.Range(1.0f, -1.0f);
        ASSERT_GE(reversed, -1.0f);
        ASSERT_LE(reversed, 1.0f);
        // The result is thrown away: b must make the same draws as a in the same order, or the
        // next comparison would fail.
        b.Range(1.0f, -1.0f);
    }
    EXPECT_EQ(a.Range(3.0f, 3.0f), 3.0f);
}

// The second before 1970 needs rounding down rather than towards zero. 2000 has a 29 February and
// 2100 has none, which covers both sides of the rule for centuries.
TEST(DateTime, KnownInstants) {
    const struct {
        const char* text;
        std::int64_t seconds;
    } cases[] = {
        {"1970-01-01T00:00:00", 0},          {"1969-12-31T23:59:59", -1},
        {"2000-02-29T12:30:15", 951827415},  {"2025-06-10T12:00:00", 1749556800},
        {"2100-03-01T00:00:00", 4107542400},
    };
    for (const auto& c : cases) {
        const auto t = DateTime::Parse(c.text);
        ASSERT_TRUE(t) << c.text;
        EXPECT_EQ(t->ToSeconds(), c.seconds) << c.text;
        EXPECT_EQ(DateTime::FromSeconds(c.seconds).ToString(), c.text);
    }
}

TEST(DateTime, RoundTripsThroughSecondsAndText) {
    // Steps of a little over 13 days and 7 hours walk every month and leap rule from 1900 to 2200.
    const std::int64_t from = DateTime{1900, 1, 1}.ToSeconds(), to = DateTime{2200, 1, 1}.ToSeconds();
    // The odd step length also shifts the time of day at each of the roughly 8,200 moments tried.
    for (std::int64_t s = from; s < to; s += 1150217) {
        const DateTime t = DateTime::FromSeconds(s);
        ASSERT_EQ(t.ToSeconds(), s);
        ASSERT_GE(t.day, 1);
        ASSERT_LE(t.day, t.daysInMonth());
        const auto back = DateTime::Parse(t.ToString());
        ASSERT_TRUE(back) << t.ToString();
        ASSERT_EQ(back->ToSeconds(), s);
    }
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ((DateTime{2024, 2, 1}.daysInMonth()), 29);
    EXPECT_EQ((DateTime{1900, 2, 1}.daysInMonth()), 28);
    EXPECT_EQ((DateTime{2000, 2, 1}.daysInMonth()), 29);
}

// Only the one fixed-width form passes, and only for a day that exists. The last text has the
// right length, but a sign stands where a digit belongs.
TEST(DateTime, RejectsMalformedText) {
    for (const char* text :
         {"", "2025-06-10", "2025-6-10T12:00:00", "2025-06-10 12:00:00", "2025-06-10T12:00:00Z",
          "2025-02-29T00:00:00", "2025-13-01T00:00:00", "2025-04-31T00:00:00", "2025-06-10T24:00:00",
          "2025-06-10T12:60:00", "2025-06-00T12:00:00", "+025-06-10T12:00:00"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(StepClock, TurnsRealTimeIntoWholeStepsAndDropsAStall) {
    StepClock clock;
    EXPECT_EQ(clock.Advance(1.0 / 30.0), 1);
    // Half a step is kept rather than lost: alpha shows it as 0.5, and the next half completes a
    // step.
    EXPECT_EQ(clock.Advance(1.0 / 60.0), 0);
    EXPECT_NEAR(clock.alpha(), 0.5f, 1e-5f);
    EXPECT_EQ(clock.Advance(1.0 / 60.0), 1);
    EXPECT_NEAR(clock.alpha(), 0.0f, 1e-5f);
    EXPECT_EQ(clock.Advance(-1.0), 0);  // a clock that went back gives nothing, takes nothing

    int total = 0;
    for (int frame = 0; frame < 600; ++frame) total += clock.Advance(1.0 / 144.0);  // 600 frames at 144 Hz
    // 600 frames at 144 Hz last 4.17 seconds, which is 125 steps of a thirtieth. One step either
    // way is allowed for rounding.
    EXPECT_NEAR(total, 600 * 30 / 144, 1);

    EXPECT_EQ(clock.Advance(10.0), StepClock::kMaxStepsPerFrame);
    EXPECT_EQ(clock.Advance(0.0), 0);  // the rest of the stall is gone
}

TEST(Letterbox, ScalesThePictureIntoAResizedWindowAndMapsThePointerBack) {
    const Letterbox same = Letterbox::Fit(1366, 768, 1366, 768);
    EXPECT_TRUE(same.exact());
    EXPECT_EQ(same.ToScreen({10, 0}), (Vec2{10, 768}));  // top-left origin in, bottom-left out

    const Letterbox tall = Letterbox::Fit(1366, 768, 1366, 1000);  // bars above and below
    EXPECT_EQ(tall.width, 1366);
    EXPECT_EQ(tall.height, 768);
    EXPECT_EQ(tall.y, 116);
    // The bars are (1000 - 768) / 2 = 116 high, so 500 from the window's top is 384 from the
    // picture's top, and 768 - 384 = 384 from its bottom. A point in the upper bar is not clamped
    // and lands above 768.
    EXPECT_EQ(tall.ToScreen({683, 500}), (Vec2{683, 384}));
    EXPECT_GT(tall.ToScreen({683, 10}).y, 768);

    // The smaller ratio decides: 3000 / 1366 is about 2.2, but the height allows only 2. The
    // picture is then 2732 wide, leaving (3000 - 2732) / 2 = 134 on each side.
    const Letterbox wide = Letterbox::Fit(1366, 768, 3000, 768 * 2);  // twice as high, bars at the sides
    EXPECT_EQ(wide.height, 1536);
    EXPECT_EQ(wide.width, 2732);
    EXPECT_EQ(wide.x, 134);
    EXPECT_EQ(wide.ToScreen({134 + 2732, 0}), (Vec2{1366, 768}));
}

}  // namespace
}  // namespace engine

#if defined(__linux__)
// The game's thread keeps to one core; a worker it starts (which inherits that) gets every core back.
// Run on a thread of its own, so that the test runner's thread stays as it was.
TEST(ThreadCore, TheKeptThreadStaysOnOneCoreAndItsWorkersSpreadAgain) {
    // The cores allowed at the start are the measure for the end, as the process may be limited to
    // fewer than the machine has.
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    if (CPU_COUNT(&all) < 2) GTEST_SKIP() << "one core: nothing to keep to";
    auto cores = [] {
        cpu_set_t set;
        pthread_getaffinity_np(pthread_self(), sizeof set, &set);
        return CPU_COUNT(&set);
    };
    int kept = 0, inherited = 0, spread = 0;
    std::thread game([&] {
        engine::KeepThreadOnItsCore();
        kept = cores();
        // This worker shows that the limit is inherited. Without that, the next one having every
        // core would prove nothing. Each thread is joined before its count is read, so the plain
        // ints need no lock.
        std::thread([&] { inherited = cores(); }).join();
        std::thread([&] {
            engine::LetThreadUseEveryCore();
            spread = cores();
        }).join();
    });
    game.join();
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(inherited, 1);
    EXPECT_EQ(spread, CPU_COUNT(&all));
}
#endif
