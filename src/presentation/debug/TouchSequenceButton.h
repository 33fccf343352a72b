#pragma once

#include "engine/base/Fields.h"
#include "engine/ui/controls/Button.h"
#include "presentation/debug/TouchSequence.h"

namespace Inkvale {

/// Says which edge of the screen a button stands for.
class TouchSequenceButton final : public Component {
public:
    void Fields(FieldVisitor& visit) override {
        Component::Fields(visit);
        visit("button", button);
        visit("corner", corner);
    }

    Ref<Button> button;
    Corner corner = Corner::TopLeft;
};

}  // namespace Inkvale
