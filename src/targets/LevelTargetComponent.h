#pragma once

#include "engine/base/Ref.h"
#include "levels/model/LevelObjectComponent.h"

namespace Inkvale {

class LevelTarget;

/// One behaviour of a figure. `Initialize` runs before the figure's colour is loaded, and on a boss also while the
/// component is enabled.
class LevelTargetComponent : public LevelObjectComponent {
public:
    /// An override calls this first.
    virtual void Initialize(LevelTarget* target);

protected:
    Ref<LevelTarget> levelTarget;
};

}  // namespace Inkvale
