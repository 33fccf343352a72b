#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/events/PointerHandlers.h"

namespace Inkvale {

/// A horizontal row of pages under a content, one in front at a time. A flick, or a call, brings the next or the
/// previous page; pages can be added at the end and removed without being destroyed.
class PagedSwipeView final : public UiBehaviour, public IDragHandler {
public:
    /// The page now in front.
    Event<int> OnPageChanged;

    void Fields(FieldVisitor& visit) override;

    int CurrentPage() const { return currentPage; }
    int PageCount() const { return static_cast<int>(pages.size()); }
    /// -1 for one that is not a page.
    int IndexOf(const RectTransform* page) const;
    RectTransform* Page(int index) const { return pages[index].Get(); }

    /// Raises the change only when the page is another.
    void GoToPage(int index, bool immediately = false);
    void NextPage();
    void PreviousPage();
    void AddPage(RectTransform* page);
    /// Takes it off the row, but leaves it alive where it is.
    void RemovePage(RectTransform* page);

    float PageSpacing() const { return pageSpacing; }
    void SetPageSpacing(float value);
    bool skipInactivePages = false;
    /// Seconds of a tweened page change.
    float pageChangeTime = 0.3f;
    /// Screen pixels that a drag must cover to change the page.
    float flickDistance = 60.0f;

    void OnBeginDrag(const PointerEventData& pointer) override {}
    void OnEndDrag(const PointerEventData& pointer) override;

private:
    void Layout();
    float PageStep() const;
    float ContentPositionOf(int index) const;
    bool IsSkipped(int index) const;
    int Neighbour(int from, int step) const;

    Ref<RectTransform> content;
    std::vector<Ref<RectTransform>> pages;
    int currentPage = 0;
    float pageSpacing = 0.0f;
};

}  // namespace Inkvale
