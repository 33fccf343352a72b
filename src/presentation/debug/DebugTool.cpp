/*
 * Joins the tap sequence, its on-screen buttons and the console. Clicks on the view's corners feed
 * the sequence, and its completion switches on the console's own gesture, which then opens the
 * console. The constructor loads the view and connects all this, but the buttons are made
 * interactive by Enable. Dispose removes the subscriptions again.
 */
#include "presentation/debug/DebugTool.h"

#include "engine/base/ClassWide.h"
#include "engine/scene/SceneObject.h"
#include "foundation/services/Services.h"
#include "presentation/debug/DebugConsole.h"
#include "presentation/debug/LoggerExtension.h"
#include "presentation/debug/TouchSequenceConfig.h"
#include "presentation/debug/TouchSequenceView.h"

namespace Inkvale {

namespace {

constexpr std::string_view DebugToolViewPath = "templates/debug/DebugToolView";

}  // namespace

DebugTool& DebugTool::Instance() {
    return ClassWide<DebugTool>();
}

DebugTool::DebugTool() : touchSequence(TouchSequenceConfig::Instance()->sequence) {
    const Ref<SceneObject> view = Instantiate(DebugToolViewPath);
    view->isPersistent = true;
    // Both components must be on the template's root object, as they are used below without a
    // check.
    touchSequenceView = view->GetComponent<TouchSequenceView>();
    console = view->GetComponent<DebugConsole>();

    touchSequence.SequenceCompleted.Add(this, &DebugTool::TouchSequence_SequenceCompleted);
    touchSequenceView->ButtonClicked.Add(
        this, [this](Corner corner) { touchSequence.TryIncreaseSequenceTouchCount(corner); });
    ValidateConfig();
    AddStandingOptions();

    LoggerExtension::UniqueLoggerNameAdded.Add(this, &DebugTool::OnUniqueLoggerNameAdded);
    // Classes that logged before this point raised their event unheard, so their names are added
    // here. Later ones arrive through the subscription.
    for (const std::string& name : LoggerExtension::LoggerNames()) OnUniqueLoggerNameAdded(name);
}

void DebugTool::Enable() {
    touchSequenceView->SetInteractable(true);
    touchSequenceView->Blink();
    DebugToolOpened.Raise();
}

void DebugTool::Disable() {
    // Takes back the opening gesture only; a console that is already open stays open.
    console->isGestureEnabled = false;
    touchSequenceView->SetInteractable(false);
    DebugToolClosed.Raise();
}

void DebugTool::Dispose() {
    touchSequence.SequenceCompleted.RemoveAll(this);
    // The view is a scene object and may be gone before the tool, hence the check.
    if (touchSequenceView) touchSequenceView->ButtonClicked.RemoveAll(this);
    LoggerExtension::UniqueLoggerNameAdded.RemoveAll(this);
}

void DebugTool::ValidateConfig() const {
    const std::vector<SequenceStep>& steps = TouchSequenceConfig::Instance()->sequence;
    const auto hasTooManyClicks = [&](const SequenceStep& step) {
        // With four buttons on the view, a step of five clicks is reported as invalid.
        return step.clickCount > touchSequenceView->ButtonsCount();
    };
    if (steps.empty() || std::ranges::any_of(steps, hasTooManyClicks)) {
        Log::Error("You have invalid config, debug panel will not work");
    }
}

void DebugTool::AddStandingOptions() {
    const Ref<ICheatProvider> cheatProvider = Services::GetService<ICheatProvider>();
    if (!cheatProvider) Log::Warning("Please implement the ICheatProvider interface");

    // The provider is looked up once, so one registered later isn't picked up. The member keeps
    // alive the object whose raw pointer the actions below are given.
    options = Make<DebugOptions>(cheatProvider);
    console->AddOption(
        {"Show mediation debugger", "General", 0, {options.get(), &DebugOptions::ShowMediationDebugger}});
    console->AddOption({"Show cheats panel", "General", 0, {options.get(), &DebugOptions::ShowCheatsPanel}});
    console->AddOption({"Hide cheats panel", "General", 0, {options.get(), &DebugOptions::HideCheatsPanel}});
}

void DebugTool::TouchSequence_SequenceCompleted() {
    console->isGestureEnabled = true;
    touchSequenceView->Blink();
    // Ends the listening, so the sequence has to be enabled again before it can be repeated.
    touchSequenceView->SetInteractable(false);
}

void DebugTool::OnUniqueLoggerNameAdded(const std::string& name) {
    // LoggerExtension writes the class name into each line, so filtering by that text finds the
    // class's lines, along with others that mention it.
    console->AddOption({name, "Logs", 0, {this, [this, name] { console->filterText = name; }}});
}

}  // namespace Inkvale
