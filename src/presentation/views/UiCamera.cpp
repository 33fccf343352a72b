#include "presentation/views/UiCamera.h"

#include "engine/base/Fields.h"
#include "engine/render/Camera.h"

namespace Inkvale {

void UiCamera::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("uiCamera", uiCamera);
}

void UiCamera::Initialize() {
    skullCreator.emplace(transform).Create();
}

}  // namespace Inkvale
