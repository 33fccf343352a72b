#include "core/player/CurrencyTypeExtensions.h"

#include "core/player/PlayerCurrencyData.h"
#include "core/services/GameServices.h"
#include "foundation/collections/ArrayExtension.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/mansion/MansionProposeController.h"
#include "gameflow/proposal/monopoly/MonopolyProposeController.h"

namespace Inkvale {

int CurrencyTypeExtensions::ToIntCurrency(float value) {
    return FloorToInt(std::trunc(value));
}

bool CurrencyTypeExtensions::IsMansionCurrency(CurrencyType type) {
    return ArrayExtension::Contains(PlayerCurrencyData::MansionCurrencyTypes, type);
}

bool CurrencyTypeExtensions::IsMonopolyCurrency(CurrencyType type) {
    return ArrayExtension::Contains(PlayerCurrencyData::MonopolyCurrencyTypes, type);
}

bool CurrencyTypeExtensions::IsLeagueCurrency(CurrencyType type) {
    return ArrayExtension::Contains(PlayerCurrencyData::LeagueCurrencyTypes, type);
}

namespace {

/// None while the registry is still being built.
IProposalService* Proposals() {
    return GameServices::IsInstanceExist() ? GameServices::Instance()->ProposalService() : nullptr;
}

}  // namespace

bool CurrencyTypeExtensions::IsMonopolyAvailableForShow(CurrencyType type) {
    if (!IsMonopolyCurrency(type)) return true;
    IProposalService* proposals = Proposals();
    const auto* monopoly = proposals ? proposals->MonopolyProposeController() : nullptr;
    return monopoly != nullptr && monopoly->IsMechanicAvailable();
}

bool CurrencyTypeExtensions::IsMonopolyAvailableForShowOnLevel(CurrencyType type) {
    if (!IsMonopolyCurrency(type)) return true;
    IProposalService* proposals = Proposals();
    const auto* monopoly = proposals ? proposals->MonopolyProposeController() : nullptr;
    return monopoly != nullptr && monopoly->IsMechanicAvailable() &&
           (monopoly->IsEnoughLevelsFinished() || monopoly->IsActive());
}

bool CurrencyTypeExtensions::IsMansionAvailableForShow(CurrencyType type) {
    if (!IsMansionCurrency(type)) return true;
    IProposalService* proposals = Proposals();
    const auto* mansion = proposals ? proposals->MansionProposeController() : nullptr;
    return mansion != nullptr && mansion->IsMechanicAvailable();
}

float CurrencyTypeExtensions::ToPremium(CurrencyType type, float value) {
    if (type == CurrencyType::RollBones) return value * 10.0f;
    if (type == CurrencyType::MansionHammers) return value * 6.0f;
    CustomDebug::LogErrorFormat("Can't convert {0} to premium. No currency rate data.", type);
    return value;
}

std::string CurrencyTypeExtensions::UiCurrencyName(CurrencyType type) {
    switch (type) {
        case CurrencyType::Simple: return "Coins";
        case CurrencyType::Premium: return "Gems";
        case CurrencyType::MansionHammers: return "Hammers";
        case CurrencyType::RollBones: return "Roll Bones";
        case CurrencyType::Skulls: return "Skulls";
        default: CustomDebug::LogErrorFormat("No name for currency {0}", type); return {};
    }
}

}  // namespace Inkvale
