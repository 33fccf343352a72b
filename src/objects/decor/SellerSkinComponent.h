#pragma once

#include <string>
#include <vector>

#include "levels/model/LevelObjectComponentTemplate.h"
#include "objects/decor/SellerLevelObject.h"

namespace Inkvale {

/// Dresses the seller in its outfit and one of its weapons, drawn anew at every enable.
class SellerSkinComponent final : public LevelObjectComponentTemplate<SellerLevelObject> {
public:
    SellerSkinComponent(std::string mainSkin, std::vector<std::string> allowedWeaponSkins);

    void Enable() override;
    void Disable() override {}

private:
    std::string mainSkin;
    std::vector<std::string> allowedWeaponSkins;
};

}  // namespace Inkvale
