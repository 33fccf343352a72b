#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class RewardedVideoButton;
enum class AdActionResultType;

/// Ties a video button to one placement and to what a watched video earns, and can let go of it any number of times.
class VideoOffer final : public Object {
public:
    /// The button takes no press before its `InitializeButtons`. An owner of the offer passes a weak callback.
    void Open(RewardedVideoButton* videoButton, const std::string& placement, Callback<> watchedCallback);
    /// Also ends the button's wait for a video, and leaves it deaf.
    void Close();

private:
    void Button_OnVideoShowEnded(AdActionResultType result);

    Ref<RewardedVideoButton> button;
    Callback<> onWatched;
};

}  // namespace Inkvale
