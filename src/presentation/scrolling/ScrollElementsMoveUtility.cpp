/*
 * Moves a list element by taking it out of the layout and letting two placeholders stand in for
 * it, one shrinking at the old place and one growing at the new. `MoveLayoutElement` prepares the
 * list and schedules `Play`, which animates the gaps and the element together; `Finish` removes
 * the gaps and returns the element to the layout. The tweens and the delayed call are keyed by
 * this object, so that a move can be stopped at either stage.
 */
#include "presentation/scrolling/ScrollElementsMoveUtility.h"

#include <utility>

#include "engine/animation/tween/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/UiLayout.h"
#include "foundation/scheduling/Scheduler.h"

namespace Inkvale {

namespace {

void SetHeight(LayoutElement* gap, float height) {
    if (gap == nullptr) return;
    gap->preferredHeight = height;
    RectTransform& rect = gap->GetRectTransform();
    rect.SetSizeDelta({rect.SizeDelta().x, height});
}

}  // namespace

void ScrollElementsMoveUtility::Deinitialize() {
    if (const Ref<LayoutElement> element = std::exchange(moving, {})) element->ignoreLayout = false;
    for (const LayoutElement* gap : std::exchange(placeHoldersElements, {})) {
        if (gap != nullptr) Destroy(gap->sceneObject);
    }
    // A move may be tweening already or still be waiting for its delayed `Play`, so both have to
    // be stopped.
    Tweens::Kill(this);
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
}

void ScrollElementsMoveUtility::MoveLayoutElement(Transform* content, LayoutElement* targetLayoutElement,
                                                  int targetSiblingIndex, Callback<Vector3> onMoving,
                                                  Callback<> callback) {
    // Must come before the sibling index is read, because finishing the earlier move changes the
    // order of the list.
    Tweens::Complete(this);
    RectTransform& rect = targetLayoutElement->GetRectTransform();
    const int currentIndex = rect.SiblingIndex();
    if (currentIndex == targetSiblingIndex) return callback();

    const bool isDownMove = targetSiblingIndex < currentIndex;
    const float height = targetLayoutElement->preferredHeight;
    // The closing gap is created first and pushes the element one further. Moving from 1 to 3, the
    // gap takes 1 and the element 2, so the opening gap needs 3 + 2 = 5 to stand behind the old
    // number 3. Moving to a lower index, neither is in front of the target, which is used as it
    // is.
    const Move move{targetLayoutElement,
                    CreatePlaceHolder(content, height, currentIndex),
                    CreatePlaceHolder(content, 0.0f, isDownMove ? targetSiblingIndex : targetSiblingIndex + 2),
                    targetSiblingIndex,
                    height,
                    isDownMove,
                    std::move(onMoving),
                    std::move(callback)};

    // The element gets the same anchors as the placeholders, so that their anchored positions can
    // be applied to it directly. Its local position is kept across the change to hold it where it
    // was.
    const Vector3 position = rect.LocalPosition();
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetLocalPosition(position);
    rect.SetAsLastSibling();
    targetLayoutElement->ignoreLayout = true;
    moving = targetLayoutElement;

    // Lays the list out with the gaps in it, since `Play` takes the path of the element from their
    // positions.
    UiLayout::RebuildNow(RectTransform::Of(*content));
    Scheduler::Instance()->CallMethodWithDelay(
        this, [this, move] { Play(move); }, 0.0f);
}

Ref<LayoutElement> ScrollElementsMoveUtility::CreatePlaceHolder(Transform* content, float height, int siblingIndex) {
    const auto gap =
        SceneObject::Create<RectTransform>("PlaceHolderLayoutElement", content)->AddComponent<LayoutElement>();
    gap->GetRectTransform().SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    gap->transform->SetSiblingIndex(siblingIndex);
    SetHeight(gap, height);
    placeHoldersElements.push_back(gap);
    return gap;
}

void ScrollElementsMoveUtility::Play(const Move& move) {
    // The element may have been destroyed while the call was waiting.
    if (!move.element) return;

    // The two heights always add up to that of the element: at a share of 0.25 and a height of 200
    // they are 150 and 50, so the list keeps its length.
    const auto shiftGaps = [move](float share) {
        SetHeight(move.closingGap, (1.0f - share) * move.height);
        SetHeight(move.openingGap, share * move.height);
    };
    factorAnimation.Play(shiftGaps, this);

    // The opening gap is still empty here, and the path must end at the middle of the full one.
    // For a height of 200 that is 100 lower when moving to a lower index. Otherwise it is 100
    // higher, as the closing gap above gives up its 200 meanwhile.
    const Vector2 halfGap(0.0f, move.height * (move.isDownMove ? -0.5f : 0.5f));
    animation.beginValue = Vector3(move.closingGap->GetRectTransform().AnchoredPosition(), 0.0f);
    animation.endValue = Vector3(move.openingGap->GetRectTransform().AnchoredPosition() + halfGap, 0.0f);
    const auto step = [move](Vector3 position) {
        move.element->GetRectTransform().SetAnchoredPosition(position);
        move.onMoving(position);
    };
    animation.Play(step, this, {this, [this, move] { Finish(move); }}).SetTarget(move.element);
}

void ScrollElementsMoveUtility::Finish(const Move& move) {
    for (LayoutElement* gap : {move.closingGap.Get(), move.openingGap.Get()}) {
        // Forgotten here so that `Deinitialize` does not destroy it a second time.
        std::erase(placeHoldersElements, gap);
        // It lingers until the end of the frame, and must not count for the index below.
        gap->transform->SetParent(nullptr);
        Destroy(gap->sceneObject);
    }
    move.element->transform->SetSiblingIndex(move.siblingIndex);
    move.element->ignoreLayout = false;
    if (moving == move.element) moving = nullptr;
    // Comes last, so that the callback finds the element at its new index and back in the layout.
    move.callback();
}

}  // namespace Inkvale
