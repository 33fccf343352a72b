#pragma once

#include <optional>
#include <string>

#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Inkvale {

class Button;
class InputField;
class UiText;

/// A text field that refuses to be left empty, with a line for the reason. A blank text is submitted as it stands.
/// What the field shows is submitted when it is left, by Return, a press elsewhere or the end of its screen.
class UserInputField final : public Component, public IInitializable, public IDeinitializable {
public:
    void Fields(FieldVisitor& visit) override;
    void Initialize() override;
    void Deinitialize() override;

    void SetText(std::string_view text);
    /// Sets it and submits it.
    void SetSubmitText(std::string_view text);
    void SetRootEnabled(bool isEnabled);

    Event<const std::string&> OnInputSubmited;

private:
    void InputField_OnFocused(const std::string& text);
    void SubmitButton_OnClick();
    void Submit();
    void ShowError(std::string_view message);

    Ref<SceneObject> root;
    Ref<InputField> inputField;
    /// These two may be missing.
    Ref<UiText> errorMessageText;
    Ref<Button> submitButton;
    std::string startSelectedText;
    std::optional<std::string> lastSubmitted;
};

}  // namespace Inkvale
