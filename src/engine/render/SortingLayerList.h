#pragma once

#include <vector>

#include "engine/assets/Asset.h"

namespace Inkvale {

/// The names of the sorting layers, from back to front.
class SortingLayerList final : public Asset {
public:
    static const SortingLayerList& Get();

    void Fields(FieldVisitor& visit) override;
    void OnLoaded() override;

    std::vector<std::string> names;
    int defaultIndex = 0;
};

}  // namespace Inkvale
