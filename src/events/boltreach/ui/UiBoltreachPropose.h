#pragma once

#include "core/enums/GameMode.h"
#include "gameflow/proposal/widgets/UiLiveOpsPropose.h"
#include "presentation/effects/players/IdleEffect.h"

namespace Inkvale {

class BoltreachProposeController;
class Image;
class UiText;

/// The main menu's door to the spin-off event. Its first press of a period opens the preview, the next the map; out of
/// a period it shows the mode that comes next.
class UiBoltreachBasePropose : public UiLiveOpsPropose {
public:
    void Fields(FieldVisitor& visit) override;
    void Initialize() override;
    void Deinitialize() override;

    /// The period's mode while it runs, else the one that will be played next.
    GameMode CurrentGameMode() const;

protected:
    virtual float ScaleIconSkinsMultiplier() const { return 1.0f; }

    Inkvale::LiveOpsProposeController* LiveOpsProposeController() const override;
    bool ShouldDestroyTutorialCanvasAfterClick() const override;
    void OnShouldRefreshVisual() override;
    void OnClickOpenButton(bool isForcePropose) override;
    void OnPreForcePropose() override { SetModeImageOrder(ProposeSortingOrder + 1); }
    void OnPostForcePropose() override { SetModeImageOrder(NormalSortingOrder + 1); }

    Ref<BoltreachProposeController> controller;
    IdleEffect idleEffect;

private:
    static constexpr int NormalSortingOrder = 21;

    void SetModeImageOrder(int order);
    void OnMapTransitionCovered();

    Ref<Image> activeModeImage;
    Ref<Image> reloadModeImage;
};

/// Shown whenever the event may be: while it runs, and as the countdown to the next period.
class UiBoltreachBigPropose final : public UiBoltreachBasePropose {
public:
    void Fields(FieldVisitor& visit) override;

protected:
    void OnShouldRefreshVisual() override;

private:
    Ref<UiText> descriptionText;
};

/// Shown only while a period runs.
class UiBoltreachSmallPropose final : public UiBoltreachBasePropose {
public:
    bool ShouldShowProposalRoot() const override;
};

}  // namespace Inkvale
