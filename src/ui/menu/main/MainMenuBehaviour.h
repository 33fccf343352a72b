#pragma once

#include <memory>
#include <vector>

#include "core/enums/GameMode.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "ui/menu/main/IMainMenuBehaviour.h"
#include "ui/menu/main/UiSkinPropose.h"

namespace Inkvale {

class Button;
class CameraOffsetSettings;
class FieldVisitor;
class SceneObject;
class UiLiveOpsPropose;
class UiLiveOpsProposeMonitor;
class UiMainMenuScreen;
class UiProposal;

/// What every layout of the main menu has: the play and settings buttons, and the widgets of the proposals, of which
/// one at a time may force itself on the player.
class MainMenuBehaviour : public Object, public IMainMenuBehaviour {
public:
    struct BaseData {
        void Fields(FieldVisitor& visit);

        Ref<SceneObject> rootObject;
        /// In the order in which they get their turn.
        std::vector<Ref<UiProposal>> uiProposals;
        UiSkinPropose proposeIndicator;
        UiSkinPropose uiWeaponSkinPropose;
        Ref<CameraOffsetSettings> cameraOffsetSettings;
        Ref<Button> playButton;
        std::vector<Ref<Button>> settingsButtons;
    };

    bool IsAnyForceProposeActive() const override;
    void SetAnyForceProposeActive(bool isActive) override;
    bool IsMechanicAvailable() const override { return true; }
    const CameraOffsetSettings& GetCameraOffsetSettings() const override { return *baseData.cameraOffsetSettings; }

    void Enable() override;
    void Disable() override;
    void InitializeButtons() override;
    void DeinitializeButtons() override;
    void Deinitialize() override;

protected:
    MainMenuBehaviour(const BaseData& data, UiMainMenuScreen* screen);

    Ref<UiMainMenuScreen> mainMenuScreen;
    BaseData baseData;

private:
    /// Only changes the backdrop, if that belongs to another mode.
    void LoadLevel(GameMode mode);
    void AttemptMakeAnyForcePropose();
    /// Once the show animation has ended: hands the widgets that own an announcer (`IProposeAnnouncerOwner`) their
    /// announcers, the league's first.
    void SetProposesAnnouncerParent();
    void OnShouldForceProposeLiveOpsEvent(UiLiveOpsPropose* uiLiveOpsProposal);
    void PlayButton_OnClicked();
    void SettingsButton_OnClick();
    void Advertising_OnSettingsAdEnded();

    std::shared_ptr<UiLiveOpsProposeMonitor> uiLiveOpsProposeMonitor;
    bool isBehaviourInitialized = false;
};

}  // namespace Inkvale
