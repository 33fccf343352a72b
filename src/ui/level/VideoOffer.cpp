/*
 * Binds one rewarded-video button at a time and passes on only a successful view. Opening closes
 * the earlier binding first, so a repeated open never leaves two listeners behind.
 */
#include "ui/level/VideoOffer.h"

#include "foundation/data/AdActionResultType.h"
#include "foundation/data/AdModule.h"
#include "presentation/video/RewardedVideoButton.h"

namespace Inkvale {

void VideoOffer::Open(RewardedVideoButton* videoButton, const std::string& placement, Callback<> watchedCallback) {
    Close();
    button = videoButton;
    onWatched = std::move(watchedCallback);
    button->Initialize(placement, AdModule::RewardedVideo);
    button->OnVideoShowEnded.Add(this, &VideoOffer::Button_OnVideoShowEnded);
}

void VideoOffer::Close() {
    // The cleared button marks the offer as closed, so a second close, or one before any open,
    // does nothing.
    if (!button) return;
    button->OnVideoShowEnded.RemoveAll(this);
    // In this order: deinitialising the button binds its click again.
    button->Deinitialize();
    button->DeinitializeButtons();
    button = nullptr;
}

void VideoOffer::Button_OnVideoShowEnded(AdActionResultType result) {
    if (result == AdActionResultType::Success) onWatched();
}

}  // namespace Inkvale
