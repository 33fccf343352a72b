#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "pets/tutorial/PetLessonData.h"
#include "presentation/screens/IUiBehaviour.h"

namespace Inkvale {

class UiPetsChargeTutorialScreen;

/// Lends a charged pet and calls it. When that has flown into its button, the lesson on the bar follows.
class UiPetsTrialTutorialBehaviour final : public Object, public IUiBehaviour {
public:
    UiPetsTrialTutorialBehaviour(const PetLessonData& data, UiPetsChargeTutorialScreen* screen);

    void Enable() override;
    void Disable() override;
    void Deinitialize() override { Disable(); }
    void InitializeButtons() override {}
    void DeinitializeButtons() override {}

private:
    void Invoke_OnRecallPetForLevel();

    PetLessonData data;
    Ref<UiPetsChargeTutorialScreen> screen;
};

}  // namespace Inkvale
