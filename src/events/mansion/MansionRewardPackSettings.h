#pragma once

#include "core/animation/ValueAnimation.h"
#include "core/enums/MansionRoomObjectType.h"
#include "core/skins/ShooterSkinType.h"
#include "engine/assets/Asset.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class CurrencyReward;
class ShooterSkinReward;
class Sprite;

/// What a room of the mansion holds, and what completing it pays.
struct MansionRoomData {
    void Fields(FieldVisitor& visit);

    std::vector<MansionRoomObjectType> objectTypes;
    std::shared_ptr<ShooterSkinReward> shooterSkinReward;
    std::string musicKey;
};

/// The mansion's rooms, prices and rewards. A look-up answers 0 or null without a row.
class MansionRewardPackSettings final : public Asset {
public:
    struct RoomObjectsData {
        void Fields(FieldVisitor& visit);

        MansionRoomObjectType type = MansionRoomObjectType::None;
        int totalUpgrades = 0;
        std::shared_ptr<CurrencyReward> reward;
    };

    struct PreviewIcon {
        void Fields(FieldVisitor& visit);

        ShooterSkinType skinType = ShooterSkinType::None;
        Ref<Sprite> previewIconSprite;
    };

    /// Seconds between two payouts of a room.
    static float GetCurrencyPassiveIncomeCooldown(int roomIndex);

    void Fields(FieldVisitor& visit) override;
    void OnLoaded() override;

    int FindObjectTotalUpgrades(MansionRoomObjectType type) const;
    std::shared_ptr<CurrencyReward> FindObjectReward(MansionRoomObjectType type) const;
    const MansionRoomData* FindMansionRoomData(int roomIndex) const;
    Ref<Sprite> GetPreviewSprite(ShooterSkinType skinType) const;

    std::shared_ptr<CurrencyReward> hammersForVideoData;
    std::shared_ptr<CurrencyReward> hammersForCurrencyData;
    std::shared_ptr<CurrencyReward> keysForVideoData;
    std::shared_ptr<CurrencyReward> freeKeysData;
    /// Dims the menu behind any proposal that is forced on the player.
    FactorAnimation fadeAnimation;
    float beginInteractibleDelay = 0.0f;
    float tapDelay = 0.0f;
    float tapDuration = 0.0f;
    float afterTapEndDelay = 0.0f;
    MansionRoomObjectType mansionRoomObjectTypeForTutorial = MansionRoomObjectType::None;

private:
    std::vector<MansionRoomData> mansionRoomData;
    std::vector<RoomObjectsData> roomObjectsData;
    std::vector<PreviewIcon> previewIconsList;
};

}  // namespace Inkvale
