#pragma once

#include "core/enums/ScreenType.h"
#include "core/screen/AnimationKeys.h"
#include "presentation/views/AnimatorView.h"

namespace Inkvale {

class Canvas;

/// The base of the game's screens, which `Ui::UiScreenManager` opens by type. A subclass prepares its content in
/// `Initialize`, after calling this one, and releases it in `Deinitialize`; its buttons are wired from the start of
/// the show to the start of the hide.
class AnimatorScreen : public AnimatorView {
public:
    static inline Event<ScreenType> OnScreenShow;
    static inline Event<ScreenType> OnScreenHide;

    using AnimatorView::Hide;
    using AnimatorView::HideImmediately;
    using AnimatorView::Show;

    virtual ScreenType GetScreenType() const = 0;
    virtual void InitializeButtons() = 0;
    virtual void DeinitializeButtons() = 0;

    void Fields(FieldVisitor& visit) override;
    void Initialize(ViewCallbacks callbacks) override;
    void Show() override;
    void Hide() override;
    /// Leaves the buttons wired.
    void HideImmediately() override;

    ViewType Type() const override { return ViewType::Screen; }
    void SetVisualOrderSettings() override;
    void ResetVisualOrderSettings() override;

protected:
    std::string_view ShowKey() const override { return AnimationKeys::Screen::Show; }
    std::string_view HideKey() const override { return AnimationKeys::Screen::Hide; }
    void InitPosition() override;

    Ref<Canvas> mainCanvas;

private:
    struct InitialOrder {
        Ref<Canvas> canvas;
        int order;
    };

    void ShiftOverrideCanvases(int shift);

    /// The nested canvases whose authored order, 1 to 8, counts from the screen's. Left empty, all of them.
    std::vector<Ref<Canvas>> overrideLayerOrderCanvases;
    std::vector<InitialOrder> initialOverrideCanvasesOrder;
};

}  // namespace Inkvale
