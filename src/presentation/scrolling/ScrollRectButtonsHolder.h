#pragma once

#include <vector>

#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "engine/base/Ref.h"
#include "presentation/scrolling/IScrollButton.h"

namespace Inkvale {

class IScrollHelper;

/// Lets a drag that starts and ends on a button of a list still click it; one that leaves the button releases it.
class ScrollRectButtonsHolder final : public Object, public IInitializable, public IDeinitializable {
public:
    ScrollRectButtonsHolder(IScrollHelper* scrollHelper, std::vector<Ref<IScrollButton>> scrollButtons);

    void Initialize() override;
    void Deinitialize() override;

private:
    void Scroll_OnBeginDrag(const PointerEventData& pointer);
    void Scroll_OnDrag(const PointerEventData& pointer);
    void Scroll_OnEndDrag(const PointerEventData& pointer);
    void StopFollowingDrag();

    Ref<IScrollHelper> scrollHelper;
    std::vector<Ref<IScrollButton>> scrollButtons;
    /// Of the button on which the drag began, in the world.
    Rect startDragRect;
};

}  // namespace Inkvale
