/*
 * Implements a gallery of collectible cells, a pager that shows them page by page, its row of dots
 * and a small spinner. A cell copies its flags from GalleryItemData in Initialize, and
 * SetStateOfGroups turns those flags into visible elements, so it has to run after each flag
 * change. The pager stores its scroll position in the viewport's left padding: dragging writes it
 * directly, and Update slides it to the current page once the finger is up. Cells are reset by
 * another Initialize, while pages and dots come from pools that grow and are never trimmed, so
 * Initialize can be called again with another count.
 */
#include "uikit/screens/GalleryItem.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/base/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/layout/UiLayout.h"
#include "uikit/sound/UiSoundPlayer.h"

namespace Inkvale::UiKit {

void VisualElement::Fields(FieldVisitor& visit) {
    visit("elementType", elementType);
    visit("visualElement", visualElement);
}

void VisualElement::SetActiveElement(bool isActive) const {
    if (visualElement) visualElement->SetActive(isActive);
}

void VisualElementGroup::Fields(FieldVisitor& visit) {
    visit("groupTypes", groupTypes);
    visit("groupVisualElements", groupVisualElements);
}

void GalleryItemState::Fields(FieldVisitor& visit) {
    visit("groups", groups);
}

// Closed and Opened are opposites, so exactly one of them applies, while Selected is independent.
// An available, selected cell shows Opened and Selected together; an unavailable one that is not
// selected shows Closed alone.
bool GalleryItemState::IsElementAvailable(GroupTypes groupType, ElementTypes elementType) const {
    if (groupType != GroupTypes::Default) return false;
    switch (elementType) {
        case ElementTypes::Closed: return !IsAvailable;
        case ElementTypes::Opened: return IsAvailable;
        case ElementTypes::Selected: return IsSelected;
    }
    return false;
}

void GalleryItemState::SetStateOfGroups() const {
    for (const VisualElementGroup& group : groups) {
        for (const VisualElement& element : group.groupVisualElements)
            element.SetActiveElement(IsElementAvailable(group.groupTypes, element.elementType));
    }
}

void GalleryItemState::SetTemporalSprite(Sprite* sprite) {
    const auto group = std::ranges::find(groups, GroupTypes::Default, &VisualElementGroup::groupTypes);
    if (group == groups.end()) return;
    const auto closed =
        std::ranges::find(group->groupVisualElements, ElementTypes::Closed, &VisualElement::elementType);
    if (closed == group->groupVisualElements.end() || !closed->visualElement) return;
    closedBackgroundImage = closed->visualElement->GetComponent<Image>();
    if (!closedBackgroundImage) return;
    // The template's sprite is saved once, before the first overwrite. Without the flag a second
    // call would save the placeholder as the original. A null check on the saved sprite couldn't
    // replace it, since the template's own sprite may be null.
    if (!hasOriginClosedSprite) {
        originClosedSprite = closedBackgroundImage->sprite;
        hasOriginClosedSprite = true;
    }
    closedBackgroundImage->sprite = sprite != nullptr ? sprite : originClosedSprite.Get();
}

void GalleryItem::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("icon", icon);
    visit("itemState", itemState);
    visit("newItemIndicator", newItemIndicator);
    visit("unlockSoundPlayer", unlockSoundPlayer);
    visit("selectedSoundPlayer", selectedSoundPlayer);
    visit("scaleAnimationTime", scaleAnimationTime);
    visit("confettiFX", confettiFX);
}

// Initialize and LoadIcon use the icon without a null check, and SetTemporalSprite looks for its
// image on the Closed element of the Default group, so content lacking either is rejected here.
void GalleryItem::CheckContent() {
    const auto group = std::ranges::find(itemState.groups, GroupTypes::Default, &VisualElementGroup::groupTypes);
    if (group == itemState.groups.end() ||
        std::ranges::none_of(group->groupVisualElements,
                             [](const VisualElement& element) { return element.elementType == ElementTypes::Closed; }))
        throw ContentError("a gallery cell needs a Default group with a Closed element");
    if (!icon) throw ContentError("a gallery cell needs its \"icon\"");
}

void GalleryItem::Initialize(GalleryItemData* cellData, std::function<void(GalleryItem*)> onSelectedCallback,
                             Sprite* temporalSprite) {
    // Only the pointer is kept, so the data must not be null and must outlive its use by the cell.
    data = cellData;
    itemState.IsAvailable = data->isOpened;
    onSelected = std::move(onSelectedCallback);
    isClikable = data->isSelectable;
    // Hidden first because a reused cell may still show its former icon; LoadIcon switches it on
    // again only for an opened item.
    icon->sceneObject->SetActive(false);
    HideNewIndicator();
    if (itemState.IsAvailable) LoadIcon();
    itemState.SetTemporalSprite(temporalSprite);
    // Set directly and not through SetIsSelected, so filling a cell that is already selected
    // doesn't fire onSelected.
    itemState.IsSelected = data->isSelected;
    itemState.SetStateOfGroups();
}

// Deselecting is silent; selecting calls back each time, even if the cell was selected already.
// The flag in GalleryItemData is left as it was.
void GalleryItem::SetIsSelected(bool value) {
    itemState.IsSelected = value;
    itemState.SetStateOfGroups();
    if (value && onSelected) onSelected(this);
}

void GalleryItem::OnPointerClick(const PointerEventData&) {
    if (!itemState.IsAvailable || !isClikable) return;
    SetIsSelected(true);
    // A quick second tap would otherwise leave two scale tweens on one transform. The new one
    // restarts from zero and carries the transform as its id, the same key OnDestroy passes to
    // Kill.
    Tweens::Kill(transform);
    transform->SetLocalScale(Vector3(0));
    Tweens::Scale(transform, 1.0f, scaleAnimationTime).SetEase(Ease::OutBounce).SetId(transform);
    if (selectedSoundPlayer) selectedSoundPlayer->Play();
    HideNewIndicator();
}

void GalleryItem::Open() {
    // Must precede SetIsSelected, which refreshes the elements; in the other order the Closed
    // element would stay visible.
    itemState.IsAvailable = true;
    SetIsSelected(true);
    if (unlockSoundPlayer) unlockSoundPlayer->Play();
    if (confettiFX) {
        // Authored switched off, so that it does not go off as the cell appears.
        confettiFX->sceneObject->SetActive(true);
        confettiFX->Play(true);
    }
    LoadIcon();
    ShowNewIndicator();
}

void GalleryItem::LoadIcon() {
    // Without data or a reward the icon is still switched on, but with no sprite.
    icon->sprite = data && data->reward ? data->reward->Icon.Get() : nullptr;
    icon->sceneObject->SetActive(true);
}

void GalleryItem::ShowNewIndicator() {
    if (newItemIndicator) newItemIndicator->SetActive(true);
}

void GalleryItem::HideNewIndicator() {
    if (newItemIndicator) newItemIndicator->SetActive(false);
}

void GalleryItem::OnDestroy() {
    Tweens::Kill(transform);
}

void PaginationDots::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("dotTemplate", dotTemplate);
    visit("activeDot", activeDot);
    visit("dotMoveTime", dotMoveTime);
}

void PaginationDots::Initialize(int count, int activeIndex) {
    for (int i = 0; i < count; ++i) {
        // Grows the pool only when it is too short. Going from 5 dots to 3 creates none, and the
        // loop below hides dots 3 and 4.
        if (i >= static_cast<int>(dotsPool.size()))
            dotsPool.push_back(Instantiate(dotTemplate->sceneObject, transform)->transform);
        dotsPool[static_cast<std::size_t>(i)]->sceneObject->SetActive(true);
    }
    // A negative count is raised to 0 before the cast; as an unsigned value it would be huge, and
    // no old dot would be hidden.
    for (std::size_t i = static_cast<std::size_t>(std::max(count, 0)); i < dotsPool.size(); ++i)
        dotsPool[i]->sceneObject->SetActive(false);
    if (!activeDot) return;
    activeDot->SetAsLastSibling();
    // Lays out the row at once, because the highlight copies a dot's position just below and new
    // or re-enabled dots may not have been placed yet.
    if (const Ref<RectTransform> row = GetComponent<RectTransform>()) UiLayout::RebuildNow(*row);
    if (activeIndex >= 0 && activeIndex < count)
        activeDot->SetPosition(dotsPool[static_cast<std::size_t>(activeIndex)]->Position());
}

void PaginationDots::ChangeActiveIndex(int activeIndex) {
    // The pool is empty until the first Initialize, so the call that HorizontalScroll makes
    // through DropPosition before then does nothing.
    if (activeIndex < 0 || activeIndex >= static_cast<int>(dotsPool.size()) || !activeDot) return;
    Tweens::Kill(activeDot.Get());
    sequence.Kill();
    const Ref<Transform> target = dotsPool[static_cast<std::size_t>(activeIndex)];
    const Ref<Transform> dot = activeDot;
    // The highlight shrinks, jumps while invisible and grows again. With dotMoveTime at 0.5 each
    // half takes 0.25 seconds. The target's position is read at the jump, not now, so a layout
    // change in between is respected.
    sequence = Tweens::NewSequence().SetId(this);
    sequence.Append(Tweens::Scale(activeDot, 0.0f, dotMoveTime / 2));
    sequence.AppendCallback({this, [dot, target] {
                                 if (dot && target) dot->SetPosition(target->Position());
                             }});
    sequence.Append(Tweens::Scale(activeDot, 1.0f, dotMoveTime / 2));
}

void PaginationDots::OnDestroy() {
    if (activeDot) Tweens::Kill(activeDot.Get());
    sequence.Kill();
}

void HorizontalScroll::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("dragThreshold", dragThreshold);
    visit("scrollSpeed", scrollSpeed);
    visit("viewport", viewport);
    visit("contentTemplate", contentTemplate);
    visit("paginationDots", paginationDots);
}

RectTransform& HorizontalScroll::ViewportRect() const {
    return *viewport->GetComponent<RectTransform>();
}

Canvas* HorizontalScroll::ParentCanvas() {
    if (!canvas) canvas = GetComponentInParent<Canvas>();
    return canvas;
}

float HorizontalScroll::PageWidth() const {
    return ViewportRect().Size().x;
}

// The left padding is the scroll position itself: 0 shows the first page, and with pages 1080
// wide, -1080 shows the second.
int HorizontalScroll::Offset() const {
    return static_cast<int>(viewport->padding.left);
}

void HorizontalScroll::SetOffset(int offset) {
    viewport->padding.left = static_cast<float>(offset);
}

void HorizontalScroll::Update() {
    if (isDragging || !viewport) return;
    // Cut to a whole number like Offset, so that the two can become equal: width 1080.5 on page 1
    // gives -1080.
    const int target = static_cast<int>(PageWidth() * static_cast<float>(-currentIndex));
    const int offset = Offset();
    if (offset == target) return;
    const float step = scrollSpeed * Time::UnscaledDeltaTime();
    const int distance = target - offset;
    // Lands exactly on the target when less than a step remains, otherwise the offset would swing
    // around it. At speed 4000 and a 0.016 second frame a step is 64 units.
    if (static_cast<float>(std::abs(distance)) <= step) return SetOffset(target);
    SetOffset(offset + static_cast<int>(distance > 0 ? step : -step));
}

void HorizontalScroll::OnBeginDrag(const PointerEventData& pointer) {
    isDragging = true;
    dragStartX = pointer.position.x;
}

void HorizontalScroll::OnDrag(const PointerEventData& pointer) {
    Canvas* parent = ParentCanvas();
    // Pointer positions are in screen pixels, the padding in canvas units. A canvas 1080 wide on a
    // 540 pixel screen gives 2, so a 100 pixel drag moves the page by 200.
    const float scale = parent ? parent->GetRectTransform().Size().x / static_cast<float>(Screen::Width()) : 1.0f;
    // Measured from the start of the drag and the page's resting place, not added to the last
    // offset, so rounding doesn't build up.
    SetOffset(
        static_cast<int>((pointer.position.x - dragStartX) * scale + PageWidth() * static_cast<float>(-currentIndex)));
}

void HorizontalScroll::OnEndDrag(const PointerEventData& pointer) {
    // Lets Update run again; it slides on from wherever the drag left the offset.
    isDragging = false;
    Canvas* parent = ParentCanvas();
    const float scale = parent ? parent->GetRectTransform().Size().x / static_cast<float>(Screen::Width()) : 1.0f;
    const float moved = (pointer.position.x - dragStartX) * scale;
    int index = currentIndex;
    if (moved < dragThreshold) ++index;
    if (moved > dragThreshold) --index;
    // The index may lie one past either end here. SetActiveIndex clamps it, and the page then
    // slides back to its place.
    SetActiveIndex(index);
}

void HorizontalScroll::Initialize(int count) {
    DropPosition();
    currentCount = count;
    for (int i = 0; i < count; ++i) {
        if (i >= static_cast<int>(pool.size()))
            pool.push_back(Instantiate(contentTemplate->sceneObject, viewport->transform)->transform);
        Transform* page = pool[static_cast<std::size_t>(i)];
        page->sceneObject->SetActive(true);
        // Pages take the viewport's size because Update finds a page by multiplying its index by
        // that width.
        if (const Ref<RectTransform> rect = page->sceneObject->GetComponent<RectTransform>())
            rect->SetSizeDelta(ViewportRect().Size());
    }
    for (std::size_t i = static_cast<std::size_t>(std::max(count, 0)); i < pool.size(); ++i)
        pool[i]->sceneObject->SetActive(false);
    if (paginationDots) paginationDots->Initialize(count, 0);
}

void HorizontalScroll::SetActiveIndex(int index) {
    // The inner max keeps the upper bound at 0 for an empty pager, as std::clamp requires bounds
    // in order. With 3 pages, index 3 becomes 2. Only the index changes here; Update does the
    // sliding.
    currentIndex = std::clamp(index, 0, std::max(currentCount - 1, 0));
    if (paginationDots) paginationDots->ChangeActiveIndex(currentIndex);
}

// Sets offset and index together, so the pager jumps to the first page and Update has no distance
// left to slide.
void HorizontalScroll::DropPosition() {
    SetOffset(0);
    currentIndex = 0;
    if (paginationDots) paginationDots->ChangeActiveIndex(0);
}

void Rotator::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("speed", speed);
}

void Rotator::Update() {
    // Speed is in degrees per second for each axis: 90 over a 0.016 second frame turns 1.44
    // degrees. Multiplying on the right applies the turn around the object's own axes.
    transform->SetLocalRotation(transform->LocalRotation() * Quaternion(glm::radians(speed * Time::DeltaTime())));
}

}  // namespace Inkvale::UiKit
