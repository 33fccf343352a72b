/*
 * Links the background event to the activity's visibility event on the first subscription; the
 * flag keeps later ones from adding ApplicationChangedState again.
 */
#include "foundation/native/PnApplicationStateRegister.h"

#include "engine/base/ClassWide.h"
#include "foundation/native/PnActivity.h"

namespace Inkvale {

namespace {

struct Registration {
    bool isInitialized = false;
};

}  // namespace

void PnApplicationStateRegister::FollowActivity() {
    bool& isInitialized = ClassWide<Registration>().isInitialized;
    if (isInitialized) return;
    PnActivity::OnChangeVisibleState.Add(ApplicationChangedState);
    isInitialized = true;
}

}  // namespace Inkvale
