#pragma once

#include "engine/base/Event.h"
#include "foundation/singletons/SingletonBehaviour.h"

namespace Inkvale {

/// The hidden switch of the developer overlay: four fingers, a right click, or a quick series of taps in one area.
/// In a shipped build it removes itself as it wakes.
class CustomGUI final : public SingletonBehaviour<CustomGUI> {
public:
    /// Raised in each immediate GUI pass while the overlay is shown.
    static inline Event<> OnDebugGUI;

    static constexpr bool IsDevicePlatform() {
#ifdef __ANDROID__
        return true;
#else
        return false;
#endif
    }

    void Fields(FieldVisitor& visit) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    static bool IsSimultaneousTouchesSwitchAvailable();
    static bool IsRightMouseButtonSwitchAvailable();
    bool IsMultipleClicksSwitchAvailable() const;
    bool IsClickInClicksRect(Vector2 position) const;
    void CheckClicksCount();
    void ResetClicks();
    void RaiseDebugGui() { OnDebugGUI.Raise(); }

    bool shouldStopTouches = false;
    int clicksCount = 5;
    float secondsForClicks = 2;
    /// Fractions of the screen, from its bottom left.
    Vector2 clicksRectMinRelativePosition;
    Vector2 clicksRectMaxRelativePosition;

    std::vector<double> clickTimes;
    std::size_t clickTimesIndex = 0;
    bool needShowDebugGui = false;
    /// Set while a gesture is held, so that it switches only once.
    bool needShowDebugSwitch = false;
};

}  // namespace Inkvale
