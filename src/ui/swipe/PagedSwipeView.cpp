/*
 * Lays pages out side by side at a fixed step and shows one by sliding their shared content the
 * opposite way. A finished drag, NextPage and PreviousPage all end in GoToPage, which alone moves
 * the content with a tween and raises the event. Changes to the row or its spacing go through
 * Layout, which places everything at once.
 */
#include "ui/swipe/PagedSwipeView.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/ui/RectTransform.h"

namespace Inkvale {

void PagedSwipeView::Fields(FieldVisitor& visit) {
    UiBehaviour::Fields(visit);
    visit("content", content);
    visit("pages", pages);
    visit("currentPage", currentPage);
    visit("pageSpacing", pageSpacing);
    visit("skipInactivePages", skipInactivePages);
    visit("pageChangeTime", pageChangeTime);
    visit("flickDistance", flickDistance);
}

int PagedSwipeView::IndexOf(const RectTransform* page) const {
    const auto found =
        std::ranges::find_if(pages, [page](const Ref<RectTransform>& each) { return each.Get() == page; });
    return found == pages.end() ? -1 : static_cast<int>(found - pages.begin());
}

// With a view 1080 wide and a spacing of 20 the step is 1100, so page 2 sits at 2200 and the
// content at -2200 brings it to the front.
float PagedSwipeView::PageStep() const {
    return GetRectTransform().Width() + pageSpacing;
}

float PagedSwipeView::ContentPositionOf(int index) const {
    return -PageStep() * static_cast<float>(index);
}

void PagedSwipeView::Layout() {
    for (int i = 0; i < PageCount(); ++i) {
        // An empty reference keeps its slot, so the pages after it don't shift.
        if (RectTransform* page = pages[i].Get()) page->SetAnchoredPosition({PageStep() * static_cast<float>(i), 0.0f});
    }
    if (content) content->SetAnchoredPosition({ContentPositionOf(currentPage), content->AnchoredPosition().y});
}

void PagedSwipeView::SetPageSpacing(float value) {
    pageSpacing = value;
    Layout();
}

bool PagedSwipeView::IsSkipped(int index) const {
    return skipInactivePages && (!pages[index] || !pages[index]->sceneObject->IsActiveSelf());
}

// Walks in the direction of `step` past skipped pages. When none is left it returns `from`, so a
// swipe beyond the last page just settles on the current one. `step` must not be 0, or a skipped
// start would loop forever.
int PagedSwipeView::Neighbour(int from, int step) const {
    for (int index = from + step; index >= 0 && index < PageCount(); index += step) {
        if (!IsSkipped(index)) return index;
    }
    return from;
}

void PagedSwipeView::GoToPage(int index, bool immediately) {
    if (PageCount() == 0) return;
    // An index out of range goes to the nearest end: with 3 pages, 7 becomes 2.
    index = std::clamp(index, 0, PageCount() - 1);
    const bool changed = index != currentPage;
    currentPage = index;
    if (content) {
        // The tween carries this view as its id, so a new page change stops the one still running
        // instead of both moving the content.
        Tweens::Kill(this);
        const Vector2 from = content->AnchoredPosition();
        const Vector2 to{ContentPositionOf(index), from.y};
        if (immediately || pageChangeTime <= 0.0f) {
            content->SetAnchoredPosition(to);
        } else {
            Tweens::ToVector({from, 0.0f}, {to, 0.0f}, pageChangeTime,
                             {this, [this](Vector3 position) { content->SetAnchoredPosition(position); }})
                .SetEase(Ease::OutQuad)
                .SetId(this);
        }
    }
    // Raised as soon as the page is chosen, while the content may still be sliding.
    if (changed) OnPageChanged.Raise(currentPage);
}

void PagedSwipeView::NextPage() {
    GoToPage(Neighbour(currentPage, 1));
}

void PagedSwipeView::PreviousPage() {
    GoToPage(Neighbour(currentPage, -1));
}

void PagedSwipeView::AddPage(RectTransform* page) {
    // A page already in the row is ignored, since IndexOf finds only the first match.
    if (page == nullptr || IndexOf(page) >= 0) return;
    if (content) page->SetParent(content.Get(), Keep::LocalPose);
    pages.emplace_back(page);
    Layout();
}

void PagedSwipeView::RemovePage(RectTransform* page) {
    const int index = IndexOf(page);
    if (index < 0) return;
    pages.erase(pages.begin() + index);
    // Removing the last of 3 pages while it is in front moves the index from 2 to 1; an emptied
    // row gives 0.
    if (currentPage >= PageCount()) currentPage = std::max(PageCount() - 1, 0);
    Layout();
}

void PagedSwipeView::OnEndDrag(const PointerEventData& pointer) {
    const float moved = pointer.position.x - pointer.pressPosition.x;
    // A drag that is too short still calls GoToPage, which slides the content back into place.
    // With a distance of 60, -80 leads to the next page and 40 stays.
    if (std::abs(moved) < flickDistance) return GoToPage(currentPage);
    moved < 0.0f ? NextPage() : PreviousPage();
}

}  // namespace Inkvale
