/*
 * Builds the transition view under this object's transform and the two actions that play on it.
 */
#include "presentation/views/UiCamera.h"

#include "engine/base/Fields.h"
#include "engine/render/Camera.h"
#include "presentation/transition/MeshScaleIn.h"
#include "presentation/transition/MeshScaleOut.h"

namespace Inkvale {

void UiCamera::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("uiCamera", uiCamera);
}

void UiCamera::Initialize() {
    // Must come first: the actions receive the view as it is at their construction, even if null.
    skullCreator.emplace(transform).Create();
    ScaleIn = std::make_shared<MeshScaleIn>(skullCreator->CreatedObject());
    ScaleOut = std::make_shared<MeshScaleOut>(skullCreator->CreatedObject());
}

}  // namespace Inkvale
