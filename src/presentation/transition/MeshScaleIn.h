#pragma once

#include "presentation/transition/MeshScale.h"

namespace Inkvale {

/// Covers the screen.
class MeshScaleIn final : public MeshScale {
public:
    using MeshScale::MeshScale;
    void Run(Callback<> ended) override;
};

}  // namespace Inkvale
