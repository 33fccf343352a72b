/*
 * Walks the scene tree for the typed lookups in the header, handing each component to a visitor
 * that casts it and writes to `result`. A visitor that returns true ends the whole walk.
 */
#include "engine/scene/ComponentLookup.h"

#include "engine/scene/SceneObject.h"

namespace Inkvale {

bool ComponentLookup::Search(Reach reach, Inactive inactive, Visit visit, void* result) const {
    const SceneObject& start = LookupStart();
    for (const std::unique_ptr<Component>& component : start.Components()) {
        if (!component->IsDestroyed() && visit(component.get(), result)) return true;
    }
    const auto searchFrom = [&](const Transform& other, Reach further) {
        const SceneObject& object = *other.sceneObject;
        // The object's own flag is enough: going down, an inactive object cuts off everything
        // below it. Going up, it is only passed over, and the search continues with its parent.
        const bool counts = !object.IsDestroyed() && (inactive == Inactive::Include || object.IsActiveSelf());
        return counts && object.Search(further, inactive, visit, result);
    };
    if (reach == Reach::Down) {
        for (const Transform* child : start.transform->Children()) {
            if (searchFrom(*child, Reach::Down)) return true;
        }
    } else if (reach == Reach::Up) {
        for (const Transform* above = start.transform->Parent(); above != nullptr; above = above->Parent()) {
            if (searchFrom(*above, Reach::Self)) return true;
        }
    }
    return false;
}

}  // namespace Inkvale
