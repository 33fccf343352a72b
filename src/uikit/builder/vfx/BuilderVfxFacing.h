#pragma once

#include "engine/scene/Behaviour.h"

namespace Inkvale::UiKit {

/// Turns an effect's root to the builder camera every frame. Particles and sprites are flat in their own xy plane and
/// are not depth-tested, so a builder effect emits in local space under this root, and its renderers sort after the
/// solids.
class BuilderVfxFacing final : public Behaviour {
public:
    void Face();

private:
    void OnEnable() override { Face(); }
    void LateUpdate() override { Face(); }
};

}  // namespace Inkvale::UiKit
