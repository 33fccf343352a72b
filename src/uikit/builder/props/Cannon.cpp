/*
 * Offers the cannon's part references to a field visitor by name, after the base class has offered
 * its own fields.
 */
#include "uikit/builder/props/Cannon.h"

#include "uikit/builder/props/CannonAnimation.h"

namespace Inkvale::UiKit {

void Cannon::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("grindableOnShotRoot", grindableOnShotRoot);
    visit("rotateYawRoot", rotateYawRoot);
    visit("rotatePitchRoot", rotatePitchRoot);
    visit("animation", animation);
    visit("physicsRoot", physicsRoot);
}

}  // namespace Inkvale::UiKit
