#pragma once

#include "engine/scene/Component.h"

namespace Inkvale {

/// Plays a sound whenever the button of its object is clicked.
class ButtonSound final : public Component {
public:
    void Fields(FieldVisitor& visit) override;

    std::string onClickSound;

private:
    void Awake() override;
    void Button_OnClick();
};

}  // namespace Inkvale
