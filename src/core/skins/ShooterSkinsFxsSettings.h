/*
 * Declares the asset that ties effects to the bones of outfits: a list of rows, each valid for one
 * outfit and a set of colours, with queries that filter it by both.
 */
#pragma once

#include "core/enums/ShooterColorType.h"
#include "core/skins/ShooterSkinType.h"
#include "engine/assets/Asset.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class SkeletonData;

/// The effects that some outfits wear on their bones.
class ShooterSkinsFxsSettings final : public Asset {
public:
    struct Data {
        void Fields(FieldVisitor& visit);
        bool AppliesTo(ShooterSkinType skin, ShooterColorType colorType) const;

        // The row holds for every colour listed here, so one effect needs no row per colour.
        std::vector<ShooterColorType> colorTypes;
        Ref<SkeletonData> dataAsset;
        std::string fxKey;
        std::string boneName;
        ShooterSkinType skinType = ShooterSkinType::None;
    };

    void Fields(FieldVisitor& visit) override;

    // The quiet query: it logs nothing when no row matches.
    bool IsAnyDataExists(ShooterSkinType skinType, ShooterColorType colorType) const;
    /// Both log when there is none.
    std::vector<Data> FindFxsData(ShooterSkinType skinType, ShooterColorType colorType) const;
    // Pairs hold the effect key first and the bone name second.
    std::vector<std::pair<std::string, std::string>> FindFxsKeyAndBoneName(ShooterSkinType skinType,
                                                                           ShooterColorType colorType) const;

private:
    std::vector<Data> fxData;
};

}  // namespace Inkvale
