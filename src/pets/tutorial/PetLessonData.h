#pragma once

#include "core/animation/ValueAnimation.h"
#include "core/tutorial/TutorialType.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class Animator;
class Button;
class Image;
class SceneObject;

/// What one lesson of the pet's tutorial screen is made of. Each uses only what it needs.
struct PetLessonData {
    void Fields(FieldVisitor& visit);

    TutorialType tutorialType = TutorialType::None;
    Ref<SceneObject> root;
    /// The pointer that is put on the pet's button, with the triggers "Show" and "Hide".
    Ref<Animator> petVisualTemplate;
    Ref<Image> fadeImage;
    FactorAnimation fadeAnimation;
    /// Of the bar's lesson.
    Ref<Button> closeButton;
    /// Of a trial: what stays hidden until the pet has shown itself.
    Ref<SceneObject> back;
};

}  // namespace Inkvale
