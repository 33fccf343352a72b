#pragma once

#include "foundation/singletons/SingletonBehaviour.h"

namespace Inkvale {

class AnimatorView;

/// Gives the open views their places in the draw order: 10, 20, 30... as they were opened.
class ViewManager final : public SingletonBehaviour<ViewManager> {
public:
    static int CalculateSortingOrder(int itemIndex) { return itemIndex * OrderOffset; }
    static float CalculateZPosition(int index) { return static_cast<float>(index * DirectionMultiplier) * ZOffset; }

    void AddViewInfo(AnimatorView* view);
    /// Wherever it stands in the list.
    void RemoveLastViewInfo(AnimatorView* view);

    /// Just in front of the top view, or of the last one that was open.
    int SortingOrderForOverlay() const { return sortingOrderForOverlay; }
    float ZDistanceForOverlay() const { return zDistanceForOverlay; }

private:
    static constexpr int OrderOffset = 10;
    static constexpr float ZOffset = 100.0f;
    static constexpr int DirectionMultiplier = -1;
    static constexpr int AdditionalSortingOrderValueForOverlay = 1;
    static constexpr float AdditionalZDistanceForOverlay = 1.0f;

    void Recalculate();

    std::vector<Ref<AnimatorView>> views;
    int sortingOrderForOverlay = 0;
    float zDistanceForOverlay = 0.0f;
};

}  // namespace Inkvale
