#pragma once

#include "presentation/transition/MeshScale.h"

namespace Inkvale {

/// Uncovers the screen.
class MeshScaleOut final : public MeshScale {
public:
    using MeshScale::MeshScale;
    void Run(Callback<> ended) override;
};

}  // namespace Inkvale
