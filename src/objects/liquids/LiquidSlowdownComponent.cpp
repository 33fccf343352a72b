/*
 * Raises a body's drag when it enters the liquid's trigger and lowers it again on exit or when the
 * component is disabled. Each entry of slowedBodies keeps the two amounts that were added, so
 * taking them away needs neither the settings nor the collider's tag again. The handlers and
 * Disable share that list, in which a body has at most one entry.
 */
#include "objects/liquids/LiquidSlowdownComponent.h"

#include <algorithm>
#include <utility>

#include "core/settings/IngameData.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/collisions/CollisionNotifier.h"
#include "levels/collisions/CollisionUtility.h"
#include "objects/liquids/LiquidLevelObject.h"
#include "objects/liquids/LiquidSettings.h"

namespace Inkvale {

void LiquidSlowdownComponent::SlowedBody::ChangeDrag(float sign) const {
    if (!body) return;
    // The change is relative, so drag set elsewhere in the meantime is kept: with a linearDrag of
    // 3, a body at 0.5 goes to 3.5 and comes back to 0.5.
    body->SetDrag(body->Drag() + sign * linearDrag);
    body->SetAngularDrag(body->AngularDrag() + sign * angularDrag);
}

void LiquidSlowdownComponent::Enable() {
    liquid->GetCollisionNotifier()->OnCustomTriggerEnter2D.Add(this, &LiquidSlowdownComponent::Notifier_OnTriggerEnter);
    liquid->GetCollisionNotifier()->OnCustomTriggerExit2D.Add(this, &LiquidSlowdownComponent::Notifier_OnTriggerExit);
}

void LiquidSlowdownComponent::Disable() {
    liquid->GetCollisionNotifier()->OnCustomTriggerEnter2D.RemoveAll(this);
    liquid->GetCollisionNotifier()->OnCustomTriggerExit2D.RemoveAll(this);
    // The exchange empties the list before the loop, so no entry is left to be taken away a second
    // time after the next Enable.
    for (const SlowedBody& slowed : std::exchange(slowedBodies, {})) slowed.ChangeDrag(-1);
}

std::vector<LiquidSlowdownComponent::SlowedBody>::iterator LiquidSlowdownComponent::FindSlowed(
    const Rigidbody2D* body) {
    return std::ranges::find_if(slowedBodies, [body](const SlowedBody& slowed) { return slowed.body == body; });
}

void LiquidSlowdownComponent::Notifier_OnTriggerEnter(SceneObject*, Collider2D* other) {
    const CollidableObject* tag = other->GetComponent<CollidableObject>();
    const Ref<Rigidbody2D> body = CollisionUtility::FindLevelObjectRigidbody(other);
    // A body that is already listed is passed over, or a second collider of the same body would
    // add the drag twice.
    if (!tag || !body || FindSlowed(body) != slowedBodies.end()) return;

    const LiquidSettings& settings = *IngameData::Settings().liquidSettings;
    slowedBodies.push_back({body, settings.FindLinearDrag(tag->Type()), settings.FindAngularDrag(tag->Type())});
    slowedBodies.back().ChangeDrag(1);
}

void LiquidSlowdownComponent::Notifier_OnTriggerExit(SceneObject*, Collider2D* other) {
    const auto slowed = FindSlowed(CollisionUtility::FindLevelObjectRigidbody(other));
    // A collider that was refused on entry, for want of a tag or a body, has no drag to give back.
    if (slowed == slowedBodies.end()) return;

    slowed->ChangeDrag(-1);
    slowedBodies.erase(slowed);
}

}  // namespace Inkvale
