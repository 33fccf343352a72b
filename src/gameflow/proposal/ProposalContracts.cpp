#include "gameflow/proposal/ProposalContracts.h"

#include "foundation/preferences/CustomPreferenceStore.h"

namespace Inkvale {

int IShowsCount::ShowsCount() const {
    return CustomPreferenceStore::GetInt(ShowsCountKey());
}

void IShowsCount::SetShowsCount(int count) {
    CustomPreferenceStore::SetInt(ShowsCountKey(), count);
}

}  // namespace Inkvale
