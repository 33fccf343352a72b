/*
 * Starts a sampler for each body when the figure's ragdoll is applied, and looks samplers up by
 * body for code that needs a limb's earlier motion. Before the fall the list is empty, so each
 * lookup gives null.
 */
#include "targets/ragdoll/RagdollPreviousFrameBodies.h"

#include "core/settings/FindRow.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/skeleton/SkeletonRagdoll2D.h"
#include "levels/physics/PreviousFrameRigidbody2D.h"
#include "targets/LevelTarget.h"
#include "targets/ragdoll/RagdollLevelTargetComponent.h"

namespace Inkvale {

RagdollPreviousFrameBodies::RagdollPreviousFrameBodies(LevelTarget* target) : levelTarget(target) {}

void RagdollPreviousFrameBodies::Initialize() {
    RagdollLevelTargetComponent::OnRagdollApplied.Add(this, &RagdollPreviousFrameBodies::Ragdoll_OnRagdollApplied);
}

void RagdollPreviousFrameBodies::Deinitialize() {
    // The exchange empties the member first, so a second call finds no samplers left to shut down.
    for (const Pair& pair : std::exchange(previousRigidbodies, {})) pair.sampler->Deinitialize();
    RagdollLevelTargetComponent::OnRagdollApplied.RemoveAll(this);
}

PreviousFrameRigidbody2D* RagdollPreviousFrameBodies::GetPreviousRigidbody(const Rigidbody2D* body) const {
    const Pair* pair = body != nullptr ? FindRow(previousRigidbodies, &Pair::body, body) : nullptr;
    return pair != nullptr ? pair->sampler.get() : nullptr;
}

void RagdollPreviousFrameBodies::Ragdoll_OnRagdollApplied(LevelTarget* target) {
    // The null test comes first because a lost figure and a null argument would otherwise count as
    // equal.
    if (target == nullptr || target != levelTarget) return;

    for (Rigidbody2D* body : target->Ragdoll2D()->Rigidbodies()) {
        // A body that already has a sampler keeps it, so a repeated event adds no second pair.
        if (body == nullptr || GetPreviousRigidbody(body) != nullptr) continue;
        previousRigidbodies.push_back({body, Make<PreviousFrameRigidbody2D>(body)});
        previousRigidbodies.back().sampler->Initialize();
    }
}

}  // namespace Inkvale
