#pragma once

#include "engine/scene/Component.h"

namespace Inkvale::UiKit {

/// Keeps the renderer or canvas of its object at a fixed distance from the sorting order of its item.
class RelativeSortingOrder final : public Component {
public:
    void Fields(FieldVisitor& visit) override;
    void Apply(std::string_view layerName, int rootOrder);

private:
    void OnEnable() override;

    /// Applies itself whenever it is enabled, not only when the item is initialised.
    bool isDynamic = false;
    int order = 0;
};

}  // namespace Inkvale::UiKit
