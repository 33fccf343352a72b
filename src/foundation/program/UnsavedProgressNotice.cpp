/*
 * Picks a text term from the store's state and creates, relabels or destroys the notice only when
 * that term changes.
 */
#include "foundation/program/UnsavedProgressNotice.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/Localize.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"

namespace Inkvale {

void UnsavedProgressNotice::Refresh() {
    const PreferenceStore& store = Platform::Preferences();
    // Lack of room is tested first and wins if both conditions hold; the empty term stands for no
    // trouble.
    const std::string_view term = store.IsOutOfRoom() ? "loc_save_no_room"
                                  : !store.IsSaving() ? "loc_save_not_kept"
                                                      : "";
    if (term == shownTerm) return;
    // A view is enough here, since the terms are string literals.
    shownTerm = term;
    if (term.empty()) {
        Destroy(std::exchange(notice, nullptr));
        return;
    }
    // When only the reason changes, the notice already on screen is kept and given the new term.
    if (!notice) {
        notice = Instantiate("templates/ui/UnsavedProgressNotice");
        notice->isPersistent = true;
    }
    notice->GetComponentInChildren<Localize>()->SetTerm(term);
}

}  // namespace Inkvale
