/*
 * Names the fields of the settings asset for a visitor, and checks that the consent receivers
 * listed in it exist.
 */
#include "foundation/ads/mediation/PnMaxSettings.h"

#include "engine/assets/Asset.h"
#include "engine/base/Fields.h"
#include "foundation/ads/mediation/ConsentReceivers.h"

namespace Inkvale {

// The texts are the names under which the values are visited. Renaming a member does not change
// its text, and changing a text parts the field from values kept under the old one.
void PnMaxSettings::Fields(FieldVisitor& visit) {
    visit("ConsentApiClassesNames", ConsentApiClassesNames);
    visit("SdkKey", SdkKey);
    visit("IsBannerEnabled", IsBannerEnabled);
    visit("BannerId", BannerId);
    visit("IsInterstitialEnabled", IsInterstitialEnabled);
    visit("InterstitialId", InterstitialId);
    visit("IsRewardedEnabled", IsRewardedEnabled);
    visit("RewardedId", RewardedId);
    visit("BannerPosition", BannerPosition);
    visit("PhoneBannerWidth", PhoneBannerWidth);
    visit("TabletBannerWidth", TabletBannerWidth);
    visit("EnableAdaptiveBanners", EnableAdaptiveBanners);
    visit("ForceBanners", ForceBanners);
    visit("ShouldStopAutoRefreshOnAdExpand", ShouldStopAutoRefreshOnAdExpand);
    visit("PrivacyUrl", PrivacyUrl);
    visit("TermsUrl", TermsUrl);
    visit("EnabledAdapters", EnabledAdapters);
    // CheckContent tests this list and MaxPrivacyManager::SetUserConsent walks it; neither looks
    // at ConsentApiClassesNames.
    visit("consentApiClassesNamesIncludingAssemblies", consentApiClassesNamesIncludingAssemblies);
}

void PnMaxSettings::CheckContent() {
    for (const std::string& name : consentApiClassesNamesIncludingAssemblies) {
        // Stops at the first unknown name, so a second one shows up only after the first is
        // corrected. An empty list passes.
        if (!ConsentReceivers::Find(name)) throw ContentError(fmt::format("\"{}\" is no consent receiver", name));
    }
}

}  // namespace Inkvale
