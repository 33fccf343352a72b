/*
 * Holds the per-pet tables and the look-ups over them. The tables are keyed by PetSkinType and are
 * independent of each other, so a pet can have a skeleton row and still lack icons or placement.
 */
#pragma once

#include "core/settings/SkinsColorsData.h"
#include "core/skins/PetSkinType.h"
#include "engine/assets/Asset.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class PetSkinLink;
class SkeletonData;
class Sprite;

/// Describes the pets. A look-up takes the first matching row, and answers null or empty without one.
class PetSkinsSettings final : public Asset {
public:
    // Effect keys for one colour of one pet; the colour itself sits in the base.
    struct FxData : BaseColorsData {
        void Fields(FieldVisitor& visit);

        std::string idleFxKey;
        std::string appearanceFxKey;
        std::string disappearFxKey;
        std::string trailFxKey;
        std::string inceptionFxKey;
    };

    // One pet's skeleton together with its colour variants. Skins and effects are separate lists,
    // so a colour has to be entered in both to get its skin and its effects.
    struct Data {
        void Fields(FieldVisitor& visit);
        std::string FindColorSkin(ShooterColorType colorType) const {
            return SkinsColorsData::FindSkinName(skinsData, colorType);
        }

        PetSkinType type = PetSkinType::None;
        Ref<SkeletonData> asset;
        // Colour rows of this pet, not to be confused with the outer skinsData, which has a row
        // per pet.
        std::vector<SkinsColorsData> skinsData;
        std::vector<FxData> fxData;
    };

    struct VisualInfo {
        void Fields(FieldVisitor& visit);

        PetSkinType type = PetSkinType::None;
        Ref<Sprite> uiSprite;
        Ref<Sprite> uiDisabledSprite;
        Ref<Sprite> uiOutlineSprite;
    };

    struct TransformsData {
        void Fields(FieldVisitor& visit);

        PetSkinType type = PetSkinType::None;
        Vector3 targetPosition;
        // Starts at 1, so a row that leaves the scale unset shows the pet at its normal size.
        Vector3 targetLocalScale{1.0f};
        Vector3 uiProgressBarAnchoredPosition;
    };

    void Fields(FieldVisitor& visit) override;

    Ref<SkeletonData> GetSkeletonDataAsset(PetSkinType type) const;
    std::string GetAssetSkin(PetSkinType type, ShooterColorType colorType) const;
    Ref<Sprite> GetSkinUiSprite(PetSkinType type) const;
    /// Both fall back to the plain icon.
    Ref<Sprite> GetSkinUiDisabledSprite(PetSkinType type) const;
    Ref<Sprite> GetSkinUiOutlineSprite(PetSkinType type) const;

    // The pointer is owned by this asset and is null when the type or the colour has no row.
    const FxData* GetFxsData(PetSkinType type, ShooterColorType colorType) const;
    std::string GetIdleFxsKey(PetSkinType type, ShooterColorType colorType) const;
    std::string GetAppearFxsKey(PetSkinType type, ShooterColorType colorType) const;
    std::string GetDisappearFxsKey(PetSkinType type, ShooterColorType colorType) const;
    std::string GetTrailFxsKey(PetSkinType type, ShooterColorType colorType) const;
    std::string GetInceptionFxsKey(PetSkinType type, ShooterColorType colorType) const;

    Vector3 FindTargetPosition(PetSkinType type) const;
    /// Without a row both are (1, 1, 1).
    Vector3 FindTargetLocalScaleLevel(PetSkinType type) const;
    Vector3 FindUiProgressBarAnchoredPosition(PetSkinType type) const;

    // Row order matters if a type occurs twice: the later row is not reached.
    std::vector<Data> skinsData;
    std::vector<VisualInfo> visualInfo;
    std::vector<TransformsData> transformsData;
    Ref<PetSkinLink> petLink;
    // One key for all pets, which is why it stands outside the tables; PetAnimationComponent reads
    // it directly.
    std::string sleepFxKey;
};

}  // namespace Inkvale
