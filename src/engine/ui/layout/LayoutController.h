#pragma once

#include "engine/ui/UiBehaviour.h"

namespace Inkvale {

/// The base of what sizes or places rectangles in the layout pass.
class LayoutController : public UiBehaviour {
protected:
    void OnEnable() override;
    void OnDisable() override;

    /// All widths are settled, parents first, and then all heights.
    virtual void ApplyLayout(Axis axis) = 0;
    /// One that sizes its own rectangle runs before the others on its object.
    virtual bool SizesItself() const { return false; }
    /// Makes the next pass write also what has not changed.
    virtual void ForgetLayout() {}

private:
    friend class UiLayout;
};

}  // namespace Inkvale
