#include "levels/camera/StateComponent.h"

#include "core/services/GameServices.h"
#include "engine/render/Camera.h"
#include "levels/Level.h"
#include "levels/camera/IngameCamera.h"
#include "levels/environment/ILevelEnvironment.h"

namespace Inkvale {
namespace {

constexpr float MenuSizeFactor = 0.5f;
constexpr float MenuHeight = -16.0f;

}  // namespace

StateComponent::StateComponent(Camera* camera, float defaultSize) : mainCamera(camera), defaultSize(defaultSize) {}

void StateComponent::Initialize() {
    Level::OnLevelStateChanged.Add(this, &StateComponent::Level_OnLevelStateChanged);
}

void StateComponent::Deinitialize() {
    Level::OnLevelStateChanged.Remove(this, &StateComponent::Level_OnLevelStateChanged);
}

void StateComponent::Level_OnLevelStateChanged(LevelState state) {
    if (state != LevelState::Initialized) return;
    const bool isMenu = GameServices::Instance()->LevelEnvironment()->Context()->sceneMode == GameMode::MenuScene;
    if (!IngameCamera::IsSizeLocked()) mainCamera->orthographicSize = defaultSize * (isMenu ? MenuSizeFactor : 1.0f);
    Transform* transform = mainCamera->transform;
    transform->SetLocalPosition(Vector2(transform->LocalPosition().x, isMenu ? MenuHeight : 0.0f));
}

}  // namespace Inkvale
