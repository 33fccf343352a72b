#pragma once

#include "pets/tutorial/UiPetsOverlayTutorialBehaviour.h"

namespace Inkvale {

struct PetLessonData;
class UiPetsChargeTutorialScreen;

/// The lesson on calling the pet; the call ends it.
class UiPetsInvokeTutorialBehaviour final : public UiPetsOverlayTutorialBehaviour {
public:
    UiPetsInvokeTutorialBehaviour(const PetLessonData& data, UiPetsChargeTutorialScreen* screen)
        : UiPetsOverlayTutorialBehaviour(data, screen, true) {}

    void InitializeButtons() override;
    void DeinitializeButtons() override;
};

}  // namespace Inkvale
