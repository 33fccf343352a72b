#pragma once

#include "core/enums/ShooterColorType.h"
#include "engine/scene/Component.h"

namespace Inkvale {

/// Dresses the skeleton on its object as the player's shooter whenever it appears.
class ShooterPortrait final : public Component {
public:
    void Fields(FieldVisitor& visit) override;

private:
    void OnEnable() override;
    static ShooterColorType ShootersColor();

    /// Wears the outfit that the result screen's bar leads to instead, while there is one.
    bool prefersOfferedSkin = false;
    /// Wears the colour of the level's first shooter, as it was in play; otherwise the outfits' neutral colour.
    bool wearsShootersColor = false;
};

}  // namespace Inkvale
