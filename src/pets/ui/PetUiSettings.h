#pragma once

#include <string>
#include <string_view>

#include "core/settings/SettingsAssetData.h"
#include "core/skins/PetSkinType.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "presentation/widgets/CommonAnnouncer.h"

namespace Inkvale {

class MonopolyCurrencyAnnouncer;
class SkeletonData;
class Sprite;

struct PetUiData : SettingsAssetBaseData<PetSkinType> {
    void Fields(FieldVisitor& visit);

    Ref<SkeletonData> skeletonDataAsset;
    std::string idleFxKey;
    std::string idleFxKeyBoneName;
    Ref<Sprite> sprite;
    Ref<Sprite> smallBarSprite;
    /// The term that tells where the pet is found.
    std::string unboughtAnnouncerKey;
};

/// How each pet looks on screens, and the timing of the charge buttons. The cat answers for a pet without a row.
class PetUiSettings final : public SettingsAssetData<PetUiData, PetSkinType> {
public:
    using Data = PetUiData;

    void Fields(FieldVisitor& visit) override;

    Ref<SkeletonData> FindMainMenuSkeletonData(PetSkinType skinType) const;
    std::string FindMainMenuIdleFxKey(PetSkinType skinType) const;
    std::string FindMainMenuBoneName(PetSkinType skinType) const;
    Ref<Sprite> FindMainMenuSprite(PetSkinType skinType) const;
    Ref<Sprite> FindSmallBarSprite(PetSkinType skinType) const;
    std::string FindUnboughtAnnouncerKey(PetSkinType skinType) const;

    /// Takes the announcers' terms from the comma-separated text of the pets' sheet.
    void ReimportContent(std::string_view sheet);

    /// What the card of a pet that the player does not own says when it is pressed.
    Ref<MonopolyCurrencyAnnouncer> petUnboughtAnnouncerTemplate;
    Vector3 unboughtAnnouncerOffset;
    CommonAnnouncer::Data unboughtAnnouncerData;
    Ref<Sprite> unboughtAnnouncerBackgroundSprite;

    /// Seconds that a charge button stays: after it has appeared, and after a video that did not succeed.
    float uiChargeButtonDisableDelay = 0;
    float uiChargeButtonAdditionalDelay = 0;

private:
    const Data* FindOrFallBack(PetSkinType skinType, std::string_view missing = "animation") const;
    void ImportLine(const std::string& line);
};

}  // namespace Inkvale
