/*
 * Turns the bonus level controller's events into effects. The start of the slow-down plays one
 * effect at a place given by the pet screen. The first stop in a stage plays frost in the four
 * corners and lays an ice sprite over every crate, and the beginning of the next stage removes
 * that ice. The sprites are kept in fxSprites and their growth tweens run under this object, so
 * that both can be ended together.
 */
#include "pets/bonus/BonusLevelVfxHelper.h"

#include <utility>

#include "core/animation/ValueAnimation.h"
#include "core/keys/EffectKeys.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/effects/EffectHandler.h"
#include "foundation/scene/SceneObjectExtension.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelPhysicalObjectsController.h"
#include "levels/data/LevelObjectData.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "pets/bonus/BonusLevelController.h"
#include "pets/bonus/BonusLevelSettings.h"
#include "pets/ui/IPetLevelScreen.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/screens/AnimatorScreen.h"
#include "presentation/views/UiCamera.h"

namespace Inkvale {

namespace {

void PlayOnUi(std::string_view key, Vector3 position, Transform* parent) {
    const Ref<EffectHandler> effect = EffectManager::Instance()->PlaySystemOnce(
        key, position, {}, parent, TransformMode::World, MonitorEffectType::LevelUnload);
    // The layer is applied to the children as well, since an effect can consist of several
    // objects. There may be no effect to change.
    if (effect) SceneObjectExtension::SetLayerRecursively(effect->sceneObject, Layer::Named("UI"));
}

// The corner is in viewport units, from 0,0 at the lower left to 1,1 at the upper right. The
// converted point gets a z of 0, and the camera as parent keeps the effect in its corner when the
// camera moves.
void PlayAtCorner(std::string_view key, Vector2 corner) {
    const Camera& camera = *UiCamera::Instance()->GetCamera();
    PlayOnUi(key, {Vector2(camera.ViewportToWorldPoint({corner, 0})), 0}, camera.transform);
}

}  // namespace

BonusLevelVfxHelper::BonusLevelVfxHelper(BonusLevelController* bonusLevelController, AnimatorScreen* screen)
    : bonusLevelController(bonusLevelController), screen(screen) {}

void BonusLevelVfxHelper::Initialize() {
    bonusLevelController->OnDecelerationBegin.Add(this, &BonusLevelVfxHelper::Controller_OnDecelerationBegin);
    bonusLevelController->OnStopObjects.Add(this, &BonusLevelVfxHelper::Controller_OnStopObjects);
    bonusLevelController->OnStageBegun.Add(this, &BonusLevelVfxHelper::ClearFrozenSprites);
    // Forgetting the stages lets the frost show again when the level is played anew with the same
    // indexes.
    indexesStagesWithVfx.clear();
}

void BonusLevelVfxHelper::Deinitialize() {
    // The ice is removed even if there is no controller left to unsubscribe from.
    ClearFrozenSprites();
    if (!bonusLevelController) return;
    bonusLevelController->OnDecelerationBegin.RemoveAll(this);
    bonusLevelController->OnStopObjects.RemoveAll(this);
    bonusLevelController->OnStageBegun.RemoveAll(this);
}

void BonusLevelVfxHelper::FreezeCrate(PhysicalLevelObject* crate) {
    const BonusLevelSettings& settings = *IngameData::Settings().bonusLevelSettings;
    Transform* parent = crate->transform;
    EffectManager::Instance()->PlaySystemOnce(settings.FindFrezeeFx(crate->PhysicalData()), parent->Position(),
                                              parent->Rotation(), parent, TransformMode::World,
                                              MonitorEffectType::LevelUnload);

    const auto look = settings.FindFrezeeSpriteAndScale(crate->PhysicalData(), crate->CurrentData()->bonusData);
    // As a child of the crate the ice follows it once it moves again. Its sorting order is one
    // above the crate's, so a crate at 5 has its ice at 6.
    const Ref<SceneObject> ice = SceneObject::Create(crate->Name() + "FrozenSprite", parent);
    const Ref<SpriteRenderer> renderer = ice->AddComponent<SpriteRenderer>();
    renderer->sprite = look.sprite;
    renderer->sortingLayer = SortingLayer::Named("LevelObject");
    renderer->sortingOrder = crate->GetSpriteRenderer()->sortingOrder + 1;
    fxSprites.push_back(ice);

    // A copy is needed because the end scale differs from crate to crate, while the settings are
    // shared.
    VectorAnimation growth = settings.spriteScaleAnimation;
    growth.endValue = look.scale;
    // Playing under this object's id lets ClearFrozenSprites stop the growth of all the ice with
    // one call.
    growth.Play({ice.Get(), [ice](Vector3 scale) { ice->transform->SetLocalScale(scale); }}, this);
}

void BonusLevelVfxHelper::ClearFrozenSprites() {
    // The tweens go first, because their callbacks write to the transforms of the objects
    // destroyed next. The list is emptied by the exchange, so a second call finds nothing to
    // destroy.
    Tweens::Kill(this);
    for (SceneObject* ice : std::exchange(fxSprites, {})) Destroy(ice);
}

void BonusLevelVfxHelper::Controller_OnDecelerationBegin() {
    if (const IPetLevelScreen* pets = IPetLevelScreen::Of(screen.Get()))
        PlayOnUi(EffectKeys::FxGUIBonusLevelSlowMo, pets->SlowmoVfxPosition(), nullptr);
}

void BonusLevelVfxHelper::Controller_OnStopObjects(int stageIndex) {
    // The player may draw more than once in a stage. Stops in stages 0, 0 and 1 play the frost,
    // skip it and play it again. The skipped stop needs no new ice, as that of the first one stays
    // until the next stage begins.
    if (!indexesStagesWithVfx.insert(stageIndex).second) return;

    PlayAtCorner(EffectKeys::FxGUIBonusLevelFrozenEdgeRightUp, {1, 1});
    PlayAtCorner(EffectKeys::FxGUIBonusLevelFrozenEdgeLeftUp, {0, 1});
    PlayAtCorner(EffectKeys::FxGUIBonusLevelFrozenEdgeRightDown, {1, 0});
    PlayAtCorner(EffectKeys::FxGUIBonusLevelFrozenEdgeLeftDown, {0, 0});
    for (PhysicalLevelObject* crate :
         GameServices::Instance()->LevelControllerService()->PhysicalObjects()->AllObjects())
        FreezeCrate(crate);
}

}  // namespace Inkvale
