#pragma once

#include "engine/scene/Component.h"

namespace Inkvale {

class SkeletonPartRenderer;

/// While enabled, has the `SkeletonAnimation` of its object drawn by part renderers, so that something else can be
/// sorted in between the parts.
class SkeletonRenderSeparator final : public Component {
public:
    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;

    /// Back to front.
    const std::vector<Ref<SkeletonPartRenderer>>& PartRenderers() const { return partRenderers; }

private:
    void OnEnable() override { SetSeparated(true); }
    void OnDisable() override { SetSeparated(false); }
    void SetSeparated(bool isSeparated);

    std::vector<Ref<SkeletonPartRenderer>> partRenderers;
};

}  // namespace Inkvale
