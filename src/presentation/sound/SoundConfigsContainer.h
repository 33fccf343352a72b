#pragma once

#include "engine/assets/Asset.h"
#include "foundation/assets/AssetLink.h"

namespace Inkvale {

/// The sound templates of one category: those it lists, then all that lie in its folder.
class SoundConfigsContainer final : public Asset {
public:
    void Fields(FieldVisitor& visit) override;

    std::vector<AssetLink> Links() const;

private:
    std::vector<AssetLink> links;
    std::string folder;
};

}  // namespace Inkvale
