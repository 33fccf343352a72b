#pragma once

#include "engine/scene/Component.h"

namespace Inkvale {

/// Ends the run when the button of its object is clicked.
class QuitButton final : public Component {
private:
    void Awake() override;
};

}  // namespace Inkvale
