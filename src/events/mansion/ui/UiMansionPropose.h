#pragma once

#include "gameflow/proposal/widgets/UiProposal.h"

namespace Inkvale {

class MansionProposeController;

/// The main menu's door to the mansion. Its one forced press makes sure that the player has a hammer and points the
/// finger at the first object; before enough levels it names the levels still to play.
class UiMansionPropose final : public UiProposal {
public:
    void Fields(FieldVisitor& visit) override;
    void Initialize() override;
    bool ShouldShowProposalRoot() const override { return true; }

protected:
    Inkvale::IProposalController* IProposalController() const override;
    bool ShouldDestroyTutorialCanvasAfterClick() const override { return true; }
    PressButtonUtility::Data PressButtonData() const override;
    void OnClickOpenButton(bool isForcePropose) override;
    void OnClickNotEnoughLevelsFinished() override;

private:
    Ref<Button> unavailableButton;
    Ref<SceneObject> availableVisualButtonRoot;
    Ref<SceneObject> unavailableVisualButtonRoot;
};

}  // namespace Inkvale
