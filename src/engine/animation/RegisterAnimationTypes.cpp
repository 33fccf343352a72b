/*
 * Registers the `Animator` component by name and declares "animators" as the folder of its
 * controllers; content depends on both strings.
 */
#include "engine/RegisterEngineTypes.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/base/TypeRegistry.h"

namespace Inkvale {

void RegisterAnimationTypes() {
    TypeRegistry::Add<Animator>("Animator");
    Assets::DeclareFolder<AnimatorController>("animators");
}

}  // namespace Inkvale
