#pragma once

#include <memory>
#include <vector>

#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class LevelTarget;
class PreviousFrameRigidbody2D;
class Rigidbody2D;

/// Samples every body of a figure's ragdoll, from the moment it is built.
class RagdollPreviousFrameBodies final : public Object, public IInitializable, public IDeinitializable {
public:
    explicit RagdollPreviousFrameBodies(LevelTarget* target);

    void Initialize() override;
    void Deinitialize() override;

    /// Null for a body that is not sampled.
    PreviousFrameRigidbody2D* GetPreviousRigidbody(const Rigidbody2D* body) const;

private:
    struct Pair {
        Ref<Rigidbody2D> body;
        std::shared_ptr<PreviousFrameRigidbody2D> sampler;
    };

    void Ragdoll_OnRagdollApplied(LevelTarget* target);

    Ref<LevelTarget> levelTarget;
    std::vector<Pair> previousRigidbodies;
};

}  // namespace Inkvale
