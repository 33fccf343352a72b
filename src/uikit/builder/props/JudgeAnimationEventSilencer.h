#pragma once

#include "engine/animation/animator/IClipEventReceiver.h"
#include "engine/scene/Behaviour.h"

namespace Inkvale::UiKit {

/// Takes the end events that shared character clips send, for a character whose clips have nobody to tell.
class JudgeAnimationEventSilencer final : public Behaviour, public IClipEventReceiver {
public:
    void BestEnd() {}
    void GoodEnd() {}
    void BadEnd() {}
    void ClipMethods(ClipCall& call) override {
        call.Offer("BestEnd", this, &JudgeAnimationEventSilencer::BestEnd);
        call.Offer("GoodEnd", this, &JudgeAnimationEventSilencer::GoodEnd);
        call.Offer("BadEnd", this, &JudgeAnimationEventSilencer::BadEnd);
    }
};

}  // namespace Inkvale::UiKit
