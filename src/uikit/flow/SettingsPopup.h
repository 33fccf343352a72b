/*
 * Declares a settings popup, the interface through which it reads its settings, and a ready record
 * that implements it. The popup's own code asks the settings only whether to offer the privacy
 * page; the placements and transition values serve readers of the before and after interfaces.
 * Clicks arrive at virtual handlers, and the switch handlers work through virtual getters and
 * setters, so a subclass can replace one step and keep the rest.
 */
#pragma once

#include <functional>
#include <memory>

#include "engine/base/Object.h"
#include "uikit/items/IAdvertisedScreenSettings.h"
#include "uikit/items/UiPopup.h"

namespace Inkvale {
class Button;
class IStatisticsManager;
class ISoundManager;
}  // namespace Inkvale

namespace Inkvale::UiKit {

// Virtual inheritance leaves a record that implements several settings interfaces with a single
// IScreenSettings base. Without it, converting such a record to IScreenSettings would be
// ambiguous.
class IPopupSettingsSettings : public virtual IScreenSettings {
public:
    virtual bool IsPrivacyPolicyAvailable() const = 0;
};

/// The settings popup's record: interstitials before it opens and after it closes, and whether the privacy page is
/// offered.
class PopupSettingsSettings final : public Object,
                                    public IPopupSettingsSettings,
                                    public IBeforeScreenSettings,
                                    public IAfterScreenSettings {
public:
    std::string BeforeScreenAdPlacement() const override { return beforeScreenAdPlacement; }
    std::string AfterScreenAdPlacement() const override { return afterScreenAdPlacement; }
    // This one override answers for both the before and the after interface, which declare the
    // same signature, so the two interstitials share the value. The same holds for
    // TransitionViewIndex.
    bool ShouldUseTransitionOnInterstitial() const override { return shouldUseTransitionOnInterstitial; }
    int TransitionViewIndex() const override { return transitionViewIndex; }
    /// False without a privacy manager.
    bool IsPrivacyPolicyAvailable() const override;

    std::string beforeScreenAdPlacement = "SettingsOpen";
    std::string afterScreenAdPlacement = "SettingsClose";
    bool shouldUseTransitionOnInterstitial = false;
    int transitionViewIndex = 0;
};

/// Vibration, music and sound switches, the privacy page and a close button.
class SettingsPopupBase : public UiPopup {
public:
    /// A button that shows and hides with a root object; both are set, or neither.
    struct ButtonWithRoot {
        void Fields(FieldVisitor& visit);

        Button* GetButton() const { return button; }
        SceneObject* Root() const { return root; }
        /// Each throws unless both or neither are set.
        void AddListenerIfSet(Object* owner, void (SettingsPopupBase::*listener)()) const;
        void RemoveListenerIfSet(Object* owner, void (SettingsPopupBase::*listener)()) const;
        void SetActiveIfSet(bool isActive) const;

    private:
        void Check() const;

        Ref<Button> button;
        Ref<SceneObject> root;
    };

    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;
    void Initialize(const IScreenSettings* settings, IScreenStateEvents* stateEvents) override;

    virtual IStatisticsManager* StatisticsService();
    /// True without statistics.
    virtual bool IsVibrationEnabled();
    // The setters do not compare with the current value: setting the same value again repeats the
    // writes and the notice.
    virtual void SetIsVibrationEnabled(bool value);
    virtual bool IsMusicEnabled();
    virtual void SetIsMusicEnabled(bool value);
    virtual bool IsSoundEnabled();
    virtual void SetIsSoundEnabled(bool value);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void CloseButton_OnClick();
    virtual void PrivacyButton_OnClick();
    virtual void VibrationButton_OnClick() { SetIsVibrationEnabled(!IsVibrationEnabled()); }
    virtual void MusicButton_OnClick() { SetIsMusicEnabled(!IsMusicEnabled()); }
    virtual void SoundButton_OnClick() { SetIsSoundEnabled(!IsSoundEnabled()); }
    virtual void SettingsOpenAd_OnShow(int) {}
    virtual void SettingsHideAd_OnShow(int) {}

private:
    static void ShowSwitch(SceneObject* enabled, SceneObject* disabled, bool isOn);
    ISoundManager* SoundManager();

    Ref<Button> closeButton;
    Ref<SceneObject> optionalButtonsRoot;
    ButtonWithRoot privacyButton;
    Ref<Button> vibrationButton;
    Ref<SceneObject> enabledVibrationObject;
    Ref<SceneObject> disabledVibrationObject;
    Ref<Button> musicButton;
    Ref<SceneObject> enabledMusicObject;
    Ref<SceneObject> disabledMusicObject;
    Ref<Button> soundButton;
    Ref<SceneObject> enabledSoundObject;
    Ref<SceneObject> disabledSoundObject;
    // Null until StatisticsService() first finds the manager, so read it through that method.
    // SoundManager() fills the next field in the same way.
    Ref<IStatisticsManager> statisticsService;
    Ref<ISoundManager> soundManager;
    // Null when the popup was initialised without settings. Held by interface, so a record other
    // than PopupSettingsSettings works as well.
    std::shared_ptr<const IPopupSettingsSettings> popupSettings;
};

}  // namespace Inkvale::UiKit
