#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/OrderedMap.h"
#include "presentation/hud/UiHudTopSelector.h"
#include "presentation/screens/AnimatorScreen.h"
#include "ui/menu/skins/UiSkinScroll.h"

namespace Inkvale {

class Button;
class CameraOffsetSettings;
class RewardData;
class UiText;

INKVALE_ENUM(SkinScreenState, Shooter = 0, Weapon = 1, Pet = 2);

/// The base of the screens on which the player chooses skins, in front of the menu's backdrop. It has one or more tabs,
/// of which one at a time is enabled.
class UiSkinScreen : public AnimatorScreen {
public:
    using AnimatorScreen::Show;

    void Fields(FieldVisitor& visit) override;
    void Initialize(ViewCallbacks callbacks) override;
    void Show() override;
    void Deinitialize() override;
    void InitializeButtons() override;
    void DeinitializeButtons() override;

protected:
    using Behaviours = OrderedMap<SkinScreenState, std::shared_ptr<UiSkinScroll>>;

    virtual SkinScreenState InitialScrollState() const = 0;
    virtual Behaviours InitialBehaviours() const = 0;

    /// Enables the tab of `scrollState` in place of the one that is enabled.
    void RefreshBehaviour();
    /// Null for a state that has no tab.
    UiSkinScroll* CurrentScrollBehaviour() const { return behaviours.GetOr(scrollState).get(); }
    std::string GetShowTabTriggerKey(SkinScreenState from, SkinScreenState to) const;

    SkinScreenState scrollState = SkinScreenState::Shooter;
    /// The enabled tab; during a change of tabs, still the old one.
    Ref<UiSkinScroll> currentBehaviour;

private:
    /// Seconds after a finger has left the shooter or the pet in which the screen cannot be left.
    static constexpr float HoldReleaseDelay = 0.1f;

    void OnReceiveReward(const std::shared_ptr<RewardData>& reward);
    void TouchMonitor_OnAnyTap();
    void TouchMonitor_OnAnyUp();
    void SettingsButton_OnClick();
    void MenuButton_OnClicked();

    UiHudTopSelector uiHudTopSelector;
    std::vector<Ref<Button>> settingsButtons;
    Ref<UiText> currentLevelText;
    std::vector<Ref<Button>> menuButtons;
    Ref<CameraOffsetSettings> cameraOffsetSettings;

    Behaviours behaviours;
    bool isHoldingIngameTouchMonitor = false;
};

}  // namespace Inkvale
