/*
 * Listens for its prop's OnPreDestroy while enabled, and answers with the configured effect and a
 * randomly picked sound.
 */
#include "objects/damage/DestroyVfxComponent.h"

#include "engine/base/Fields.h"
#include "engine/base/Random.h"
#include "engine/scene/Transform.h"
#include "objects/ObjectEffects.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "presentation/sound/SoundManager.h"

namespace Inkvale {

void DestroyVfxComponent::Fields(FieldVisitor& visit) {
    visit("effectName", effectName);
    visit("soundKeys", soundKeys);
}

void DestroyVfxComponent::Enable() {
    sourceLevelObject->OnPreDestroy.Add(this, &DestroyVfxComponent::Source_OnPreDestroy);
}

void DestroyVfxComponent::Disable() {
    sourceLevelObject->OnPreDestroy.RemoveAll(this);
}

void DestroyVfxComponent::Source_OnPreDestroy() {
    const Transform* prop = sourceLevelObject->transform;
    // The previous effect goes back first, because the next line overwrites the only handle to it.
    effectHandler.ReturnToPool();
    // Takes the prop's parent, not the prop itself, which is about to be destroyed.
    effectHandler = ObjectEffects::Play(effectName, prop->Position(), prop->Rotation(), prop->Parent());

    if (!soundKeys.empty())
        SoundManager::Instance()->PlaySound(soundKeys[Random::Range(0, static_cast<int>(soundKeys.size()))]);
}

}  // namespace Inkvale
