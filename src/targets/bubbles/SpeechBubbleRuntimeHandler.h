/*
 * Declares the common base of a bubble's looks, with one show and hide cycle run by an animator.
 */
#pragma once

#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

namespace Inkvale {

class Animator;
class HideState;

/// Shows and hides one look of a speech bubble.
class SpeechBubbleRuntimeHandler : public Component, public IInitializable, public IDeinitializable {
public:
    void Fields(FieldVisitor& visit) override;

    void Initialize() override { Hide(nullptr, true); }
    void Deinitialize() override;

    void Show();
    void Hide(Callback<> onHided, bool isImmediately);

private:
    void ReleaseHideState();
    void HideState_OnHideEnd();

    Ref<Animator> mainAnimator;
    Ref<HideState> hideStateMachine;
    // Waits here from a gradual Hide until the hide animation ends. A Deinitialize in between
    // drops it uncalled.
    Callback<> delayedCallback;
};

}  // namespace Inkvale
