#pragma once

#include "engine/ui/UiBehaviour.h"

namespace Inkvale {

/// Tells a layout group what size its object wants, over what the object's content says, or takes it out of the layout.
class LayoutElement final : public UiBehaviour {
public:
    void Fields(FieldVisitor& visit) override;

    bool ignoreLayout = false;
    /// A negative one is not set.
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    /// Its share of the room that is left over.
    float flexibleWidth = 0.0f;
    float flexibleHeight = 0.0f;
};

}  // namespace Inkvale
