/*
 * Hands each member of a lesson to a visitor under a string key. A member added to the struct
 * stays unknown to visitors until it is listed here.
 */
#include "pets/tutorial/PetLessonData.h"

#include "engine/animation/animator/Animator.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

namespace Inkvale {

void PetLessonData::Fields(FieldVisitor& visit) {
    visit("tutorialType", tutorialType);
    visit("root", root);
    visit("petVisualTemplate", petVisualTemplate);
    visit("fadeImage", fadeImage);
    visit("fadeAnimation", fadeAnimation);
    visit("closeButton", closeButton);
    visit("back", back);
}

}  // namespace Inkvale
