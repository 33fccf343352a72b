#pragma once

#include <vector>

#include "core/animation/ValueAnimation.h"
#include "core/lifecycle/IDeinitializable.h"
#include "engine/base/Callback.h"
#include "engine/base/Object.h"
#include "engine/base/Routine.h"

namespace Inkvale {

class IUiSwipesRect;
class PagedSwipeView;

/// Pages through a row of widgets on a paged swipe view: the one in front at full size with its buttons on, the
/// others shrunk and off. Neighbouring pages peek in at the sides.
class UiSwipesRectSwitchController final : public Object, public IDeinitializable {
public:
    static constexpr float NotChoosedElementsScaleMultiplier = 0.8f;
    static constexpr float shownDeltaWidth = 70.0f;

    void Fields(FieldVisitor& visit) override;
    void Initialize(Callback<> onTabChanged);
    void Deinitialize() override;

    void AddScreen(IUiSwipesRect* widget);
    void RemoveScreen(IUiSwipesRect* widget);
    void AddOnTabChangedCallback(const Callback<>& callback) { OnTabChanged.push_back(callback); }
    void RemoveOnTabChangedCallback(const Callback<>& callback);
    void ToNext();
    void ToPrev();
    void SwitchTo(int index, bool immediately);
    void SwitchTo(IUiSwipesRect* widget, bool immediately);
    /// Null when the view's page is outside the list.
    IUiSwipesRect* Current() const;
    void PlaySetupSpacingContentRoutine(float canvasScaleFactor, float elementsWidth);
    void RefreshSwitchButtonsState();

    /// What the spacing routine sets for that screen.
    static float SpacingFor(float screenWidth, float canvasScaleFactor, float elementsWidth);

    Ref<PagedSwipeView> screenSwipe;
    VectorAnimation scaleAnimation;

private:
    void OnScreenChanged(int page);
    int IndexOf(const IUiSwipesRect* widget) const;
    Routine SetupSpacingContent(float canvasScaleFactor, float elementsWidth);

    std::vector<IUiSwipesRect*> rectTransforms;
    void RaiseTabChanged();

    /// Raised on every change of page, in order.
    std::vector<Callback<>> OnTabChanged;
    RoutineHandle expandRoutine;
    IUiSwipesRect* previous = nullptr;
    /// A switch raises the change itself, once, and not again for the view's page change.
    bool isSwitching = false;
};

}  // namespace Inkvale
