#pragma once

#include "foundation/singletons/SingletonBehaviour.h"
#include "presentation/screens/AnimatorScreen.h"
#include "presentation/screens/dialogs/OkPopupType.h"

namespace Inkvale::Ui {

/// Opens and closes the game's screens by type. Any number may be open, drawn in the order of opening, but only one of
/// each type. A screen is open from its creation until its hide has ended, and is then destroyed.
class UiScreenManager final : public SingletonBehaviour<UiScreenManager> {
public:
    /// Whether touches may reach the level: only while the in-level screen is alone, or under the tutorial's finger.
    static bool IsTouchable();

    /// Null when there is no such screen, or when it is open already and not forced. The screen still counts as open
    /// inside `onHided`.
    Ref<AnimatorScreen> ShowScreen(ScreenType type, ViewCallback onShowed = nullptr, ViewCallback onHided = nullptr,
                                   ViewCallback onShowBegin = nullptr, ViewCallback onHideBegin = nullptr,
                                   bool isForceHideIfExist = false);
    /// Opens it anew, in place of one that is open.
    Ref<AnimatorScreen> ForceShowScreen(ScreenType type, ViewCallback onShowed = nullptr,
                                        ViewCallback onHided = nullptr, ViewCallback onShowBegin = nullptr) {
        return ShowScreen(type, std::move(onShowed), std::move(onHided), std::move(onShowBegin), nullptr, true);
    }
    /// The one-button popup with the texts of that type.
    Ref<AnimatorScreen> ShowPopup(OkPopupType popupType, ViewCallback onShowed = nullptr,
                                  ViewCallback onHided = nullptr, bool isForceHideIfExist = false,
                                  ViewCallback onShowBegin = nullptr, ViewCallback onHideBegin = nullptr);

    /// The callback runs once the screen is no longer open, and never for one that was not.
    void HideScreen(ScreenType type, const ViewCallback& callback = nullptr);
    void HideScreenImmediately(ScreenType type, const ViewCallback& callback = nullptr);
    /// From the top down.
    void HideAll(bool isImmediately = false);

    bool IsScreenActive(ScreenType type) const { return FindScreen(type) != nullptr; }
    /// Null when it is not open, or is no `T`.
    template <class T = AnimatorScreen>
    Ref<T> LoadedScreen(ScreenType type) const {
        return dynamic_cast<T*>(FindScreen(type));
    }
    /// In the order of opening.
    const std::vector<Ref<AnimatorScreen>>& ActiveScreens() const { return activeScreens; }

private:
    /// Seconds between the end of a screen's hide and its destruction.
    static constexpr float DefaultViewsDeletion = 0.04f;

    AnimatorScreen* FindScreen(ScreenType type) const;
    void Screen_OnHidden(AnimatorView* view);

    std::vector<Ref<AnimatorScreen>> activeScreens;
};

}  // namespace Inkvale::Ui
