/*
 * Answers ad requests from stored test settings. With either switch on, the callback runs at once
 * with the stored result, or Success if none is stored; otherwise it is not called.
 */
#include "ads/AdsWrapper.h"

#include "core/persistence/StoredValues.h"

namespace Inkvale {

bool AdsWrapper::IsAvailableForVideo() {
    return CustomPreferenceStore::GetBool("VideoAvailability");
}

bool AdsWrapper::IsAvailableForInterstitial() {
    return CustomPreferenceStore::GetBool("InterstitialAvailabilityKey");
}

AdActionResultType AdsWrapper::ResultType() {
    return StoredValues::Enum("InstantResultType", AdActionResultType::Success);
}

void AdsWrapper::ShowAdsTryShowAdByModule(AdModule adModule, const AdCallback& callback) {
    if (IsAvailableForModule(adModule)) callback(ResultType());
}

}  // namespace Inkvale
