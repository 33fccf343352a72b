#pragma once

#include "core/enums/LevelTargetGenderType.h"
#include "core/settings/SkinsColorsData.h"
#include "core/skins/ShooterSkinType.h"
#include "core/skins/SkinSkeletonType.h"
#include "engine/assets/Asset.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class IShopService;
class ShooterSkinLink;
class SkeletonData;
class Sprite;

/// Describes the outfits. A look-up takes the first matching row, and answers null, empty or None without one.
class ShooterSkinsSettings final : public Asset {
public:
    struct LinkInfo {
        void Fields(FieldVisitor& visit);

        SkinSkeletonType type = SkinSkeletonType::None;
        Ref<ShooterSkinLink> linkData;
        Ref<SkeletonData> asset;
    };

    struct Data {
        void Fields(FieldVisitor& visit);
        std::string FindColorSkin(ShooterColorType colorType) const {
            return SkinsColorsData::FindSkinName(skinsData, colorType);
        }

        ShooterSkinType type = ShooterSkinType::None;
        SkinSkeletonType skeletonType = SkinSkeletonType::None;
        LevelTargetGenderType genderType = LevelTargetGenderType::Male;
        std::vector<SkinsColorsData> skinsData;
    };

    struct VisualInfo {
        void Fields(FieldVisitor& visit);

        ShooterSkinType type = ShooterSkinType::None;
        Ref<Sprite> uiSprite;
        Ref<Sprite> uiOutlineSprite;
        Ref<Sprite> uiOutlineDisabledSprite;
    };

    struct ProgressReachInfo {
        void Fields(FieldVisitor& visit);

        ShooterSkinType skinType = ShooterSkinType::None;
    };

    struct FxData : BaseColorsData {
        void Fields(FieldVisitor& visit);

        std::string idleFxKey;
    };

    void Fields(FieldVisitor& visit) override;
    /// Refuses an outfit whose body has no rig, or whose rig lacks the skin of one of its colours.
    void CheckContent() override;

    Ref<SkeletonData> GetSkeletonDataAsset(ShooterSkinType type) const;
    std::string GetAssetSkin(ShooterSkinType type, ShooterColorType colorType) const;
    Ref<Sprite> GetSkinUiSprite(ShooterSkinType type) const;
    /// Both fall back to the plain icon.
    Ref<Sprite> GetUiOutlineSprite(ShooterSkinType type) const;
    Ref<Sprite> GetUiOutlineDisabledSprite(ShooterSkinType type) const;
    SkinSkeletonType FindSkinSkeletonType(ShooterSkinType type) const;
    SkinSkeletonType FindSkinSkeletonType(const ShooterSkinLink* currentSkinLink) const;
    Ref<ShooterSkinLink> GetSkinLink(ShooterSkinType type) const { return GetSkinLink(FindSkinSkeletonType(type)); }
    Ref<ShooterSkinLink> GetSkinLink(SkinSkeletonType type) const;
    LevelTargetGenderType GetSkinGenderType(ShooterSkinType type) const;
    const FxData* FindFxsData(ShooterColorType colorType) const;
    std::string FindIdleFxsKey(ShooterColorType colorType) const;
    /// The outfit that the sequence has for this proposal, counted from 0; past it, or if that one is owned, all of
    /// the pool that are not.
    std::vector<ShooterSkinType> FindSkinsTypeForProgress(int showIndex, IShopService* shopService) const;

    std::vector<LinkInfo> linkInfo;
    std::vector<Data> skinsData;
    std::vector<VisualInfo> visualInfo;
    std::vector<ProgressReachInfo> progressReachInfo;
    std::vector<ProgressReachInfo> sequenceProgressReachInfo;
    std::vector<FxData> fxData;
};

}  // namespace Inkvale
