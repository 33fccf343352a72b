/*
 * Implements three states that decide for themselves when they are done: the loader when the
 * start-up queue completes, the run counter inside its own OnEnter, the rate-us state when its
 * popup exits. Each ends in CloseState, which leads the sequencer to the next state.
 */
#include "uikit/flow/FlowStates.h"

#include "engine/base/Log.h"
#include "engine/scene/Template.h"
#include "foundation/services/InitializationQueue.h"
#include "foundation/state/IDataStateService.h"
#include "uikit/flow/RateUsPopup.h"
#include "uikit/loader/LoaderScreen.h"

namespace Inkvale::UiKit {

// Does not call the base OnEnter, which would hand the template alias to the UI manager as a
// screen.
void LoaderState::OnEnter() {
    SceneObject* original = loaderTemplate;
    if (original == nullptr) original = Assets::Require<Template>(TemplatesFolder + TemplateAlias).Root();
    SceneObject* instance = Instantiate(original);
    loaderInstance = instance->GetComponent<LoaderScreen>();
    if (!loaderInstance) throw std::runtime_error(fmt::format("{} holds no LoaderScreen", TemplateAlias));
    loaderInstance->Show();
    InitializationQueue::Instance()
        ->SetOnComplete({this, &LoaderState::IQ_OnComplete})
        .SetOnError({this, &LoaderState::IQ_OnError})
        .Apply(startUpQueue ? startUpQueue.Get() : InitializationQueueConfiguration::Instance());
}

void LoaderState::IQ_OnComplete() {
    if (loaderInstance) loaderInstance->Hide();
    CloseState();
}

void LoaderState::IQ_OnError(Object* service, InitializationStatus status) {
    Log::Error("Initialization failed on {} with {}.", service ? TypeName(typeid(*service)) : std::string("null"),
               EnumName(status));
}

void RunsCounterState::OnEnter() {
    // The first run reads 0 and stores 1. The host must set data before this state is entered.
    const int runs = data->Get<int>(RUNS_KEY, 0);
    data->Set<int>(RUNS_KEY, runs + 1, true);
    CloseState();
}

void RateUsState::OnEnter() {
    SequencerState::OnEnter();
    RateUsPopup::OnExit.Add(this, &RateUsState::CloseState);
    // When nothing was shown, no exit will be raised to close the state.
    if (!RateUsPopup::Show()) CloseState();
}

void RateUsState::OnExit() {
    RateUsPopup::OnExit.Remove(this, &RateUsState::CloseState);
    SequencerState::OnExit();
}

}  // namespace Inkvale::UiKit
