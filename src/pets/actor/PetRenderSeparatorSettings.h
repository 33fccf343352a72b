#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/skins/PetSkinType.h"
#include "core/skins/SkinSkeletonType.h"
#include "engine/assets/Asset.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class SkeletonData;

/// Says how an animation of a pet is layered between the parts of the shooter.
class PetRenderSeparatorSettings final : public Asset {
public:
    struct ShooterData {
        void Fields(FieldVisitor& visit);

        SkinSkeletonType shooterSkinType = SkinSkeletonType::None;
        /// One for each of the shooter's part renderers.
        std::vector<int> renderOrders;
    };

    struct Data {
        void Fields(FieldVisitor& visit);

        /// The pet skeleton the row was written for; the look-up does not compare it.
        Ref<SkeletonData> dataAsset;
        PetSkinType type = PetSkinType::None;
        std::string animationName;
        std::vector<ShooterData> shooterDatas;
    };

    void Fields(FieldVisitor& visit) override;

    /// Empty without a row.
    std::vector<int> FindAnimation(PetSkinType petType, SkinSkeletonType shooterType,
                                   std::string_view animationName) const;

    std::vector<Data> animations;
};

}  // namespace Inkvale
