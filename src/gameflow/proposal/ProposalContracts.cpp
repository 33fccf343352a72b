/*
 * Keeps show counts in the preference store under the key a subclass gives, and builds the names
 * under which a visit and its offers go into the journal.
 */
#include "gameflow/proposal/ProposalContracts.h"

#include "core/keys/PrefsKeys.h"
#include "engine/base/Journal.h"
#include "foundation/preferences/CustomPreferenceStore.h"

namespace Inkvale {

int IShowsCount::ShowsCount() const {
    return CustomPreferenceStore::GetInt(ShowsCountKey());
}

void IShowsCount::SetShowsCount(int count) {
    CustomPreferenceStore::SetInt(ShowsCountKey(), count);
}

std::string IProposalRewardScreen::VisitClaim(std::string_view kind, int showIndex) {
    if (!Journal::IsOpen()) return {};
    // Zero counts as a stored show: kind "shop" with 0 gives "shop:0", and a negative index goes
    // on to the outer claim or the level count.
    if (showIndex >= 0) return std::string(kind) + ":" + std::to_string(showIndex);
    if (const std::string_view outer = Journal::Claim::Current(); !outer.empty())
        return std::string(outer) + ">" + std::string(kind);
    return std::string(kind) +
           ":level:" + std::to_string(CustomPreferenceStore::GetInt(PrefsKeys::Analytics::LevelsCount));
}

std::string IProposalRewardScreen::OfferClaim(int index) const {
    return visitClaim.empty() ? std::string() : visitClaim + ":" + std::to_string(index);
}

}  // namespace Inkvale
