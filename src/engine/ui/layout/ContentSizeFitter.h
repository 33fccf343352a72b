#pragma once

#include "engine/ui/layout/LayoutController.h"

namespace Inkvale {

/// Gives its rectangle the size that the text or layout group on the same object prefers.
class ContentSizeFitter final : public LayoutController {
public:
    void Fields(FieldVisitor& visit) override;

    bool Fits(Axis axis) const { return axis == Axis::Horizontal ? fitsWidth : fitsHeight; }

    bool fitsWidth = false;
    bool fitsHeight = false;

private:
    void ApplyLayout(Axis axis) override;
    bool SizesItself() const override { return true; }
};

}  // namespace Inkvale
