#pragma once

#include "engine/scene/Component.h"

namespace Inkvale {

/// Dresses the skeleton on its object as the player's shooter whenever it appears.
class ShooterPortrait final : public Component {
public:
    void Fields(FieldVisitor& visit) override;

private:
    void OnEnable() override;

    /// Wears the outfit that the result screen's bar leads to instead, while there is one.
    bool prefersOfferedSkin = false;
};

}  // namespace Inkvale
