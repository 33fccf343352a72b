#pragma once

#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class Rigidbody2D;

/// Samples a body before each physics step and gives the sample before the latest. A contact handler learns from it how
/// the body moved before the solver resolved the contact. A body that is missing or gone samples as zero.
class PreviousFrameRigidbody2D final : public Object, public IInitializable, public IDeinitializable {
public:
    explicit PreviousFrameRigidbody2D(Rigidbody2D* rigidbody2D);

    /// Starts sampling, with both samples taken now. Pair it with `Deinitialize`: a second call subscribes again.
    void Initialize() override;
    /// The last values stay readable.
    void Deinitialize() override;

    Vector3 Position() const { return position; }
    void SetPosition(Vector3 value) { position = value; }
    Vector2 Velocity() const { return velocity; }
    void SetVelocity(Vector2 value) { velocity = value; }
    /// The body's mass now.
    float Mass() const;

private:
    void Sample();

    Ref<Rigidbody2D> mainRigidbody2D;
    Vector2 savedVelocity;
    Vector3 savedPosition;
    Vector3 position;
    Vector2 velocity;
};

}  // namespace Inkvale
