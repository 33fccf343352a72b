/*
 * Listens to the level's states between `Initialize` and `Deinitialize`, and sets the camera's
 * size and height once a level reaches Initialized. The other states are ignored, so later zooms
 * and moves are left alone.
 */
#include "levels/camera/StateComponent.h"

#include <algorithm>

#include "core/level/ILevelEnvironment.h"
#include "core/services/GameServices.h"
#include "engine/render/Camera.h"
#include "levels/Level.h"
#include "levels/camera/IngameCamera.h"

namespace Inkvale {
namespace {

constexpr float MenuSizeFactor = 0.5f;
constexpr float MenuHeight = -16.0f;
/// How far to each side levels are laid out to be seen. A screen too narrow for it shows more above and below.
constexpr float LevelHalfWidth = 52.0f;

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
    // The lock covers only the size; the position below is set regardless.
    if (!IngameCamera::IsSizeLocked()) {
        // Half the view's width is the size times the aspect. With a default of 80, an aspect of
        // 0.5 needs 52 / 0.5 = 104, while an aspect of 1 needs 52 and keeps 80.
        mainCamera->orthographicSize =
            isMenu ? defaultSize * MenuSizeFactor : std::max(defaultSize, LevelHalfWidth / mainCamera->Aspect());
    }
    Transform* transform = mainCamera->transform;
    transform->SetLocalPosition(Vector2(transform->LocalPosition().x, isMenu ? MenuHeight : 0.0f));
}

}  // namespace Inkvale
