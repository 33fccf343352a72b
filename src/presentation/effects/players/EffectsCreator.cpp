/*
 * Creates one effect under its own object, in Awake or in Start as the flag says, and keeps no
 * hold on it afterwards.
 */
#include "presentation/effects/players/EffectsCreator.h"

#include "engine/base/Fields.h"
#include "engine/scene/Transform.h"
#include "presentation/effects/EffectManager.h"

namespace Inkvale {

void EffectsCreator::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("effectName", effectName);
    visit("isLooped", isLooped);
    visit("isCreateOnAwake", isCreateOnAwake);
    visit("targetLocalScale", targetLocalScale);
}

void EffectsCreator::CreateEffect() {
    const Ref<EffectManager> effects = EffectManager::InstanceIfExist();
    if (!effects) return;
    // The empty pose is local, so the effect sits at the object's origin. An empty or unknown name
    // skips the scaling.
    if (const auto effect = effects->CreateSystem(effectName, isLooped, {}, {}, transform, TransformMode::Local)) {
        // Set after creation, so it replaces the initial scale given under a canvas.
        effect->transform->SetLocalScale(targetLocalScale);
    }
}

void EffectsCreator::Awake() {
    if (isCreateOnAwake) CreateEffect();
}

void EffectsCreator::Start() {
    if (!isCreateOnAwake) CreateEffect();
}

}  // namespace Inkvale
