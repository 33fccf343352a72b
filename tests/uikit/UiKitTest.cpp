#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/text/UiText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/services/InitializationQueue.h"
#include "foundation/services/Services.h"
#include "support/EngineTest.h"
#include "uikit/RegisterUiKitTypes.h"
#include "uikit/animation/AnimationEventsListener.h"
#include "uikit/animation/ScreenAnimations.h"
#include "uikit/loader/LoaderScreen.h"
#include "uikit/managers/UiManager.h"
#include "uikit/managers/UiPopupManager.h"
#include "uikit/managers/UiScreenManager.h"
#include "uikit/popups/IPopupMessageSettings.h"
#include "uikit/popups/UiPopupMessage.h"

namespace Inkvale::UiKit {

namespace {

using testing::ElementsAre;

constexpr auto Animated = R"("Animator": {"controller": "animators/KitItem"},)";
constexpr auto CrossFaded = R"("CrossFadeTransitions": {"fadeTime": 0.2},)";

class UiKitTest : public EngineTest, public Object {
protected:
    UiKitTest() { RegisterUiKitTypes(); }

    /// The real manager with the screens and popups A, B and C, which all move by `motion`.
    void StartKit(std::string motion, bool poolItems = true) {
        Json manager = Json::Parse(R"({"extends": "templates/uikit/UiManager"})");
        for (const auto& [kind, owner, managerClass] : {std::array{"UiScreen", "Screens", "UiKit.UiScreenManager"},
                                                        std::array{"UiPopup", "Popups", "UiPopupManager"}}) {
            Json& fields = manager["set"][owner][managerClass];
            fields["poolItems"] = poolItems;
            for (const char* letter : {"A", "B", "C"}) {
                const std::string type = fmt::format("{}{}", kind, letter);
                AddDocument(
                    "templates/" + type,
                    fmt::format(
                        R"({{"extends": "templates/ui/common/Canvas", {} "{}": {{"itemType": "{}", "canvas": ".", "animator": "{}"}}}})",
                        motion, kind, type, motion == Animated ? "." : ""));
                fields["itemsTemplates"][type] = "@templates/" + type;
            }
        }
        AddDocument("templates/TestKit", manager.Dump());
        InitializationQueue::Instance()->AddService<UiManager>(AssetRoot("templates/TestKit")).Apply();
        kit = Services::GetService<IUiManager>();
    }

    static SceneObject* AssetRoot(std::string_view path) { return Assets::Require<Template>(path).Root(); }

    Callback<> Note(std::string word) {
        return {this, [this, word] { notes.push_back(word); }};
    }

    Ref<IUiManager> kit;
    std::vector<std::string> notes;
};

class UiKitMotionTest : public UiKitTest, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(, UiKitMotionTest, testing::Values(Animated, CrossFaded));

TEST_P(UiKitMotionTest, AScreenTakesInputOnlyWhenNoneIsMoving) {
    StartKit(GetParam());
    UiScreenManager& screens = *kit->ScreenManager();
    const Ref<UiScreen> first = screens.Show("UiScreenA");
    EXPECT_FALSE(screens.Show("UiScreenB"));
    EXPECT_FALSE(first->IsInteractable());
    RunSeconds(0.5);
    EXPECT_TRUE(first->IsInteractable());

    kit->Hide("UiScreenB", Note("wrong"), Note("wrong"));
    kit->Hide("UiScreenA", Note("hide"), Note("hidden"));
    const Ref<UiScreen> second = screens.Show("UiScreenB");
    RunFrames(2);
    EXPECT_THAT(notes, ElementsAre("hide"));
    EXPECT_FALSE(second->IsInteractable());
    RunSeconds(0.5);
    EXPECT_THAT(notes, ElementsAre("hide", "hidden"));
    EXPECT_TRUE(second->IsInteractable());
    EXPECT_FALSE(first->sceneObject->IsActiveSelf());
}

TEST_P(UiKitMotionTest, AScreenShownWhileItHidesStaysUp) {
    StartKit(GetParam());
    UiScreenManager& screens = *kit->ScreenManager();
    const Ref<UiScreen> screen = screens.Show("UiScreenA");
    for (const int framesIntoHide : {0, 3}) {
        RunFrames(3);
        notes.clear();
        screens.HideCurrent(Note("hide"), Note("hidden"));
        RunFrames(framesIntoHide);
        EXPECT_EQ(screens.Show("UiScreenA"), screen);
        EXPECT_THAT(notes, ElementsAre("hide", "hidden"));
        RunSeconds(1);
        EXPECT_TRUE(screen->sceneObject->IsActiveInHierarchy() && screen->IsInteractable()) << framesIntoHide;
        EXPECT_EQ(screen->CanvasGroup()->alpha, 1.0f);
        EXPECT_EQ(notes.size(), 2u);
    }
}

TEST_P(UiKitMotionTest, AnUnpooledPopupLivesUntilItsHideHasEnded) {
    StartKit(GetParam(), false);
    const Ref<UiPopup> popup = kit->PopupManager()->Show("UiPopupA");
    RunSeconds(0.5);
    kit->Hide("UiPopupA", Note("hide"), Note("hidden"));
    RunSeconds(0.5);
    EXPECT_THAT(notes, ElementsAre("hide", "hidden"));
    EXPECT_FALSE(popup);
}

TEST_F(UiKitTest, PopupsStackByTheNumberThatAreOpen) {
    StartKit("");
    UiPopupManager& popups = *kit->PopupManager();
    const Ref<UiPopup> bottom = popups.Show("UiPopupA");
    EXPECT_EQ(popups.Show("UiPopupB")->SortingOrder(), 700);
    EXPECT_EQ(popups.Show("UiPopupC")->SortingOrder(), 800);
    EXPECT_FALSE(popups.Show("UiPopupA"));
    EXPECT_FALSE(popups.Show("Unknown"));

    popups.Hide("UiPopupB");
    EXPECT_EQ(popups.ActiveItem()->ItemType().type, "UiPopupC");
    const Ref<UiPopup> again = popups.Show("UiPopupB");
    EXPECT_EQ(again->SortingOrder(), 800);
    EXPECT_TRUE(again->GetComponent<Canvas>()->IsInFrontOf(*popups.ActiveItems()[1]->GetComponent<Canvas>()));
    popups.HideCurrent();
    popups.HideCurrent();
    EXPECT_EQ(popups.ActiveItem(), bottom);
}

TEST_F(UiKitTest, ACallbackStoredByACallbackIsNotLost) {
    StartKit(CrossFaded);
    const Ref<UiScreen> screen = kit->ScreenManager()->ItemByType("UiScreenA");
    screen->AddShownCallback([&] { screen->AddShownCallback(Note("same pass")); });
    screen->Show(Note("show"), [&] { screen->Show(nullptr, Note("second")); });
    RunSeconds(1);
    EXPECT_THAT(notes, ElementsAre("show", "same pass", "second"));
}

TEST_F(UiKitTest, TheMessagePopupShowsItsTextAndClosesItself) {
    StartKit("");
    PopupMessageSettings settings;
    settings.hideCallback = Note("closed");
    const auto popup = kit->PopupManager()->Show<UiPopupMessage>(UiPopupType::Message, &settings);
    RunSeconds(0.5);
    EXPECT_EQ(popup->transform->Find("Panel/Message")->GetComponent<UiText>()->Text(), "Something went wrong!");
    for (int press = 0; press < 2; ++press) popup->GetComponentInChildren<Button>()->Click();
    RunSeconds(0.5);
    EXPECT_THAT(notes, ElementsAre("closed"));
    EXPECT_FALSE(kit->PopupManager()->IsAnyItemsShown());
}

TEST_F(UiKitTest, AFadeBlocksTouchesOnlyWhileItRuns) {
    StartKit("");
    const Ref<Image> cover = UiManager::Instance()->GetComponentInChildren<Image>();
    EXPECT_FALSE(cover->raycastTarget);
    kit->FadeIn(Note("first"));
    kit->FadeInOut(Note("in"), Note("out"));
    EXPECT_THAT(notes, ElementsAre("first"));
    EXPECT_TRUE(cover->raycastTarget && kit->IsFadedIn());
    RunSeconds(1);
    EXPECT_THAT(notes, ElementsAre("first", "in", "out"));
    EXPECT_FALSE(cover->raycastTarget || kit->IsFadedIn() || cover->color.a > 0.0f);
}

TEST_F(UiKitTest, TheLoaderReportsOnceForEachShowAndComesBackOpaque) {
    const Ref<LoaderScreen> loader = Instantiate("templates/uikit/LoaderScreen")->GetComponent<LoaderScreen>();
    const Ref<Image> back = loader->transform->Find("Back")->GetComponent<Image>();
    loader->OnLoaderHide.Add(this, Note("hidden"));
    for (const std::size_t shows : {1, 2}) {
        loader->Show();
        EXPECT_TRUE(back->IsActiveAndEnabled() && back->color.a == 1.0f);
        loader->Hide();
        RunFrames(3);
        loader->Hide();
        RunSeconds(0.5);
        loader->Hide();
        EXPECT_EQ(notes.size(), shows);
        EXPECT_FALSE(back->IsActiveAndEnabled());
    }
}

TEST_F(UiKitTest, ClipEventsEndAnimationsAndCallListenersOnce) {
    const Ref<SceneObject> object = Spawn(R"({
        "Animator": {"controller": {"states": {"Idle": {}, "In": {"when": "in", "length": 0.1,
            "events": [["end", "AnimationEvent"], ["end", "Animator_OnShow_Internal"]]}}}},
        "UiKit.AnimationEventsListener": {}, "ScreenAnimations": {"screenAnimator": ".", "showTrigger": "in"}})");
    const Callback<> listener = Note("event");
    for (int i = 0; i < 2; ++i) object->GetComponent<AnimationEventsListener>()->AddListener(listener);
    const auto animations = object->GetComponent<ScreenAnimations>();
    for (int i = 0; i < 2; ++i) {
        animations->Show(Note("shown"));
        EXPECT_THROW(animations->Show(), std::logic_error);
        RunSeconds(0.3);
    }
    EXPECT_THAT(notes, ElementsAre("event", "shown", "shown"));
}

}  // namespace

}  // namespace Inkvale::UiKit
