/*
 * Copies the size and centre of a RectTransform's rectangle to a BoxCollider2D, once on waking and
 * again on each resize.
 */
#include "foundation/scene/Box2dColliderScaler.h"

#include "engine/base/Fields.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/RectTransform.h"

namespace Inkvale {

void Box2dColliderScaler::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("rootTransform", rootTransform);
    visit("rootCollider", rootCollider);
}

void Box2dColliderScaler::Awake() {
    if (!rootTransform) rootTransform = &RectTransform::Of(*this);
    if (!rootCollider) rootCollider = GetComponent<BoxCollider2D>();
    rootTransform->OnResized.Add(this, &Box2dColliderScaler::Resize);
    Resize();
}

void Box2dColliderScaler::Resize() {
    if (!rootTransform || !rootCollider) return;
    const Rect rect = rootTransform->GetRect();
    rootCollider->SetSize(rect.Size());
    // A rectangle from (0, 0) to (100, 40) gives an offset of (50, 20); with the size alone, the
    // box would stay centred on its old offset.
    rootCollider->SetOffset(rect.Center());
}

}  // namespace Inkvale
