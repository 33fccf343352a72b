#pragma once

#include <vector>

#include "engine/ui/Alignment.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/layout/LayoutController.h"

namespace Inkvale {

/// The base of the groups that arrange their active children, each anchored at the group's top left. A child is
/// written only when its slot changes, so a tween can move it meanwhile.
class LayoutGroup : public LayoutController, public ILayoutElement {
public:
    void Fields(FieldVisitor& visit) override;

    Insets padding;
    Alignment childAlignment = Alignment::Center;

protected:
    /// The children that take part, in order. Valid until the next call.
    const std::vector<RectTransform*>& CollectChildren();

    /// Distances run from the left and from the top.
    float AlignmentAlong(Axis axis) const;
    float InnerLength(Axis axis) const;
    /// Where something of that length starts when it is aligned inside the padding.
    float AlignedStart(Axis axis, float length) const;
    /// `index` counts in the children last collected.
    void PlaceChild(std::size_t index, Axis axis, float start, float length);

private:
    struct Slot {
        Ref<RectTransform> child;
        float start = 0.0f;
        float length = 0.0f;
    };

    void ForgetLayout() override;

    std::vector<RectTransform*> children;
    std::array<std::vector<Slot>, 2> slots;
};

}  // namespace Inkvale
