#pragma once

#include <string>
#include <vector>

#include "core/enums/ScreenType.h"
#include "core/screen/SettingsScreenButton.h"
#include "engine/base/Callback.h"
#include "presentation/screens/AnimatorScreen.h"

namespace Inkvale {

class Button;
class UserInputField;

/// The player's switches, the privacy buttons and the nickname. Each switch writes at once to the owner of its setting.
class SettingsScreen final : public AnimatorScreen {
public:
    void Fields(FieldVisitor& visit) override;
    ScreenType GetScreenType() const override { return ScreenType::Settings; }

    void Initialize(ViewCallbacks callbacks) override;
    void Deinitialize() override;
    void InitializeButtons() override;
    void DeinitializeButtons() override;

    void RefreshButtonsState();

private:
    /// A switch with the setting behind it.
    struct Binding {
        SettingsScreenButton* button;
        bool (*isOn)();
        Callback<> turnOn;
        Callback<> turnOff;
    };

    Binding Bind(SettingsScreenButton& button, bool (*isOn)(), void (*set)(bool));
    void HideButton_OnClicked();
    void GdprButton_OnClick();
    void CMPButton_OnClick();
    void UserNickNameInputField_OnInputSubmited(const std::string& text);

    Ref<Button> hideButton;
    Ref<UserInputField> userNickNameInputField;
    SettingsScreenButton musicButton;
    SettingsScreenButton soundButton;
    SettingsScreenButton vibrationButton;
    SettingsScreenButton notificationsButton;
    SettingsScreenButton bloodButton;
    Ref<Button> gdprButton;
    Ref<Button> cmpButton;

    std::vector<Binding> buttons;
};

}  // namespace Inkvale
