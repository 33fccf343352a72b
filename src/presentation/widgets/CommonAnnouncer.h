#pragma once

#include <optional>

#include "core/animation/ValueAnimation.h"
#include "core/lifecycle/IDeinitializable.h"
#include "engine/scene/Behaviour.h"

namespace Inkvale {

class CanvasGroup;

/// A label that rises from a point while it fades and scales.
class CommonAnnouncer : public Behaviour, public IDeinitializable {
public:
    struct Data {
        void Fields(FieldVisitor& visit);

        /// Its two values are set at each play.
        VectorAnimation moveAnimation;
        std::optional<FactorAnimation> alphaAnimation;
        std::optional<VectorAnimation> scaleAnimation;
    };

    void Fields(FieldVisitor& visit) override;
    /// Stops it where it is.
    void Deinitialize() override;

    void SetupData(Data value) { data = std::move(value); }
    void SetupData(VectorAnimation moveAnimation, std::optional<FactorAnimation> alphaAnimation,
                   std::optional<VectorAnimation> scaleAnimation = std::nullopt) {
        data = {std::move(moveAnimation), std::move(alphaAnimation), std::move(scaleAnimation)};
    }

    /// An announcement that is running jumps to its end first.
    void PlayLocal(Vector3 beginPosition, Vector3 offset);
    bool IsTweenActive() const;

protected:
    Ref<CanvasGroup> canvasGroup;
    Data data;
};

}  // namespace Inkvale
