#pragma once

#include "engine/base/Color.h"
#include "targets/LevelTargetComponent.h"

namespace Inkvale {

/// The base of the components that outline a figure. The outline's tween has the component as its id.
class OutlineLevelTargetComponent : public LevelTargetComponent {
protected:
    void SetOutlineMaterial();
    void PlayOutlineAnimation(Color color);
    void RemoveOutline();
};

}  // namespace Inkvale
