#pragma once

#include <string>

#include "engine/base/Color.h"

namespace Inkvale {

/// A place on a bone that shows one attachment at a time, with its setup pose.
struct SlotData {
    std::string name;
    int bone = 0;
    /// Empty for none.
    std::string attachmentName;
    Color color;
    /// Multiplies the slot's colour and is never animated: the shade of a far limb.
    Color tint;
};

}  // namespace Inkvale
