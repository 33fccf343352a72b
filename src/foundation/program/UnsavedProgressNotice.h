#pragma once

#include <string_view>

#include "engine/base/Ref.h"

namespace Inkvale {

class SceneObject;

/// Tells the player, over every screen, while progress is not being saved: for lack of room on the disk, or because
/// the save folder cannot be written. The game plays on under it.
class UnsavedProgressNotice {
public:
    /// After each flush: shows the notice with its reason, or takes it away once progress is saved again.
    void Refresh();

private:
    Ref<SceneObject> notice;
    std::string_view shownTerm;
};

}  // namespace Inkvale
