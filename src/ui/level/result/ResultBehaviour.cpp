#include "ui/level/result/ResultBehaviour.h"

#include "core/utils/CommonUtility.h"
#include "ui/level/result/ResultScreen.h"

namespace Inkvale {

ResultBehaviour::ResultBehaviour(ResultScreen* resultScreen, std::vector<Ref<SceneObject>> objects)
    : resultScreen(resultScreen), objects(std::move(objects)) {
    CommonUtility::SetObjectsActive(this->objects, false);
}

void ResultBehaviour::Enable() {
    CommonUtility::SetObjectsActive(objects, true);
}

void ResultBehaviour::Disable() {
    CommonUtility::SetObjectsActive(objects, false);
    DeinitializeButtons();
}

}  // namespace Inkvale
