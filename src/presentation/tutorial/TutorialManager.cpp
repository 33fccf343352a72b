/*
 * Keeps a saved list of completed tutorials and a single pending finish callback in one class-wide
 * `State`. `StartTurorial` stores the callback and gives the screen a function that leads to
 * `CompleteTutorial`, which saves the completion, runs the callback and raises the event.
 */
#include "presentation/tutorial/TutorialManager.h"

#include "core/keys/PrefsKeys.h"
#include "core/level/ILevelOrderService.h"
#include "core/persistence/BaseDataSaveHolder.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/tutorial/ITutorialScreen.h"
#include "core/tutorial/TutorialSettings.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "presentation/screens/UiScreenManager.h"

namespace Inkvale {

namespace {

struct Data {
    void Fields(FieldVisitor& visit) { visit("completedTutorials", completedTutorials); }

    /// In order of completion, with repeats.
    std::vector<TutorialType> completedTutorials;
};

struct State final : BaseDataSaveHolder<Data> {
    State() : BaseDataSaveHolder(PrefsKeys::Tutorial::Data) {
        // The old flag does not tell the two drawing tutorials apart, so it counts as completion
        // of both.
        if (!TutorialManager::WasDrawTutorial()) return;
        Completed().insert(Completed().end(), {TutorialType::Draw, TutorialType::DrawAlternative});
        SaveData();
    }

    std::vector<TutorialType>& Completed() { return data.completedTutorials; }

    // Lives beside the saved data, not in it, so it does not outlast the session.
    Callback<> finishTutorialCallback;
};

}  // namespace

bool TutorialManager::WasTutorialCompleted(TutorialType type) {
    return std::ranges::count(ClassWide<State>().Completed(), type) > 0;
}

void TutorialManager::StartTurorial(TutorialType type, ScreenType screenType, Callback<> finishCallback) {
    // Stored before the screen is initialized, so that a tutorial which completes during
    // `Initialize` already finds its callback.
    ClassWide<State>().finishTutorialCallback = std::move(finishCallback);
    if (const auto screen = Ui::UiScreenManager::Instance()->ForceShowScreen(screenType).As<ITutorialScreen>()) {
        screen->Initialize(type, [type] { CompleteTutorial(type); });
    } else {
        CustomDebug::LogFormat("Screen {0} doesn't have ITutorialScreen implementation", screenType);
    }
}

void TutorialManager::CompleteTutorial(TutorialType type) {
    State& state = ClassWide<State>();
    state.Completed().push_back(type);
    state.SaveData();
    // The completion is recorded by now, so the callback can query it. `Take` empties the slot
    // before the call, which lets the callback start another tutorial without its new callback
    // being lost.
    state.finishTutorialCallback.Take()();
    OnTutorEnded.Raise(type);
}

void TutorialManager::RemoveTurorial(TutorialType type) {
    std::vector<TutorialType>& completed = ClassWide<State>().Completed();
    // Erases the first match only: with Draw stored twice, one Draw remains and
    // `WasTutorialCompleted` still returns true.
    if (const auto found = std::ranges::find(completed, type); found != completed.end()) completed.erase(found);
}

TutorialType TutorialManager::FindGameTutorial(GameMode mode) {
    return IngameData::Settings().tutorialSettings->FindModeTutorialType(mode);
}

TutorialType TutorialManager::DrawTutorialType() {
    const bool isAlternative = GameServices::Instance()->LevelOrderService()->ShouldLoadAlternativeLevelsPack();
    return isAlternative ? TutorialType::DrawAlternative : TutorialType::Draw;
}

// Runs inside the constructor of `State`, so it must read the preference directly and not go
// through `ClassWide<State>`.
bool TutorialManager::WasDrawTutorial() {
    return CustomPreferenceStore::GetBool(PrefsKeys::Tutorial::MainDrawTutorial);
}

}  // namespace Inkvale
