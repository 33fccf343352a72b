#include "gameflow/proposal/result/CurrencyProposal.h"

#include "core/player/PlayerCurrencyData.h"
#include "core/settings/IngameData.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "presentation/screens/UiScreenManager.h"
#include "presentation/screens/dialogs/DialogPopupSettings.h"

namespace Inkvale {

CurrencyProposal::CurrencyProposal(float amount, CurrencyType type, IPlayerStatisticService* playerStatisticService)
    : currencyForPurchase(amount, type), playerStatisticService(playerStatisticService) {}

void CurrencyProposal::Propose(Callback<bool> onProposed) {
    const auto [amount, type] = currencyForPurchase;
    const bool wasPaid = playerStatisticService->CurrencyData()->TryRemoveCurrency(type, amount);
    if (!wasPaid) {
        if (const auto popup = IngameData::Settings().dialogPopupSettings->TryGetNotEnoughPopupType(type))
            Ui::UiScreenManager::Instance()->ShowPopup(*popup);
    }
    onProposed(wasPaid);
}

}  // namespace Inkvale
