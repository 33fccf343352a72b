#pragma once

#include "core/lifecycle/IInitializable.h"
#include "engine/base/Event.h"
#include "engine/input/Touch.h"
#include "foundation/singletons/SingletonBehaviour.h"

namespace Inkvale {

/// Turns the finger into events: those of the level touch, which the UI and the open screens can refuse, and those of
/// a touch anywhere. Positions are pixels from the bottom left.
class TouchManager final : public SingletonBehaviour<TouchManager>, public IInitializable {
public:
    static inline Event<> OnBeganTouchAnywhere;
    static inline Event<> OnEndTouchAnywhere;
    static inline Event<bool> OnEnableChanged;
    static inline Event<Vector2> OnFirstTouch;
    static inline Event<Vector2> OnBegan;
    /// Every frame, also for a still finger.
    static inline Event<Vector2> OnMove;
    /// False when the touch was cancelled, or ended while the open screens or a cover refuse level touches. Lifting
    /// over the UI does not refuse it.
    static inline Event<bool, Vector2> OnEnded;
    static inline Event<TouchPhase> OnTouchPhase;

    /// Starts the polling.
    void Initialize() override;

    /// Whether it polls; this hides the component's own flag. A touch that is open when polling stops stays open until
    /// the next one begins.
    bool IsEnabled() const { return isPolling; }
    void SetEnabled(bool value);
    /// While a full-screen view, such as an ad, covers the game, the level touch that is open is cancelled, and no
    /// finger that was down under it becomes a level touch, also after the view has gone: only a new one does.
    void SetCovered(bool value);
    /// Whether a touch that began now, off the UI, would be a level touch.
    bool TakesNewTouch() const;
    /// Where the last touch began, on the UI or not; for those who hear OnBeganTouchAnywhere.
    Vector2 BeganPosition() const { return beganPosition; }

private:
    void BehaviourLifecycle_OnUpdate();
    void HandleTouch(const Touch& touch);
    void BeginTouch(Vector2 position);
    void UpdateTouch(Vector2 position);
    void EndTouch(bool success, Vector2 position);

    bool isPolling = false;
    bool isBegan = false;
    bool isBeganAnywhere = false;
    bool isCovered = false;
    /// The finger that is down, or the last one, was down while the game was covered.
    bool isRefused = false;
    Vector2 lastPosition{};
    Vector2 beganPosition{};
};

}  // namespace Inkvale
