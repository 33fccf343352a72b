#pragma once

#include "foundation/services/InitializationQueueConfiguration.h"
#include "foundation/services/InitializationStatus.h"
#include "uikit/flow/SequencerState.h"

namespace Inkvale {
class IDataStateService;
class SceneObject;
}  // namespace Inkvale

namespace Inkvale::UiKit {

class LoaderScreen;

/// Runs the framework's start-up queue behind the loader screen, and closes when the queue completes.
class LoaderState final : public SequencerState {
public:
    /// Where the loader's template is looked for by the state's template alias.
    static constexpr auto TemplatesFolder = "templates/uikit/";

    void OnEnter() override;
    void IQ_OnComplete();
    void IQ_OnError(Object* service, InitializationStatus status);

    /// Null unless a host sets it; the template alias then names none.
    Ref<SceneObject> loaderTemplate;
    /// The services that the loader starts; when null, those of the settings' `InitializationQueueConfiguration`.
    Ref<InitializationQueueConfiguration> startUpQueue;
    Ref<LoaderScreen> LoaderInstance() const { return loaderInstance; }

private:
    Ref<LoaderScreen> loaderInstance;
};

/// Counts the runs of the application, and closes at once.
class RunsCounterState final : public SequencerState {
public:
    static constexpr auto RUNS_KEY = "app.runs";

    void OnEnter() override;

    IDataStateService* data = nullptr;
};

/// Offers the rate-us popup once per install, and closes when the player has answered.
class RateUsState final : public SequencerState {
public:
    void OnEnter() override;
    void OnExit() override;
};

}  // namespace Inkvale::UiKit
