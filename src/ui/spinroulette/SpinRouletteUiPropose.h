#pragma once

#include "gameflow/proposal/widgets/UiProposal.h"

namespace Inkvale {

class SpinRouletteController;
class UiText;

/// The wheel's button on the main menu. It shows while the wheel exists and opens once enough levels are finished;
/// until then it is grey and names the level that opens it. Once open it tags a waiting free spin, or counts down to
/// the next one.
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
    /// The pill under the card, and its text: the time to the next free spin, or the level that opens the wheel.
    Ref<SceneObject> timeRoot;
    Ref<UiText> timeLabel;
    Ref<SpinRouletteController> spinRouletteController;
};

}  // namespace Inkvale
