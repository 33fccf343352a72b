#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class Sprite;

/// A colour for each name of the rig's palette, in its order.
using Palette = std::vector<Color>;

/// A picture that a slot can show: white flats, each tinted by a colour of a palette, under the line art.
struct Attachment {
    struct Flat {
        Ref<Sprite> sprite;
        std::size_t colorIndex = 0;
    };

    std::string name;
    std::vector<Flat> flats;
    /// Null for an attachment that only hides the default skin's.
    Ref<Sprite> art;
    /// Null in the default skin, whose attachments take the palette of the skin that is worn.
    std::shared_ptr<const Palette> palette;
};

}  // namespace Inkvale
