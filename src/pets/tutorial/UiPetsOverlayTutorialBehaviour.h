#pragma once

#include <memory>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "pets/tutorial/PetLessonData.h"
#include "presentation/screens/IUiBehaviour.h"

namespace Inkvale {

class Animator;
class UiOverlayTutorialHelper;
class UiPetsChargeTutorialScreen;

/// A lesson that darkens the level, lifts the pet's button above the fade and points at it.
class UiPetsOverlayTutorialBehaviour : public Object, public IUiBehaviour {
public:
    void Enable() override;
    void Disable() override;
    void Deinitialize() override;

protected:
    UiPetsOverlayTutorialBehaviour(const PetLessonData& data, UiPetsChargeTutorialScreen* screen, bool canPressButton);

    void Complete();

    PetLessonData data;

private:
    Ref<UiPetsChargeTutorialScreen> screen;
    std::shared_ptr<UiOverlayTutorialHelper> uiTutorial;
    Ref<Animator> petVisual;
};

}  // namespace Inkvale
