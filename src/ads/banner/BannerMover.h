#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace Inkvale {

class RectTransform;

/// Lifts the lower edge of some rectangles clear of the advertising banner while it is up.
class BannerMover final : public Component {
public:
    void Fields(FieldVisitor& visit) override;
    void OnShowBanner();
    void OnHideBanner();

private:
    void OnEnable() override;
    void OnDisable() override;
    void MoveLowerEdges(float distance);

    std::vector<Ref<RectTransform>> movable;
    /// Set while they are lifted. The banner's height may have changed since.
    std::optional<float> appliedLift;
};

}  // namespace Inkvale
