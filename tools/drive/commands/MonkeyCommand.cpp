#include "drive/Driver.h"
#include "drive/Pressable.h"
#include "drive/commands/Commands.h"
#include "engine/base/Random.h"
#include "engine/base/WallClock.h"
#include "engine/render/Screen.h"
#include "platform/SystemNotices.h"

namespace Inkvale {
namespace {

constexpr double LongestLockSeconds = 60;

/// Plays at random, from a generator of its own, so that its choices do not move the game's.
class Monkey {
public:
    explicit Monkey(Driver& driver) : driver(driver), random(~std::uint64_t{driver.Options().seed}) {}

    /// The last move is played to its end, so a few more frames may pass.
    void Play(std::int64_t frames) {
        Platform::Notices().EnterForeground();
        if (driver.finger.IsDown()) driver.finger.Up(driver.finger.Position());

        const double end = driver.Elapsed() + static_cast<double>(frames) / driver.Options().framesPerSecond;
        for (double lastAccepted = driver.Elapsed(); driver.Elapsed() < end;) {
            if (Look()) lastAccepted = driver.Elapsed();
            if (driver.Elapsed() - lastAccepted >= LongestLockSeconds) {
                throw std::runtime_error(fmt::format("the game has accepted no input for {} s", LongestLockSeconds));
            }
            Act();
        }
    }

private:
    /// Whether anything takes input now.
    bool Look() {
        bool takesStrokes = false;
        strokeStarts.clear();
        driver.OnAskStrokeStarts.Raise(takesStrokes, strokeStarts);
        pressables = Pressable::FindAll();
        return takesStrokes || !pressables.empty();
    }

    void Act() {
        const int roll = random.Range(0, 100);
        if (roll < 2) {
            LeaveAndReturn();
        } else if (roll < 4) {
            JumpClock();
        } else if (roll < 19) {
            driver.finger.Tap(AnyPoint());
        } else if (roll < 44) {
            Scribble();
        } else if (roll < 74 && !pressables.empty()) {
            driver.finger.Tap(AnyOf(pressables).screenPoint);
        } else {
            driver.Wait(random.Range(0.02f, 1.0f));
        }
    }

    void LeaveAndReturn() {
        const bool isTouching = OneIn(2);
        if (isTouching) driver.finger.Down(StrokeStart());
        Platform::Notices().EnterBackground();
        if (OneIn(2)) JumpClock();
        Platform::Notices().EnterForeground();
        isTouching ? driver.finger.Up(AnyPoint()) : driver.RunFrame();
    }

    /// From a second to a week, and now and then backwards.
    void JumpClock() {
        const int seconds = random.Range(1, 600) * (OneIn(3) ? 1000 : 1);
        WallClock::Advance(TimeSpan::FromSeconds(OneIn(5) ? -seconds : seconds));
    }

    void Scribble() {
        std::vector<Vector2> points{StrokeStart()};
        for (int corners = random.Range(1, 4); corners > 0; --corners) points.push_back(AnyPoint());
        driver.finger.Stroke(points);
    }

    Vector2 StrokeStart() {
        if (strokeStarts.empty() || OneIn(4)) return AnyPoint();
        return glm::clamp(AnyOf(strokeStarts), Vector2(0), Screen::Size());
    }

    Vector2 AnyPoint() { return Vector2{random.Value(), random.Value()} * Screen::Size(); }
    bool OneIn(int chances) { return random.Range(0, chances) == 0; }

    template <class T>
    const T& AnyOf(const std::vector<T>& choices) {
        return choices[random.Range(0, static_cast<int>(choices.size()))];
    }

    Driver& driver;
    RandomGenerator random;
    std::vector<Pressable> pressables;
    std::vector<Vector2> strokeStarts;
};

}  // namespace

void AddMonkeyCommand(Driver& driver) {
    driver.Add("monkey", [monkey = Monkey(driver)](Words& words) mutable {
        monkey.Play(ParseInteger(words.Word(), 0, std::numeric_limits<int>::max()));
        return Json();
    });
}

}  // namespace Inkvale
