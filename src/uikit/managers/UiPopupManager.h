#pragma once

#include "uikit/items/UiPopup.h"
#include "uikit/managers/UiBaseManager.h"

namespace Inkvale::UiKit {

/// Stacks the kit's popups, each a fixed sorting step above the one below.
class UiPopupManager final : public UiBaseManager<UiPopup> {
public:
    void Fields(FieldVisitor& visit) override;

    /// Null when that type is open already, or when the popup is no `T`.
    template <class T = UiPopup>
    Ref<T> Show(const Definition& type, const IScreenSettings* settings = nullptr,
                IScreenStateEvents* stateEvents = nullptr) {
        return ShowPopup(type, settings, stateEvents).As<T>();
    }

    /// With no such popup open, nothing happens and nothing is called.
    void Hide(const Definition& type, Callback<> hideCallback = nullptr, Callback<> hiddenCallback = nullptr);
    void HideCurrent(Callback<> hideCallback = nullptr, Callback<> hiddenCallback = nullptr);
    void HideItem(UiPopup* item, Callback<> hideCallback = nullptr, Callback<> hiddenCallback = nullptr);

    /// From the bottom to the top. A popup leaves when its hide starts, not when that is asked for.
    const std::vector<Ref<UiPopup>>& ActiveItems() const { return activeItems; }

private:
    Ref<UiPopup> ShowPopup(const Definition& type, const IScreenSettings* settings, IScreenStateEvents* stateEvents);
    Ref<UiPopup> FindOpen(const Definition& type) const;

    std::vector<Ref<UiPopup>> activeItems;
    int sortingOrderChangeStep = 100;
};

}  // namespace Inkvale::UiKit
