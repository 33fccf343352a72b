#include "ui/level/VideoOffer.h"

#include "presentation/video/RewardedVideoButton.h"
#include "foundation/data/AdModule.h"
#include "foundation/data/AdActionResultType.h"

namespace Inkvale {

void VideoOffer::Open(Ui::RewardedVideoButton* videoButton, const std::string& placement, Callback<> watchedCallback) {
    Close();
    button = videoButton;
    onWatched = std::move(watchedCallback);
    button->Initialize(placement, AdModule::RewardedVideo);
    button->OnVideoShowEnded.Add(this, &VideoOffer::Button_OnVideoShowEnded);
}

void VideoOffer::Close() {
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
