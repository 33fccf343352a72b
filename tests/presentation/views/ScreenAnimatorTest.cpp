/*
 * Drives a screen's animator controller through showing and hiding, with a small view that logs
 * each stage as a word. The two playing tests spawn that view from JSON, call Show to hook up the
 * animator's behaviours, then set triggers, run frames and compare the log. The last test plays
 * nothing: it registers altered controllers as templates and matches the verdict of their content
 * check.
 */
#include "engine/animation/animator/IClipEventReceiver.h"
#include "engine/assets/Assets.h"
#include "engine/base/Time.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "presentation/RegisterPresentationTypes.h"
#include "presentation/views/HideState.h"
#include "presentation/views/ShowState.h"
#include "presentation/views/ViewAnimatorCheck.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

using testing::ElementsAre;

/// Uses its animator as the game's views do.
class NotingView final : public Component, public IClipEventReceiver {
public:
    // The handlers are added before the trigger is set, so the first stage cannot begin unheard.
    // The animator is kept because the tests set the Hide trigger on it themselves.
    void Show() {
        animator = GetComponent<Animator>();
        const Ref<ShowState> show = animator->GetBehaviour<ShowState>();
        const Ref<HideState> hide = animator->GetBehaviour<HideState>();
        show->Initialize(animator);
        hide->Initialize(animator);
        show->OnShowBegin.Add(this, [this] { notes.push_back("showing"); });
        hide->OnHideBegin.Add(this, [this] { notes.push_back("hiding"); });
        hide->OnHideEnd.Add(this, [this] {
            notes.push_back("hidden");
            sceneObject->SetActive(false);
        });
        animator->SetTrigger("Show");
    }

    Ref<Animator> animator;
    std::vector<std::string> notes;

private:
    // The end of the show is told by a clip event, not by ShowState, so "shown" is logged only if
    // the clip gets as far as that event.
    void ClipMethods(ClipCall& call) override { call.Offer(showEndMethod, this, &NotingView::Shown); }
    void Shown() { notes.push_back("shown"); }
};

class ScreenAnimatorTest : public EngineTest {
protected:
    ScreenAnimatorTest() {
        RegisterPresentationTypes();
        TypeRegistry::Add<NotingView>("NotingView");
    }

    // Doubled braces are fmt's escape for single ones. The changes land straight after the value
    // of "extends", so they must be empty or begin with a comma, as in: , "unscaled": false
    static std::string ScreenWith(std::string_view changes) {
        return fmt::format(R"({{"rect": {{}}, "NotingView": {{}}, "children": [{{"name": "Panel", "rect": {{}}}}],
            "Animator": {{"controller": {{"extends": "animators/Screen"{}}}}}}})",
                           changes);
    }
};

TEST_F(ScreenAnimatorTest, ShowsAndHidesWhilePausedAtAnyFrameRate) {
    // Scaled time stands still from here on, so the stages can only advance on unscaled time.
    Time::SetScale(0);
    // At 1 frame per second a single step lasts a whole second, so no stage or event may be lost
    // when a step jumps over it.
    for (const int framesPerSecond : {1, 60}) {
        const Ref<NotingView> view = Spawn(ScreenWith(""))->GetComponent<NotingView>();
        view->Show();
        RunSeconds(1, framesPerSecond);
        EXPECT_THAT(view->notes, ElementsAre("showing", "shown"));
        EXPECT_EQ(view->GetComponent<CanvasGroup>()->alpha, 1);
        EXPECT_EQ(view->transform->Find("Panel")->LocalScale(), Vector3(1));
        view->animator->SetTrigger("Hide");
        RunSeconds(1, framesPerSecond);
        EXPECT_THAT(view->notes, ElementsAre("showing", "shown", "hiding", "hidden"));
        EXPECT_EQ(view->GetComponent<CanvasGroup>()->alpha, 0);
    }
}

TEST_F(ScreenAnimatorTest, AHideCutsTheShowShortAndEndsOnce) {
    const Ref<NotingView> view = Spawn(ScreenWith(""))->GetComponent<NotingView>();
    view->Show();
    view->animator->SetTrigger("Hide");
    RunFrames(2);
    // The second trigger comes while the hide is under way. Had it started the hide again, the log
    // would hold "hiding" twice.
    view->animator->SetTrigger("Hide");
    RunFrames();
    EXPECT_THAT(view->notes, ElementsAre("showing", "hiding"));
    RunSeconds(1);
    EXPECT_THAT(view->notes, ElementsAre("showing", "hiding", "hidden"));
}

TEST_F(ScreenAnimatorTest, AnAnimatorThatWouldLockInputIsRefused) {
    // The counter lives in the lambda, hence mutable. It gives each case a path of its own,
    // templates/Screen0, then templates/Screen1, so that no case reads the document of another.
    auto check = [index = 0](std::string_view changes) mutable {
        const std::string path = fmt::format("templates/Screen{}", index++);
        AddDocument(path, ScreenWith(changes));
        try {
            Assets::Require<Template>(path).CheckContent();
        } catch (const ContentError& error) {
            return std::string(error.what());
        }
        return std::string("accepted");
    };
    const std::pair<const char*, const char*> cases[] = {
        {R"(, "states": {"OwnIdle": {}})", "accepted"},
        {R"(, "unscaled": false)", "unscaled"},
        {R"(, "states": {"Show": {"events": []}})", "never sends"},
        {R"(, "states": {"Show": {"behaviours": []}})", "no ShowState"},
        {R"(, "states": {"Hide": {"behaviours": []}})", "no HideState"},
        {R"(, "states": {"Hide": {"next": null}})", "never ends"},
        {R"(, "states": {"Hide": {"when": null}, "Idle": {"on": {"Hide": "Hide"}}})", "leads nowhere"},
    };
    for (const auto& [changes, verdict] : cases) EXPECT_THAT(check(changes), testing::HasSubstr(verdict));
}

}  // namespace
}  // namespace Inkvale
