#pragma once

#include "engine/scene/Component.h"
#include "presentation/debug/TouchSequence.h"

namespace Inkvale {

class TouchSequenceButton;

/// The invisible buttons on the edges of the screen. They begin untappable.
class TouchSequenceView final : public Component {
public:
    void Fields(FieldVisitor& visit) override;

    int ButtonsCount() const { return static_cast<int>(buttons.size()); }
    void SetInteractable(bool value);
    /// Shows for a moment where they are.
    void Blink();

    Event<Corner> ButtonClicked;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<TouchSequenceButton>> buttons;
};

}  // namespace Inkvale
