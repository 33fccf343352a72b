#pragma once

#include "engine/base/Ref.h"

namespace Inkvale {

class SceneObject;

/// Tells the player, over every screen, while progress cannot be saved for lack of room on the disk.
class DiskFullNotice {
public:
    /// After each flush: shows the notice, or takes it away once the store has room again.
    void Refresh();

private:
    Ref<SceneObject> notice;
};

}  // namespace Inkvale
