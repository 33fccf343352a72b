#pragma once

#include "gameflow/proposal/widgets/UiProposal.h"

namespace Inkvale {

class SpinRouletteController;

/// The wheel's button on the main menu. It shows while the wheel exists, opens once enough levels are finished, and
/// says when the free spin is ready.
class SpinRouletteUiPropose final : public UiProposal {
public:
    void Fields(FieldVisitor& visit) override;
    void Initialize() override;
    void Deinitialize() override;

    bool ShouldShowProposalRoot() const override;
    void RefreshButtonInteraction();

protected:
    Inkvale::IProposalController* IProposalController() const override;
    bool ShouldDestroyTutorialCanvasAfterClick() const override { return true; }
    PressButtonUtility::Data PressButtonData() const override;
    void OnClickOpenButton(bool isForcePropose) override;

private:
    SpinRouletteController* Controller() const;

    Ref<Button> interactionButton;
    /// Shown while the free spin waits.
    Ref<SceneObject> freeLabel;
    Ref<SpinRouletteController> spinRouletteController;
};

}  // namespace Inkvale
