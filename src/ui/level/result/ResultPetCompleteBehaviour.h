/*
 * Declares the cheering pet as a part whose owner drives it: `Initialize` chooses and prepares the
 * pet, `PlayAnimation` starts it, and `Deinitialize` gives the effect back.
 */
#pragma once

#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "core/skeleton/SkeletonAnimationSequencePlayer.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "presentation/effects/HeldEffect.h"

namespace Inkvale {

class SceneObject;
class Transform;

/// Lets the pet that was called or won in the level cheer on the result screen.
class ResultPetCompleteBehaviour final : public Object, public IInitializable, public IDeinitializable {
public:
    struct Data {
        void Fields(FieldVisitor& visit);

        Ref<SceneObject> mainRoot;
        SkeletonAnimationSequencePlayer::Data sequencePlayerData;
        Ref<Transform> fxRoot;
    };

    explicit ResultPetCompleteBehaviour(const Data& data) : data(data) {}

    void Initialize() override;
    void Deinitialize() override { idleEffectHandler.ReturnToPool(); }
    void PlayAnimation();

private:
    Data data;
    HeldEffect idleEffectHandler;
    // Set by `Initialize` and read by `PlayAnimation`; false until then, so playing too early does
    // nothing.
    bool wasPetUsedOnLevel = false;
};

}  // namespace Inkvale
