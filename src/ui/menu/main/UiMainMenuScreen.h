#pragma once

#include <memory>

#include "core/enums/ScreenType.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "presentation/hud/UiHudTopSelector.h"
#include "presentation/screens/AnimatorScreen.h"
#include "ui/menu/main/MainMenuCombinedCollectionBehaviour.h"
#include "ui/menu/main/ProposeSequence.h"

namespace Inkvale {

class IMainMenuBehaviour;
class IMainMenuProposeSteps;
class Image;
class Localize;
class UiModeProgress;

/// The screen between levels. It reads the level's context, so the menu's backdrop must be loaded before it opens.
class UiMainMenuScreen final : public AnimatorScreen {
public:
    void Fields(FieldVisitor& visit) override;
    void ClipMethods(ClipCall& call) override;
    ScreenType GetScreenType() const override { return ScreenType::MainMenu; }

    void Initialize(ViewCallbacks callbacks) override;
    void Show() override;
    using AnimatorScreen::Hide;
    void Hide() override;
    void Deinitialize() override;
    void InitializeButtons() override;
    void DeinitializeButtons() override;

    /// Enables the layout anew, with all its widgets.
    void RefreshModeVisual();
    void RefreshLevelText();
    void ShowUiHudTop();
    void HideUiHudTop();
    void RefreshActualUiHudTop(float duration = 0.0f);
    /// Leaves the menu for that screen.
    void ShowSkinScreen(ScreenType skinScreenType);
    const Ref<Image>& FadeImage() const { return fadeImage; }
    float ScaleFactor() const;
    const UiHudTopSelector& GetUiHudTopSelector() const { return uiHudTopSelector; }
    MainMenuScreenState CurrentMainMenuScreenState() const;
    /// Null, with a log line, before the screen is initialised.
    IMainMenuBehaviour* CurrentBehaviour() const;

    /// The show animation has ended.
    Event<> OnShow;

private:
    void AnimationShowScreenFinish() {
        KeepPetClearOfEntries();
        OnShow.Raise();
    }
    /// Tells the pet beside the archer what the columns of event entries cover, so that it stands clear of them.
    void KeepPetClearOfEntries();
    Routine KeepPetClearOfEntriesRoutine();
    void ProposeAllLiveOps();
    void CurrencyData_OnAnyCurrencyCountChanged() { RefreshActualUiHudTop(); }
    void SetForceProposeLocked(bool isLocked);

    UiHudTopSelector uiHudTopSelector;
    Ref<Localize> currentLevelText;
    Ref<UiModeProgress> uiModeProgress;
    Ref<Image> fadeImage;
    MainMenuCombinedCollectionBehaviour::Data combinedCollectionData;

    OrderedMap<MainMenuScreenState, std::shared_ptr<IMainMenuBehaviour>> behaviours;
    ProposeSequence rewardProposeSequence;
    /// The features' steps on each side of the widgets in the queue; kept by the screen, as a step that is gone ends
    /// it.
    std::vector<std::shared_ptr<IMainMenuProposeSteps>> stepsBeforeWidgets;
    std::vector<std::shared_ptr<IMainMenuProposeSteps>> stepsAfterWidgets;
};

}  // namespace Inkvale
