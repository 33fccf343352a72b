/*
 * Dresses a coin as it is enabled, turns its renderer in an endless loop and, when the coin is
 * seen collected, plays the scale animation, the effect and the sound. The coin's game is finished
 * when the scale animation ends. Both tweens carry this component as their id, so Disable stops
 * the turning and the shrinking together. The collect event is static and heard by the component
 * of each enabled coin, so the handler first checks whose coin it is.
 */
#include "pets/currency/CoinVisualComponent.h"

#include "core/keys/SoundGroupKeys.h"
#include "core/settings/IngameData.h"
#include "engine/animation/Ease.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Callback.h"
#include "engine/base/Time.h"
#include "engine/render/meshes/MeshFilter.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "pets/currency/CoinCollectComponent.h"
#include "pets/currency/CoinLevelObjectSettings.h"
#include "pets/currency/CurrencyLevelObject.h"
#include "pets/currency/ICoinCollector.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/SoundManager.h"

namespace Inkvale {

CoinVisualComponent::CoinVisualComponent(MeshRenderer* mainRenderer, MeshFilter* mainMeshFilter)
    : mainRenderer(mainRenderer), mainMeshFilter(mainMeshFilter) {}

void CoinVisualComponent::Enable() {
    const CoinLevelObjectSettings& settings = *IngameData::Settings().coinLevelObjectSettings;
    mainMeshFilter->mesh = settings.FindMesh(levelObject->GetCurrencyType());
    mainRenderer->SetSharedMaterial(settings.FindMaterial(levelObject->GetCurrencyType()));
    // A reused coin may still have the scale that its last collection left it with.
    SetScale(Vector3(1));
    levelObject->OnLevelDestroy.AddOnce(this, &CoinVisualComponent::Disable);
    CoinCollectComponent::OnShouldCollectCoin.Add(this, &CoinVisualComponent::Collect_OnShouldCollectCoin);

    // Only the picture turns, or the trigger would flatten. The clock gives the angle, so that a coin which is rebuilt
    // for a new stroke does not jump.
    const float angle = 360 * Repeat(static_cast<float>(Time::Now()) / settings.idleRotateDuration, 1);
    const auto turn = [this](float degrees) { mainRenderer->transform->SetLocalEulerAngles({0, degrees, 0}); };
    // With a turn of 2 seconds and a clock at 5, 5 / 2 is 2.5, of which Repeat keeps 0.5, so the
    // coin starts at 180 degrees. The duration divides the clock, so it must be above zero. The
    // angle is set at once, without waiting for the tween's first step.
    turn(angle);
    // From 180 this runs to 540, the same pose one turn later, so the loop has no visible seam.
    Tweens::ToFloat(angle, angle + 360, settings.idleRotateDuration, Callback<float>::Weak(this, turn))
        .SetEase(Ease::Linear)
        .SetLoops(-1)
        .SetId(this);
}

void CoinVisualComponent::Disable() {
    // Not completed: the coin is already on its way to the pool, which is where the collection would send it.
    Tweens::Kill(this);
    levelObject->OnLevelDestroy.RemoveAll(this);
    CoinCollectComponent::OnShouldCollectCoin.RemoveAll(this);
}

void CoinVisualComponent::SetScale(Vector3 scale) {
    levelObject->transform->SetLocalScale(scale);
}

void CoinVisualComponent::Collect_OnShouldCollectCoin(CurrencyLevelObject* coin, ICoinCollector*) {
    if (coin != levelObject) return;

    const CoinLevelObjectSettings& settings = *IngameData::Settings().coinLevelObjectSettings;
    // The coin is finished only by the animation's completion; if Disable kills the tween first,
    // FinishGame is not called from here.
    settings.scaleCollectAnimation.Play(Callback<Vector3>::Weak(this, &CoinVisualComponent::SetScale), this,
                                        {coin, &CurrencyLevelObject::FinishGame});
    // Gets the coin's position and rotation, not its transform, so the effect does not shrink with
    // the coin.
    EffectManager::Instance()->PlaySystemOnce(settings.fxKeyOnCollect, coin->transform->Position(),
                                              coin->transform->Rotation(), nullptr, TransformMode::World,
                                              MonitorEffectType::LevelUnload);
    SoundManager::Instance()->PlaySound(SoundGroupKeys::RandomCoinClaimKey());
}

}  // namespace Inkvale
