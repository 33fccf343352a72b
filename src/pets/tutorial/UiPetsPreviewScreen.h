#pragma once

#include <vector>

#include "core/enums/ScreenType.h"
#include "core/tutorial/ITutorialScreen.h"
#include "core/tutorial/TutorialType.h"
#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "presentation/screens/AnimatorScreen.h"

namespace Inkvale {

class Button;
class SceneObject;

/// Shows, in the menu, the pet that the league or the season event has as its prize.
class UiPetsPreviewScreen final : public AnimatorScreen, public ITutorialScreen {
public:
    using AnimatorScreen::Initialize;

    void Fields(FieldVisitor& visit) override;
    ScreenType GetScreenType() const override { return ScreenType::PetsPreviewScreen; }

    void Initialize(TutorialType type, Callback<> callback) override;
    void InitializeButtons() override;
    void DeinitializeButtons() override;

private:
    void CloseButton_OnClick();

    Ref<Button> closeButton;
    std::vector<Ref<SceneObject>> seasonEventRoots;
    std::vector<Ref<SceneObject>> leagueRoots;
    Callback<> completeTutorialCallback;
};

}  // namespace Inkvale
