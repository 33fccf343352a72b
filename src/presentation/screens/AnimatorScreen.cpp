/*
 * Adds canvas ordering, button wiring and show and hide events to the animated view. On showing,
 * the base class runs first, then the buttons are wired and the event is raised; an ordinary hide
 * goes the other way round. The authored order of the nested canvases is recorded on initialising,
 * and later shifts are computed from that record.
 */
#include "presentation/screens/AnimatorScreen.h"

#include "engine/base/Fields.h"
#include "engine/base/Journal.h"
#include "engine/ui/Canvas.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "presentation/views/UiCamera.h"
#include "presentation/widgets/IphoneXOffset.h"

namespace Inkvale {

namespace {

void Announce(const Event<ScreenType>& event, ScreenType type, std::string_view change) {
    Journal::Record(JournalKind::Screen, EnumName(type), change);
    event.Raise(type);
}

}  // namespace

void AnimatorScreen::Fields(FieldVisitor& visit) {
    AnimatorView::Fields(visit);
    visit("overrideLayerOrderCanvases", overrideLayerOrderCanvases);
}

void AnimatorScreen::Initialize(ViewCallbacks callbacks) {
    AnimatorView::Initialize(std::move(callbacks));
    mainCanvas = GetComponent<Canvas>();
    // Without a canvas no nested orders are recorded, so the later shifts change nothing.
    if (!mainCanvas) return CustomDebug::LogErrorFormat("Cannot find canvas. Screen type : {0}", GetScreenType());
    mainCanvas->SetWorldCamera(UiCamera::Instance()->GetCamera());

    if (overrideLayerOrderCanvases.empty()) {
        overrideLayerOrderCanvases = GetComponentsInChildren<Canvas>(Inactive::Include);
        // The screen's own canvas is left out, since its order is set directly.
        std::erase(overrideLayerOrderCanvases, mainCanvas.Get());
    }
    for (Canvas* canvas : overrideLayerOrderCanvases) {
        initialOverrideCanvasesOrder.push_back({canvas, canvas->sortingOrder});
    }
}

void AnimatorScreen::Show() {
    AnimatorView::Show();
    InitializeButtons();
    Announce(OnScreenShow, GetScreenType(), "show");
}

void AnimatorScreen::Hide() {
    // Listeners hear of the hide while the buttons are still wired and before the base class
    // starts it.
    Announce(OnScreenHide, GetScreenType(), "hide");
    DeinitializeButtons();
    AnimatorView::Hide();
}

void AnimatorScreen::HideImmediately() {
    Announce(OnScreenHide, GetScreenType(), "hide");
    AnimatorView::HideImmediately();
}

void AnimatorScreen::SetVisualOrderSettings() {
    if (mainCanvas) mainCanvas->sortingOrder = SortingOrder();
    ShiftOverrideCanvases(SortingOrder());
}

void AnimatorScreen::ResetVisualOrderSettings() {
    ShiftOverrideCanvases(-SortingOrder());
}

void AnimatorScreen::InitPosition() {
    transform->SetLocalScale(1.0f);
    GetRectTransform().SetOffsets({}, {});
    for (IphoneXOffset* offset : monobrowOffsets) {
        if (offset != nullptr) offset->ChangeOffset();
    }
}

void AnimatorScreen::ShiftOverrideCanvases(int shift) {
    for (const auto& [canvas, order] : initialOverrideCanvasesOrder) {
        // Counts from the recorded order, so repeated calls don't add up: 3 shifted by 100 gives
        // 103 each time.
        if (canvas) canvas->sortingOrder = order + shift;
    }
}

}  // namespace Inkvale
