#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Inkvale {

class LayoutElement;

/// Enlarges a layout cell by fixed amounts, to make room for a notch.
class IphoneXCellInfo final : public Component {
public:
    void Fields(FieldVisitor& visit) override;

    Ref<Inkvale::LayoutElement> LayoutElement();
    /// Enlarges the cell once, however often it is called.
    void RecalculateValues();

private:
    bool isMonobrowSize = false;
    float additionalHeight = 0.0f;
    float additionalWidth = 0.0f;
    Ref<Inkvale::LayoutElement> layoutElement;
    std::optional<Vector2> initialSize;
};

}  // namespace Inkvale
