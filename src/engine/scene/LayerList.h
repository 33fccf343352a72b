#pragma once

#include <vector>

#include "engine/assets/Asset.h"

namespace Inkvale {

/// The names of the layers, in the order of their indices.
class LayerList final : public Asset {
public:
    static const LayerList& Get();

    void Fields(FieldVisitor& visit) override;
    void OnLoaded() override;

    std::vector<std::string> names;
};

}  // namespace Inkvale
