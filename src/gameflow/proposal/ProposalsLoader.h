#pragma once

#include "core/enums/GameMode.h"
#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class ForceMeterController;
class IProposalService;
class ProposalResultController;
class SequenceRewardPackSettings;
class SpinRouletteSettings;

/// Turns an after-level proposal into a scene. `onFinished` runs first, before the level is unloaded; the instant
/// forms show the proposal whether or not it is due.
class ProposalsLoader final : public Object {
public:
    explicit ProposalsLoader(IProposalService* proposalService);

    void ShopResultShow(GameMode mode, Callback<> onFinished);
    void PremiumShopShow(GameMode mode, Callback<> onFinished);
    void ShopResultInstantShow(GameMode mode);
    void PremiumShopInstantShow(GameMode mode);

    void RouletteShow(GameMode mode, Callback<> onFinished);
    void RouletteInstantShow(GameMode mode);
    void ForceMeterShow(GameMode mode, Callback<> onFinished);
    void ForcemeterInstantShow(GameMode mode);
    /// Without a callback, these end in the menu.
    void SpinRouletteRewardDataShow(GameMode mode, SpinRouletteSettings* pack, Callback<> callback);
    void ForcemeterRewardDataShow(GameMode mode, SequenceRewardPackSettings* pack, Callback<> callback);

    void LoadScene(GameMode mode, GameMode sceneMode);
    /// Completes the proposal's scene, which leads on to the result screen.
    void OnProposed();
    void ReturnToMenuScene();

private:
    static void LogAbsent(std::string_view feature);
    ProposalResultController* EnterShop(GameMode mode, GameMode sceneMode);
    ProposalResultController* EnterLottery(GameMode mode);
    ForceMeterController* EnterForceMeter(GameMode mode);

    Ref<IProposalService> proposalService;
};

}  // namespace Inkvale
