/*
 * Declares the pause look, whose buttons are bound by `Enable` and let go by
 * `DeinitializeButtons`.
 */
#pragma once

#include "ui/level/result/ResultBehaviour.h"

namespace Inkvale {

class Button;

/// The pause menu: play on, or leave for the menu.
class ResultPauseBehaviour final : public ResultBehaviour {
public:
    struct Data {
        void Fields(FieldVisitor& visit);

        Ref<SceneObject> rootObject;
        Ref<SceneObject> headerRootObject;
        Ref<Button> menuButton;
        Ref<Button> resumeButton;
    };

    // In this list `data` names the parameter, so the base can take its roots from it before the
    // member exists.
    ResultPauseBehaviour(const Data& data, ResultScreen* resultScreen)
        : ResultBehaviour(resultScreen, {data.rootObject, data.headerRootObject}), data(data) {}

    void Enable() override;
    void DeinitializeButtons() override;

private:
    void ResumeButton_OnClick();
    void MenuButton_OnClick();

    Data data;
};

}  // namespace Inkvale
