#pragma once

#include "uikit/items/UiScreen.h"
#include "uikit/managers/UiBaseManager.h"

namespace Inkvale::UiKit {

/// Shows one of the kit's screens at a time. It takes input only while no screen is moving.
class UiScreenManager final : public UiBaseManager<UiScreen> {
public:
    /// Null while another screen is active, or when the screen is no `T`.
    template <class T = UiScreen>
    Ref<T> Show(const Definition& type, const IScreenSettings* settings = nullptr,
                IScreenStateEvents* stateEvents = nullptr) {
        return ShowScreen(type, settings, stateEvents).As<T>();
    }
    template <class T = UiScreen>
    Ref<T> HideCurrentAndShow(const Definition& type, const IScreenSettings* settings = nullptr,
                              IScreenStateEvents* stateEvents = nullptr) {
        HideCurrent();
        return Show<T>(type, settings, stateEvents);
    }
    template <class T = UiScreen>
    Ref<T> GetActiveScreen() const {
        return ActiveItem().As<T>();
    }

    /// Unless that screen is the active one, nothing happens and nothing is called.
    void Hide(const Definition& type, Callback<> hideCallback = nullptr, Callback<> hiddenCallback = nullptr);
    /// Without an active screen, calls both at once.
    void HideCurrent(Callback<> hideCallback = nullptr, Callback<> hiddenCallback = nullptr);

    const std::vector<Ref<UiScreen>>& CurrentlyAnimatingItems() const { return currentlyAnimatingItems; }

private:
    Ref<UiScreen> ShowScreen(const Definition& type, const IScreenSettings* settings, IScreenStateEvents* stateEvents);
    void BeginAnimating(UiScreen* screen);
    void EndAnimating(UiScreen* screen);

    std::vector<Ref<UiScreen>> currentlyAnimatingItems;
};

}  // namespace Inkvale::UiKit
