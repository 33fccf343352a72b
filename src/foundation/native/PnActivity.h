#pragma once

#include <span>
#include <string>

#include "engine/base/Callback.h"
#include "foundation/native/OnDemandEvent.h"

namespace Inkvale {

struct PnAndroidButtonOnPopup {
    enum class ButtonIndex { Positive = 0, Negative = 1, Neutral = 2 };

    std::string label;
    Callback<> clickCallback;
    ButtonIndex index = ButtonIndex::Positive;
};

/// The game's activity on the phone: its visibility, toasts and popups, and how the game came to be installed.
class PnActivity final {
    static void RegisterVisibilityCallback();

public:
    /// True for visible. Leaving is raised at once; coming back at the scheduler's next tick.
    static inline OnDemandEvent<bool> OnChangeVisibleState{RegisterVisibilityCallback};
    static void InvokeOnChangeVisibleState(bool isVisible);

    static bool IsNeedUpdate();
    static void SetDebugEnable(bool value);

    static bool IsReferrerInfoValid();
    static std::string ReferrerScheme();
    static std::string ReferrerInfo();
    static std::string ReferrerString();
    static void ProcessReferrer();

    static void ShowToast(const std::string& text);
    /// Of two buttons with one index, the later is shown.
    static void ShowPopup(const std::string& title, const std::string& message, bool isCancelable,
                          std::span<const PnAndroidButtonOnPopup> buttons, bool isBoldAcceptButton);
};

}  // namespace Inkvale
