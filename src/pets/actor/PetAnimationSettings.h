#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "gameflow/shop/skins/pet/PetSkinType.h"
#include "pets/actor/PetMoveType.h"

namespace Inkvale {

/// Names the pet's animations. Where there is a list, any one of it is played.
class PetAnimationSettings final : public Asset {
public:
    using Names = std::vector<std::string>;

    struct Data {
        void Fields(FieldVisitor& visit);

        PetSkinType type = PetSkinType::None;
        Names tapReactionAnimationNames;
        Names tapReactionSleepAnimationNames;
        /// The bone of the appear and disappear effects, and that of the idle one.
        std::string fxInOutBoneName;
        std::string fxMagicBoneName;
    };

    struct MoveTypeData {
        void Fields(FieldVisitor& visit);

        PetMoveType moveType = PetMoveType::Slow;
        Names moveAnimationNames;
    };

    void Fields(FieldVisitor& visit) override;

    /// Whether that pet reacts to a tap while it sleeps.
    bool CanPlaySleepStartAnimation(PetSkinType type) const;
    /// Each of these is empty without a row.
    std::string FindMoveAnimationName(PetMoveType moveType) const;
    std::string FxInOutBoneName(PetSkinType type) const;
    std::string FxMagicBoneName(PetSkinType type) const;
    std::string RandomTapReactionAnimationName(PetSkinType type) const;
    std::string RandomTapReactionSleepAnimationNames(PetSkinType type) const;

    std::vector<Data> animations;
    /// Seconds in the hidden pose before the pet appears or disappears.
    float showOnSceneAnimationDelay = 0;
    float showOnLevelAnimationDelay = 0;
    std::string hideIdleName;
    std::string idleName;
    Names appearanceNames;
    Names disappearNames;
    /// The cheers for a reward of the force meter, the lottery and the shop.
    Names forcemeterNames;
    Names storeNames;
    Names premiumStoreNames;
    Names shootAnimationNames;
    std::vector<MoveTypeData> moveTypeData;
    Names emotionsAnimationNames;
    float emotionsAnimationsDelay = 0;
    std::string sleepStartAnimationName;
    std::vector<PetSkinType> canPlaySleepStartPetsSkins;
    std::string sleepIdleAnimationName;
    std::string wakeUpAnimationName;
    Names ingameWinAnimationNames;
};

}  // namespace Inkvale
