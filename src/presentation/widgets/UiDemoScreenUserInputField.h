#pragma once

#include "engine/scene/Component.h"

namespace Inkvale {

class UiText;
class UserInputField;

/// Demonstrates a `UserInputField` by showing what it submits.
class UiDemoScreenUserInputField final : public Component {
public:
    void Fields(FieldVisitor& visit) override;

private:
    void Awake() override;
    void OnDestroy() override;
    void UserInputField_OnInputSubmited(const std::string& text);

    Ref<UserInputField> userInputField;
    Ref<UiText> result;
    Ref<UiText> eventText;
};

}  // namespace Inkvale
