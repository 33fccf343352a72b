#include "ui/level/ingame/StagesUiHandler.h"

#include "core/level/ILevelEnvironment.h"
#include "core/services/GameServices.h"
#include "core/utils/CommonUtility.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "levels/Level.h"
#include "presentation/screens/UiScreenManager.h"
#include "ui/level/ingame/IngameScreen.h"
#include "ui/level/ingame/StageUi.h"

namespace Inkvale {

void StagesUiHandler::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("stageUiTemplate", stageUiTemplate);
    visit("stageUiRoot", stageUiRoot);
}

void StagesUiHandler::Initialize() {
    const Ref<LevelContext> context = GameServices::Instance()->LevelEnvironment()->Context();
    stageUiRoot->sceneObject->SetActive(IngameScreen::IsUiEnabled() && !context->isBossLevel);
    for (int i = 0; i < context->sublevelsCount; ++i) {
        stages.push_back(Instantiate(stageUiTemplate, stageUiRoot));
        stages.back()->Initialize(i < context->sublevelIndex);
    }
    Level::OnLevelStateChanged.Add(this, &StagesUiHandler::Level_OnLevelStateChanged);
}

void StagesUiHandler::Deinitialize() {
    Level::OnLevelStateChanged.RemoveAll(this);
    for (StageUi* stage : std::exchange(stages, {})) {
        stage->Deinitialize();
        Destroy(stage->sceneObject);
    }
}

void StagesUiHandler::PlayCompleteAnimation() {
    if (!Ui::UiScreenManager::Instance()->IsScreenActive(ScreenType::Ingame) || !IngameScreen::IsUiEnabled()) return;
    const int index = GameServices::Instance()->LevelEnvironment()->Context()->sublevelIndex;
    if (CommonUtility::IsIndexCorrect(stages, index)) stages[index]->PlayCompleteAnimation();
}

void StagesUiHandler::Level_OnLevelStateChanged(LevelState state) {
    if (state == LevelState::AllTargetsHitted) PlayCompleteAnimation();
}

}  // namespace Inkvale
