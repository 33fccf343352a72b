#pragma once

#include "pets/tutorial/UiPetsOverlayTutorialBehaviour.h"

namespace Inkvale {

struct PetLessonData;
class UiPetsChargeTutorialScreen;

/// The lesson on the pet's bar; a button ends it.
class UiPetsChargeTutorialBehaviour final : public UiPetsOverlayTutorialBehaviour {
public:
    UiPetsChargeTutorialBehaviour(const PetLessonData& data, UiPetsChargeTutorialScreen* screen)
        : UiPetsOverlayTutorialBehaviour(data, screen, false) {}

    void InitializeButtons() override;
    void DeinitializeButtons() override;
};

}  // namespace Inkvale
