/*
 * Starts effects for level objects in two ways: one-shots tied to the level's unloading, and held
 * effects that the caller keeps. The shorter forms take position and rotation from a transform and
 * pass them on.
 */
#include "objects/ObjectEffects.h"

#include "engine/scene/Transform.h"
#include "foundation/effects/EffectHandler.h"
#include "presentation/effects/EffectManager.h"

namespace Inkvale {

Ref<EffectHandler> ObjectEffects::PlayOnce(std::string_view key, Vector3 position, Quaternion rotation,
                                           Transform* parent) {
    return EffectManager::Instance()->PlaySystemOnce(key, position, rotation, parent, TransformMode::World,
                                                     MonitorEffectType::LevelUnload);
}

Ref<EffectHandler> ObjectEffects::PlayOnceAt(std::string_view key, const Transform* place) {
    // Passes no parent, so the effect takes its pose from the place but is not attached to it.
    return PlayOnce(key, place->Position(), place->Rotation());
}

HeldEffect ObjectEffects::Play(std::string_view key, Vector3 position, Quaternion rotation, Transform* parent) {
    const Ref<EffectHandler> effect = EffectManager::Instance()->CreateSystem(key, true, position, rotation, parent);
    // Creation can yield null, which is then returned as it is.
    if (effect) effect->Play();
    return effect;
}

HeldEffect ObjectEffects::PlayOn(std::string_view key, Transform* parent) {
    return Play(key, parent->Position(), parent->Rotation(), parent);
}

}  // namespace Inkvale
