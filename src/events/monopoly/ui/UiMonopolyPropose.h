#pragma once

#include "gameflow/proposal/widgets/UiLiveOpsPropose.h"

namespace Inkvale {

class Image;
class MonopolyProposeController;
class UiText;

/// The main menu's door to the dice board.
class UiMonopolyBasePropose : public UiLiveOpsPropose {
public:
    void Initialize() override;

protected:
    Inkvale::LiveOpsProposeController* LiveOpsProposeController() const override;
    bool ShouldDestroyTutorialCanvasAfterClick() const override { return false; }
    void OnClickOpenButton(bool isForcePropose) override;

    Ref<MonopolyProposeController> controller;
};

/// Shown whenever the board may be: while its event runs, with the last lap's prize, and as the countdown to the next.
class UiMonopolyBigPropose final : public UiMonopolyBasePropose {
public:
    static constexpr float ScaleIconSkinsMultiplier = 0.76f;

    void Fields(FieldVisitor& visit) override;

protected:
    void OnShouldRefreshVisual() override;

private:
    Ref<Image> rewardImage;
    Ref<UiText> rewardText;
};

/// Shown only while the event runs.
class UiMonopolySmallPropose final : public UiMonopolyBasePropose {
public:
    bool ShouldShowProposalRoot() const override;
};

}  // namespace Inkvale
