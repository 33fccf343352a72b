#pragma once

#include <string>
#include <utility>

#include "engine/ui/controls/Selectable.h"

namespace Inkvale {

class UiText;

/// A line of text that the player types. A tap gives it the focus. Return submits what it shows, and so does leaving
/// it otherwise (a press elsewhere, the field hidden), as a phone's keyboard closing does; Escape leaves it without
/// submitting and puts back what it held, and destroying it submits nothing. Each focus ends in one submission at most.
/// Ctrl+A selects the whole text, which what is typed or deleted next replaces.
class InputField final : public Selectable {
public:
    void Fields(FieldVisitor& visit) override;

    /// UTF-8.
    const std::string& Text() const { return text; }
    /// Drops control characters and what exceeds the limit.
    void SetText(std::string_view value);
    bool IsFocused() const { return isFocused; }
    /// In characters, from the first selected to the one after the last; empty where nothing is selected.
    std::pair<std::size_t, std::size_t> Selection() const;
    /// Ends the editing as a press elsewhere does, submitting what it shows. Nothing happens without the focus.
    void Leave();

    void OnPointerDown(const PointerEventData& pointer) override;
    void OnSelect() override;
    void OnDeselect() override;

    Event<const std::string&> OnFocused;
    Event<> OnUnfocused;
    Event<const std::string&> OnValueChanged;
    /// Raised after OnUnfocused.
    Event<const std::string&> OnSubmitted;

    Ref<UiText> label;
    /// Active while there is no text; may be unset.
    Ref<SceneObject> placeholder;
    Ref<RectTransform> caret;
    /// Stretched over the selected characters while there are any; may be unset. It stands behind the label.
    Ref<RectTransform> selection;
    /// In characters; 0 is no limit.
    int characterLimit = 0;

private:
    enum class Ending { Submit, Revert, Drop };

    void Awake() override;
    void OnDisable() override;
    void Update() override;

    void Edit();
    void Store(const std::u32string& characters);
    void SetFocused(bool value);
    void End(Ending ending);
    /// Destroyed, or inside an object that is.
    bool IsGoing() const;
    void Select(std::size_t anchor, std::size_t caretAt);
    void ShowText();
    /// The caret, or the selection in its place.
    void ShowCaret();

    std::string text;
    std::string textAtFocus;
    std::size_t caretIndex = 0;
    /// Where the selection starts; the caret is its other end. Equal to the caret while nothing is selected.
    std::size_t anchorIndex = 0;
    double caretMovedAt = 0.0;
    bool isFocused = false;
};

}  // namespace Inkvale
