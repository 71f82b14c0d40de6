// `monkey STEPS`: a restless player. Seeded random taps, most of them on the buttons that answer right now,
// the rest anywhere; drags (long ones from where thumbs rest, so that sticks get pushed), two-finger
// pinches, the back key, and pauses that let the game run on its own. Every few steps it looks for a
// position, rotation or scale that is not a number, and for a `state` field that is not, and fails there.
// `monkey STEPS trace FROM` prints, from step FROM on, each gesture with its step and, whenever they
// change, the game's flow fields: the way to see what led up to a stall without changing the dice.

#include <cmath>
#include <random>

#include "Driver.h"
#include "engine/platform/Input.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Widgets.h"

namespace playtest {

namespace {

using Kind = engine::InputEvent::Kind;

// Fingers of their own, apart from the ones `tap`, `touch` and the stick use.
constexpr int kFirstFinger = 20;
constexpr int kSecondFinger = 21;
// How often the whole scene is searched for a value that is not a number.
constexpr int kCheckEvery = 10;

// Out of 100 draws: what the next gesture is.
constexpr int kLiveTapShare = 55;
constexpr int kAnywhereTapShare = 10;
constexpr int kDragShare = 20;
constexpr int kPinchShare = 4;
constexpr int kBackShare = 3;  // the rest: let the game run a while

constexpr int kLongestPause = 90;  // steps
constexpr int kLongestHold = 3;
constexpr int kShortestDrag = 3;
constexpr int kLongestDrag = 120;
// A share of the drags starts in the lower corners, where a thumb works a stick or a camera.
constexpr float kThumbZone = 0.35f;

/// The monkey's own dice: the game's random numbers stay the game's, so a run with the monkey and one
/// without draw the same level layouts for the same seed.
struct Dice {
    std::mt19937_64 engine;
    int Below(int n) { return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(engine)); }
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine); }
    float Unit() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine); }
};

/// Dice for one `monkey` line, from the run's seed and the step it starts at: the same script plays the
/// same game, and a second `monkey` line does not repeat the first.
Dice DiceFor(Driver& driver) {
    Dice dice;
    const auto frame = static_cast<std::uint64_t>(driver.world().frame());
    dice.engine.seed(driver.options().seed * 0x9E3779B97F4A7C15ull + frame);
    return dice;
}

bool Finite(engine::Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// The first object below `object` whose pose is not made of numbers, or null.
const engine::Object* Broken(const engine::Object& object) {
    const engine::Transform& t = object.transform();
    const engine::Quat q = t.localRotation();
    const bool turned = std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
    if (!turned || !Finite(t.localPosition()) || !Finite(t.localScale())) return &object;
    for (const engine::Object* child : object.children())
        if (const engine::Object* found = Broken(*child)) return found;
    return nullptr;
}

/// A `state` field that is not a number where one is due (the game's numbers print as null then).
std::string BrokenField(const std::string& name, const Json& value) {
    if (value.is_null()) return name;
    if (value.is_number_float() && !std::isfinite(value.get<double>())) return name;
    if (value.is_array())
        for (std::size_t i = 0; i < value.size(); ++i)
            if (std::string f = BrokenField(name + "[" + std::to_string(i) + "]", value[i]); !f.empty())
                return f;
    return {};
}

void Check(Driver& driver) {
    for (const engine::Object* root : driver.world().roots())
        if (const engine::Object* broken = Broken(*root))
            throw CommandError("monkey: " + broken->path() + " has a pose that is not a number at step " +
                               std::to_string(driver.world().frame()));
    if (!driver.game()) return;
    const Json state = driver.game()->State(driver.world());
    for (const auto& [name, value] : state.items())
        if (std::string field = BrokenField(name, value); !field.empty())
            throw CommandError("monkey: state field " + field + " is not a number at step " +
                               std::to_string(driver.world().frame()));
}

/// Drawn at a size a finger can hit (a panel put away is scaled to nothing, yet its buttons answer).
bool Hittable(const engine::Object& object) {
    const auto* rect = object.TryGet<engine::Rect>();
    if (!rect) return true;
    const engine::Vec4 b = rect->WorldBounds();
    return b.z - b.x > 1 && b.w - b.y > 1;
}

struct Live {
    engine::Vec2 at;
    const engine::Object* object;
};

void CollectLive(const Driver& driver, const engine::Object& object, engine::Vec2 screen,
                 std::vector<Live>& out) {
    if (!object.activeSelf()) return;
    const auto* button = object.TryGet<engine::Button>();
    const auto* slider = object.TryGet<engine::Slider>();
    if (((button && button->Answers()) || (slider && slider->Answers())) && Hittable(object))
        if (const auto at = driver.Locate(object))
            if (at->x >= 0 && at->y >= 0 && at->x < screen.x && at->y < screen.y)
                out.push_back({*at, &object});
    for (const engine::Object* child : object.children()) CollectLive(driver, *child, screen, out);
}

/// The centres of the buttons and sliders that would answer a touch now.
std::vector<Live> LiveWidgets(Driver& driver, engine::Vec2 screen) {
    std::vector<Live> live;
    for (const engine::Object* root : driver.world().roots()) CollectLive(driver, *root, screen, live);
    return live;
}

class Monkey {
  public:
    Monkey(Driver& driver, int steps, std::int64_t traceFrom)
        : driver_(driver),
          dice_(DiceFor(driver)),
          screen_(static_cast<float>(driver.options().width), static_cast<float>(driver.options().height)),
          end_(driver.world().frame() + steps),
          traceFrom_(traceFrom) {}

    void Run() {
        while (Left() > 0) {
            const int draw = dice_.Below(100);
            if (draw < kLiveTapShare) {
                TapLive();
            } else if (draw < kLiveTapShare + kAnywhereTapShare) {
                Tap(Anywhere());
            } else if (draw < kLiveTapShare + kAnywhereTapShare + kDragShare) {
                Drag();
            } else if (draw < kLiveTapShare + kAnywhereTapShare + kDragShare + kPinchShare) {
                Pinch();
            } else if (draw < kLiveTapShare + kAnywhereTapShare + kDragShare + kPinchShare + kBackShare) {
                Back();
            } else {
                const int pause = dice_.Between(1, kLongestPause);
                if (Tracing()) driver_.Print(Json{{"step", driver_.world().frame()}, {"pause", pause}});
                Wait(pause);
            }
        }
    }

  private:
    std::int64_t Left() const { return end_ - driver_.world().frame(); }

    bool Tracing() const { return traceFrom_ >= 0 && driver_.world().frame() >= traceFrom_; }

    /// One gesture as it begins, when tracing.
    void Note(const char* gesture, engine::Vec2 at, const engine::Object* widget = nullptr) {
        if (!Tracing()) return;
        Json line{{"step", driver_.world().frame()}, {"gesture", gesture}, {"at", {at.x, at.y}}};
        if (widget) line["widget"] = widget->path();
        driver_.Print(line);
    }

    /// One step of the game; when tracing, the game's flow fields after it if they changed.
    void StepOnce() {
        driver_.Step();
        if (!Tracing() || !driver_.game()) return;
        Json flow = driver_.game()->Trace(driver_.world());
        if (flow == lastFlow_) return;
        lastFlow_ = flow;
        Json line{{"step", driver_.world().frame()}};
        line.update(flow);
        driver_.Print(line);
    }

    /// Steps on, but never past the end, checking the scene on the way.
    void Wait(int steps) {
        for (int i = 0; i < steps && Left() > 0; ++i) {
            StepOnce();
            if (driver_.world().frame() % kCheckEvery == 0) Check(driver_);
        }
    }

    void Push(Kind kind, int finger, engine::Vec2 at) {
        driver_.input().Push({.kind = kind, .id = finger, .position = at});
    }

    engine::Vec2 Anywhere() { return {dice_.Unit() * screen_.x, dice_.Unit() * screen_.y}; }

    engine::Vec2 DragStart() {
        if (dice_.Unit() < 0.5f) return Anywhere();
        const float x = dice_.Unit() * screen_.x * kThumbZone;
        const float y = dice_.Unit() * screen_.y * kThumbZone * 1.5f;
        return {dice_.Below(2) ? x : screen_.x - x, y};
    }

    void Tap(engine::Vec2 at, const engine::Object* widget = nullptr) {
        // A tap always ends with the finger up, even when the run ends under it.
        if (!widget) Note("tap", at);
        Push(Kind::Down, kFirstFinger, at);
        StepOnce();
        Wait(dice_.Between(0, kLongestHold - 1));
        Push(Kind::Up, kFirstFinger, at);
        StepOnce();
    }

    void TapLive() {
        const std::vector<Live> live = LiveWidgets(driver_, screen_);
        if (live.empty()) {
            Wait(1);
            return;
        }
        const Live& chosen = live[static_cast<std::size_t>(dice_.Below(static_cast<int>(live.size())))];
        Note("tap", chosen.at, chosen.object);
        Tap(chosen.at, chosen.object);
    }

    void Drag() {
        engine::Vec2 at = DragStart();
        const engine::Vec2 to = dice_.Unit() < 0.5f ? Anywhere() : at + (Anywhere() - screen_ * 0.5f) * 0.4f;
        const int steps = dice_.Between(kShortestDrag, kLongestDrag);
        const engine::Vec2 from = at;
        Note("drag", at);
        Push(Kind::Down, kFirstFinger, at);
        StepOnce();
        for (int i = 1; i <= steps && Left() > 0; ++i) {
            // Mostly on the way, now and then a twitch.
            at =
                from + (to - from) * std::min(1.0f, 2.0f * static_cast<float>(i) / static_cast<float>(steps));
            if (dice_.Below(8) == 0) at += engine::Vec2{dice_.Unit() - 0.5f, dice_.Unit() - 0.5f} * 60.0f;
            Push(Kind::Move, kFirstFinger, at);
            Wait(1);
        }
        Push(Kind::Up, kFirstFinger, at);
        StepOnce();
    }

    void Pinch() {
        const engine::Vec2 centre = Anywhere();
        const engine::Vec2 spread{dice_.Unit() * 200.0f + 20.0f, dice_.Unit() * 100.0f};
        const float grow = dice_.Below(2) ? 1.8f : 0.4f;
        Note("pinch", centre);
        Push(Kind::Down, kFirstFinger, centre - spread);
        Push(Kind::Down, kSecondFinger, centre + spread);
        StepOnce();
        const int steps = dice_.Between(kShortestDrag, 30);
        for (int i = 1; i <= steps && Left() > 0; ++i) {
            const float s = 1.0f + (grow - 1.0f) * static_cast<float>(i) / static_cast<float>(steps);
            Push(Kind::Move, kFirstFinger, centre - spread * s);
            Push(Kind::Move, kSecondFinger, centre + spread * s);
            Wait(1);
        }
        Push(Kind::Up, kFirstFinger, centre - spread * grow);
        Push(Kind::Up, kSecondFinger, centre + spread * grow);
        StepOnce();
    }

    void Back() {
        Note("back", {});
        driver_.input().Push({.kind = Kind::KeyDown, .key = engine::Key::Back});
        StepOnce();
        driver_.input().Push({.kind = Kind::KeyUp, .key = engine::Key::Back});
        StepOnce();
    }

    Driver& driver_;
    Dice dice_;
    engine::Vec2 screen_;
    std::int64_t end_;
    std::int64_t traceFrom_;  // -1: no tracing
    Json lastFlow_;
};

void MonkeyCommand(Driver& driver, const Command& c) {
    constexpr const char* kUsage = "monkey STEPS [trace FROM]";
    c.ExpectWords(1, 3, kUsage);
    const int steps = c.Count(0, "STEPS", 0);
    std::int64_t traceFrom = -1;
    if (c.words.size() > 1) {
        if (c.words.size() != 3 || c.words[1] != "trace") throw CommandError(std::string("usage: ") + kUsage);
        traceFrom = c.Count(2, "FROM", 0);
    }
    Monkey(driver, steps, traceFrom).Run();
    Check(driver);
}

}  // namespace

void AddMonkeyCommand(Driver& driver) {
    driver.AddCommand("monkey", MonkeyCommand);
}

}  // namespace playtest
