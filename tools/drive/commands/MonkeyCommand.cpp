#include <array>
#include <set>

#include "core/content/ScreenKeys.h"
#include "drive/Driver.h"
#include "drive/LevelSolver.h"
#include "drive/LevelWatcher.h"
#include "drive/Pressable.h"
#include "drive/commands/Commands.h"
#include "engine/base/Random.h"
#include "engine/base/WallClock.h"
#include "engine/render/Screen.h"
#include "platform/SystemNotices.h"
#include "presentation/screens/UiScreenManager.h"
#include "uikit/managers/UiManager.h"
#include "uikit/managers/UiPopupManager.h"
#include "uikit/managers/UiScreenManager.h"

namespace Inkvale {
namespace {

constexpr double LongestLockSeconds = 60;
/// The most that a solution's points are moved by when the monkey's hand shakes, in world units: enough to lose now
/// and then.
constexpr float LargestJitter = 30;
/// Ends of the names of the buttons that lead on towards the next level, which a player who plays on presses.
constexpr std::array<std::string_view, 6> WayOnNames{"PlayButton",  "NextButton",     "ContinueButton",
                                                     "ClaimButton", "NoThanksButton", "OkButton"};

/// Adds the names of the screens shown now: the game's by their ScreenType, the UI kit's screen and popups by their
/// type strings.
void AddShownScreens(std::set<std::string>& names) {
    if (const Ref<Ui::UiScreenManager> screens = Ui::UiScreenManager::InstanceIfExist()) {
        for (const AnimatorScreen* screen : screens->ActiveScreens()) {
            if (screen != nullptr && screen->IsShown()) names.emplace(ScreenKeys::Name(screen->GetScreenType()));
        }
    }
    if (const Ref<UiKit::UiManager> kit = UiKit::UiManager::Instance()) {
        if (const Ref<UiKit::UiScreen> screen = kit->ScreenManager()->ActiveItem())
            names.insert(screen->ItemType().type);
        for (const UiKit::UiPopup* popup : kit->PopupManager()->ActiveItems()) {
            if (popup != nullptr) names.insert(popup->ItemType().type);
        }
    }
}

/// Plays at random, from a generator of its own, so that its choices do not move the game's. In a level it now and
/// then plays the level's solution, with a steady or a shaking hand, so that its play reaches what comes after levels.
class Monkey final : public Object {
public:
    explicit Monkey(Driver& driver)
        : driver(driver),
          random(~std::uint64_t{driver.Options().seed}),
          watcher(Make<LevelWatcher>(driver)),
          solver(driver, *watcher) {
        driver.OnFrame.Add(this, [this] {
            if (isPlaying) AddShownScreens(screensShown);
        });
    }

    /// The last move is played to its end, so a few more frames may pass. Answers the screens that were shown on
    /// the way, and the levels won and lost.
    Json Play(std::int64_t frames) {
        Platform::Notices().EnterForeground();
        if (driver.finger.IsDown()) driver.finger.Up(driver.finger.Position());
        screensShown.clear();
        const int wins = watcher->Wins(), losses = watcher->Losses();

        isPlaying = true;
        const double end = driver.Elapsed() + static_cast<double>(frames) / driver.Options().framesPerSecond;
        for (double lastAccepted = driver.Elapsed(); driver.Elapsed() < end;) {
            if (Look()) lastAccepted = driver.Elapsed();
            if (driver.Elapsed() - lastAccepted >= LongestLockSeconds) {
                isPlaying = false;
                throw std::runtime_error(fmt::format("the game has accepted no input for {} s", LongestLockSeconds));
            }
            // A solve's waits have limits of their own, and the level took its strokes: a lock counts from its end.
            if (Act()) lastAccepted = driver.Elapsed();
        }
        isPlaying = false;

        Json screens = Json::MakeArray();
        for (const std::string& name : screensShown) screens.Push(name);
        return Json::MakeObject(
            {{"screens", screens}, {"won", watcher->Wins() - wins}, {"lost", watcher->Losses() - losses}});
    }

private:
    /// Whether anything takes input now.
    bool Look() {
        takesStrokes = false;
        strokeStarts.clear();
        driver.OnAskStrokeStarts.Raise(takesStrokes, strokeStarts);
        pressables = Pressable::FindAll();
        return takesStrokes || !pressables.empty();
    }

    /// In a level a player draws most; elsewhere a player presses what can be pressed, and the rest of the screen
    /// now and then. Answers whether it played the level's solution, which may take a minute or more.
    bool Act() {
        const int roll = random.Range(0, 100);
        const bool isInLevel = LevelWatcher::CurrentState() == LevelState::Playing && LevelWatcher::TakesTouches();
        if (roll < 2) {
            LeaveAndReturn();
        } else if (roll < 4) {
            JumpClock();
        } else if (isInLevel && roll < 10) {
            PlayLevel();
            return true;
        } else if (roll < 16) {
            driver.finger.Tap(AnyPoint());
        } else if (roll < (takesStrokes ? 50 : 22)) {
            Scribble();
        } else if (roll < 82 && !pressables.empty()) {
            driver.finger.Tap(AnyOf(OneIn(3) ? WaysOn() : pressables).screenPoint);
        } else {
            driver.Wait(random.Range(0.02f, 1.0f));
        }
        return false;
    }

    /// Plays the solution, or aims straight where the level has none. A shaking hand may lose, and a level that then
    /// waits for more strokes is left to the monkey's own.
    void PlayLevel() {
        try {
            if (LevelSolver::HasSolution()) {
                solver.Solve(OneIn(3) ? random.Range(0.0f, LargestJitter) : 0.0f);
            } else {
                solver.AimStraight();
            }
        } catch (const LevelSolver::NotWon&) {
        } catch (const Driver::Timeout&) {
        }
        if (driver.finger.IsDown()) driver.finger.Up(driver.finger.Position());
    }

    /// The buttons that lead on to the next level, or all that can be pressed when there are none.
    const std::vector<Pressable>& WaysOn() {
        waysOn.clear();
        std::ranges::copy_if(pressables, std::back_inserter(waysOn), [](const Pressable& pressable) {
            return std::ranges::any_of(WayOnNames,
                                       [&](std::string_view name) { return pressable.name.ends_with(name); });
        });
        return waysOn.empty() ? pressables : waysOn;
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
    std::shared_ptr<LevelWatcher> watcher;
    LevelSolver solver;
    std::vector<Pressable> pressables;
    std::vector<Pressable> waysOn;
    std::vector<Vector2> strokeStarts;
    bool takesStrokes = false;
    bool isPlaying = false;
    std::set<std::string> screensShown;
};

}  // namespace

void AddMonkeyCommand(Driver& driver) {
    driver.Add("monkey", [monkey = Make<Monkey>(driver)](Words& words) {
        return monkey->Play(ParseInteger(words.Word(), 0, std::numeric_limits<int>::max()));
    });
}

}  // namespace Inkvale
