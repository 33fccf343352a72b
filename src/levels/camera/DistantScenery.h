#pragma once

#include "engine/scene/Behaviour.h"

namespace Inkvale {

/// Keeps its object the same on the screen however the level's camera pans and zooms, as a far landscape would stay.
class DistantScenery final : public Behaviour {
private:
    void LateUpdate() override;
};

}  // namespace Inkvale
