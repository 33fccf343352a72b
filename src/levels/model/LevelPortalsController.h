#pragma once

#include "engine/scene/Component.h"

namespace Inkvale {

/// Marks an object in a template; it has no behaviour.
class LevelPortalsController final : public Component {};

}  // namespace Inkvale
