#pragma once

#include <memory>

#include "core/enums/ScreenType.h"
#include "core/tutorial/ITutorialScreen.h"
#include "core/tutorial/TutorialType.h"
#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "pets/tutorial/PetLessonData.h"
#include "presentation/screens/AnimatorScreen.h"

namespace Inkvale {

class Button;
class IUiBehaviour;
class IPetLevelScreen;

/// Runs one of the pet's lessons over the in-level screen.
class UiPetsChargeTutorialScreen final : public AnimatorScreen, public ITutorialScreen {
public:
    using AnimatorScreen::Initialize;

    void Fields(FieldVisitor& visit) override;
    ScreenType GetScreenType() const override { return ScreenType::PetsChargeTutorial; }

    void Initialize(TutorialType type, Callback<> callback) override;
    void Deinitialize() override;
    void InitializeButtons() override;
    void DeinitializeButtons() override;

    /// With a next lesson it goes on to that one, whose end completes the tutorial that was started.
    void CompleteTutorial(TutorialType nextTutorialType = TutorialType::None);
    /// No lesson can do without it, so the tutorial is over when this gives null.
    IPetLevelScreen* FindIngameScreenOrComplete();

private:
    std::shared_ptr<IUiBehaviour> CreateBehaviour(TutorialType type);
    void InitializeBehaviour(TutorialType type);
    void DeinitializeBehaviour();
    void CloseButton_OnClick() { CompleteTutorial(); }

    Ref<Button> closeButton;
    PetLessonData chargeData;
    PetLessonData invokeData;
    PetLessonData leagueData;
    PetLessonData seasonEventData;
    Callback<> completeTutorialCallback;
    std::shared_ptr<IUiBehaviour> currentBehaviour;
};

}  // namespace Inkvale
