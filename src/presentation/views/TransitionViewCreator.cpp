/*
 * Copies the catalogue's transition template under the given root, at the local origin, and
 * initializes it without callbacks.
 */
#include "presentation/views/TransitionViewCreator.h"

#include "core/content/Content.h"
#include "core/content/ContentStorage.h"
#include "core/enums/CustomTemplateType.h"
#include "engine/scene/SceneObject.h"
#include "presentation/views/AnimatorView.h"

namespace Inkvale {

TransitionViewCreator::TransitionViewCreator(Transform* root) : root(root) {}

void TransitionViewCreator::Create() {
    const SceneObject* original = Content::Storage()->TemplateByType(CustomTemplateType::TransitionView);
    // Leaves `createdObject` null, and the transition halves built on it then end at once.
    if (original == nullptr) return;
    createdObject = Instantiate(original, root)->GetComponent<AnimatorView>();
    createdObject->transform->SetLocalPosition(Vector3());
    createdObject->Initialize({});
}

}  // namespace Inkvale
