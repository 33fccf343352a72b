#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/OrderedMap.h"
#include "engine/text/TextStyle.h"

namespace Inkvale {

/// The table of style presets. A row starts from the earlier one that its "style" names, or else from the first.
class TextStyles final : public Asset {
public:
    void Read(const Json& json) override;

    /// Throws `ContentError` for an unknown name.
    const TextStyle& Get(std::string_view name) const;

private:
    OrderedMap<std::string, TextStyle> presets;
};

}  // namespace Inkvale
