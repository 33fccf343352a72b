/*
 * Maps the mansion's settings asset to named fields, sets the fixed kinds of its offers after
 * loading, and answers look-ups by room number, object type or skin type. MansionRoom and the
 * pieces in it take their step counts, rewards and sprites from these look-ups. The income
 * cooldown is the exception: it comes from the A/B test data and not from the asset.
 */
#include "events/mansion/MansionRewardPackSettings.h"

#include "core/abtest/AbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "core/services/GameServices.h"
#include "core/settings/FindRow.h"
#include "core/utils/CommonUtility.h"
#include "engine/render/Sprite.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/ShooterSkinReward.h"

namespace Inkvale {

void MansionRoomData::Fields(FieldVisitor& visit) {
    visit("objectTypes", objectTypes);
    visit("shooterSkinReward", shooterSkinReward);
    visit("musicKey", musicKey);
}

void MansionRewardPackSettings::RoomObjectsData::Fields(FieldVisitor& visit) {
    visit("type", type);
    visit("totalUpgrades", totalUpgrades);
    visit("reward", reward);
}

void MansionRewardPackSettings::PreviewIcon::Fields(FieldVisitor& visit) {
    visit("skinType", skinType);
    visit("previewIconSprite", previewIconSprite);
}

void MansionRewardPackSettings::Fields(FieldVisitor& visit) {
    visit("hammersForVideoData", hammersForVideoData);
    visit("hammersForCurrencyData", hammersForCurrencyData);
    visit("keysForVideoData", keysForVideoData);
    visit("freeKeysData", freeKeysData);
    visit("mansionRoomData", mansionRoomData);
    visit("roomObjectsData", roomObjectsData);
    visit("previewIconsList", previewIconsList);
    visit("fadeAnimation", fadeAnimation);
    visit("beginInteractibleDelay", beginInteractibleDelay);
    visit("tapDelay", tapDelay);
    visit("tapDuration", tapDuration);
    visit("afterTapEndDelay", afterTapEndDelay);
    visit("mansionRoomObjectTypeForTutorial", mansionRoomObjectTypeForTutorial);
}

// The types set here win over whatever the content holds. An offer that the content leaves out is
// null and is skipped. The keys for a video keep their own currency type.
void MansionRewardPackSettings::OnLoaded() {
    if (hammersForCurrencyData) {
        hammersForCurrencyData->priceType = CurrencyType::Premium;
        hammersForCurrencyData->receiveType = RewardDataReceiveType::Currency;
        hammersForCurrencyData->currencyType = CurrencyType::MansionHammers;
    }
    if (hammersForVideoData) {
        hammersForVideoData->receiveType = RewardDataReceiveType::Video;
        hammersForVideoData->currencyType = CurrencyType::MansionHammers;
    }
    if (keysForVideoData) keysForVideoData->receiveType = RewardDataReceiveType::Video;
}

float MansionRewardPackSettings::GetCurrencyPassiveIncomeCooldown(int roomIndex) {
    return CommonUtility::SafeGet(GameServices::Instance()->AbTestService()->CommonData().mansionIncomeCooldown,
                                  roomIndex);
}

// The 0 for a type without a row becomes a progress of 0 in
// UiMansionRoomObject::CompletedProgress, so such an object holds its room's mean below 1.
int MansionRewardPackSettings::FindObjectTotalUpgrades(MansionRoomObjectType type) const {
    return ValueOf(FindRow(roomObjectsData, &RoomObjectsData::type, type), &RoomObjectsData::totalUpgrades);
}

std::shared_ptr<CurrencyReward> MansionRewardPackSettings::FindObjectReward(MansionRoomObjectType type) const {
    return ValueOf(FindRow(roomObjectsData, &RoomObjectsData::type, type), &RoomObjectsData::reward);
}

// The position in the list is the room's number: with four entries 0 to 3 answer, while 4 logs and
// gives null. The pointer leads into the list itself and MansionRoom keeps it, so the list must
// not change while a room lives.
const MansionRoomData* MansionRewardPackSettings::FindMansionRoomData(int roomIndex) const {
    if (CommonUtility::IsIndexCorrect(mansionRoomData, roomIndex)) return &mansionRoomData[roomIndex];
    CustomDebug::LogFormat("No data for room with number {0}", roomIndex);
    return nullptr;
}

Ref<Sprite> MansionRewardPackSettings::GetPreviewSprite(ShooterSkinType skinType) const {
    return ValueOf(FindRow(previewIconsList, &PreviewIcon::skinType, skinType), &PreviewIcon::previewIconSprite);
}

}  // namespace Inkvale
