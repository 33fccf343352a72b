/*
 * Holds a collider's settings and passes each change on to its proxy, which deals with the
 * simulation. A changed trigger flag or offset marks the shape as changed, a new parent makes the
 * owning body stale, and a new layer calls for new filtering.
 */
#include "engine/physics/Collider2D.h"

#include "engine/base/Fields.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/solver/PhysicsWorld.h"

namespace Inkvale {

Collider2D::Collider2D() : proxy(std::make_unique<ColliderProxy>(*this)) {}

// Defined here because the header only declares `ColliderProxy`, and a `unique_ptr` needs the
// whole type to delete it.
Collider2D::~Collider2D() = default;

void Collider2D::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("isTrigger", isTrigger);
    visit("offset", offset);
    visit("material", material);
}

void Collider2D::SetTrigger(bool value) {
    if (std::exchange(isTrigger, value) != value) MarkReshaped();
}

void Collider2D::SetOffset(Vector2 value) {
    if (std::exchange(offset, value) != value) MarkReshaped();
}

Ref<Rigidbody2D> Collider2D::AttachedRigidbody() const {
    return GetComponentInParent<Rigidbody2D>(Inactive::Include);
}

Rect Collider2D::Bounds() const {
    // The object may have moved since the proxy last looked.
    proxy->FollowTransform();
    return Rect::FromMinMax(proxy->Bounds().min, proxy->Bounds().max);
}

void Collider2D::MarkReshaped() {
    proxy->MarkReshaped();
}

void Collider2D::OnEnable() {
    proxy->Enable();
}

void Collider2D::OnDisable() {
    proxy->Disable();
}

void Collider2D::OnDestroy() {
    // The last moment at which the other side can still look at this collider.
    PhysicsWorld::Get().contacts.DeliverExits();
}

void Collider2D::OnParentChanged() {
    proxy->MarkOwnerStale();
}

void Collider2D::OnLayerChanged() {
    proxy->Refilter();
}

}  // namespace Inkvale
