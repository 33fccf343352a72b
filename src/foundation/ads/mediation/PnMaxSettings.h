#pragma once

#include "foundation/singletons/AssetSingleton.h"
#include "platform/sdks/IMediationSdk.h"

namespace Inkvale {

/// The mediation SDK's key and ad units. A format without an ad unit is not offered.
class PnMaxSettings final : public AssetSingleton<PnMaxSettings> {
public:
    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;

    std::vector<std::string> ConsentApiClassesNames;
    std::string SdkKey;
    bool IsBannerEnabled = true;
    std::string BannerId;
    bool IsInterstitialEnabled = true;
    std::string InterstitialId;
    bool IsRewardedEnabled = true;
    std::string RewardedId;
    MediationBannerPosition BannerPosition = MediationBannerPosition::BottomCenter;
    int PhoneBannerWidth = 320;
    int TabletBannerWidth = 728;
    bool EnableAdaptiveBanners = false;
    bool ForceBanners = false;
    bool ShouldStopAutoRefreshOnAdExpand = true;
    std::string PrivacyUrl = "https://example.com/privacy";
    std::string TermsUrl = "https://example.com/terms";
    std::vector<std::string> EnabledAdapters;
    /// Who is told of the player's answer, by their names in ConsentReceivers.
    std::vector<std::string> consentApiClassesNamesIncludingAssemblies;
};

}  // namespace Inkvale
