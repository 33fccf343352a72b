#pragma once

#include <string>
#include <vector>

#include "core/skins/PetSkinType.h"
#include "engine/assets/Asset.h"
#include "engine/base/Ref.h"
#include "pets/actor/PetMoveType.h"

namespace Inkvale {

class SkeletonData;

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

    /// Any one of the list of that name; empty for an empty list.
    std::string RandomAppearNames() const { return Random(appearanceNames); }
    std::string RandomDisappearNames() const { return Random(disappearNames); }
    std::string RandomMainMenuNames() const { return Random(mainMenuNames); }
    std::string RandomIngameName() const { return Random(ingameNames); }
    std::string RandomForcemeterNames() const { return Random(forcemeterNames); }
    std::string RandomStoreNames() const { return Random(storeNames); }
    std::string RandomPremiumStoreNames() const { return Random(premiumStoreNames); }
    std::string RandomShootAnimationName() const { return Random(shootAnimationNames); }
    std::string RandomEmotionsAnimationName() const { return Random(emotionsAnimationNames); }
    std::string RandomIngameWinAnimationName() const { return Random(ingameWinAnimationNames); }

    /// The name at that place of the list; empty outside it.
    std::string GetMainMenuAnimation(int index) const { return At(mainMenuNames, index); }
    std::string GetIngameAnimation(int index) const { return At(ingameNames, index); }
    std::string GetForcemeterAnimation(int index) const { return At(forcemeterNames, index); }
    std::string GetStoreAnimation(int index) const { return At(storeNames, index); }

    /// The skeleton the names were written for, and a key of the format; the game reads neither.
    Ref<SkeletonData> dataAsset;
    std::string moveAnimationKey;

    std::vector<Data> animations;
    /// Seconds in the hidden pose before the pet appears or disappears.
    float showOnSceneAnimationDelay = 0;
    float showOnLevelAnimationDelay = 0;
    std::string hideIdleName;
    std::string idleName;
    Names appearanceNames;
    Names disappearNames;
    Names mainMenuNames;
    Names ingameNames;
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

private:
    static std::string Random(const Names& names);
    static std::string At(const Names& names, int index);
};

}  // namespace Inkvale
