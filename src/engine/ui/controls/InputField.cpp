/*
 * Edits one line of text while the field has the focus. OnSelect starts the editing, Update then
 * passes each frame's keys through Edit, and Store keeps the result, refreshes the label and tells
 * listeners only when the text really changed. Return, Escape, deselection, Leave and disabling
 * all meet in End, which acts once per focus. The text is held as UTF-8, whereas the caret and the
 * anchor count decoded characters, so text is decoded before an index is applied to it.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/base/Fields.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/UiText.h"
#include "engine/text/Utf8.h"
#include "engine/ui/events/EventSystem.h"

namespace Inkvale {
namespace {

// A full period, lit for its first half.
constexpr double BlinkSeconds = 1.0;

/// Decodes as much of the text as `room` allows, without its control characters.
std::u32string Printable(std::string_view text, std::size_t room) {
    // Control characters go before the cut, so they use up no room: with room for 3, "a", a tab
    // and "bcd" give "abc".
    std::u32string characters = Utf8::Decode(text);
    std::erase_if(characters, [](char32_t character) { return character < U' ' || character == 0x7F; });
    return characters.substr(0, room);
}

std::size_t RoomLeft(int limit, std::size_t used) {
    // A limit of 10 with 4 used leaves 6. With 12 used, the use counts as 10 and leaves 0, where a
    // plain unsigned subtraction would wrap to a huge number.
    return limit > 0 ? limit - std::min<std::size_t>(used, limit) : std::u32string::npos;
}

/// Arrows, Home and End move the caret and drop the selection; an arrow first goes to that end of a selection.
void MoveCaretByKeys(std::size_t& index, std::size_t& anchor, std::size_t length) {
    // Read before any key moves the index. With the anchor at 2 and the caret at 5, Left goes to 2
    // and Right to 5; without a selection they step by one and stop at 0 and at the length.
    const bool hasSelection = index != anchor;
    const bool isLeft = Input::GetKeyTyped(KeyCode::LeftArrow);
    const bool isRight = Input::GetKeyTyped(KeyCode::RightArrow);
    const bool isHome = Input::GetKeyTyped(KeyCode::Home);
    const bool isEnd = Input::GetKeyTyped(KeyCode::End);
    if (isLeft) index = hasSelection ? std::min(index, anchor) : index - (index > 0 ? 1 : 0);
    if (isRight) index = hasSelection ? std::max(index, anchor) : std::min(index + 1, length);
    if (isHome) index = 0;
    if (isEnd) index = length;
    if (isLeft || isRight || isHome || isEnd) anchor = index;
}

}  // namespace

void InputField::Fields(FieldVisitor& visit) {
    Selectable::Fields(visit);
    visit("text", text);
    visit("label", label);
    visit("placeholder", placeholder);
    visit("caret", caret);
    visit("selection", selection);
    visit("characterLimit", characterLimit);
}

void InputField::SetText(std::string_view value) {
    const std::u32string characters = Printable(value, RoomLeft(characterLimit, 0));
    // The caret moves before the text is stored, so that a listener of OnValueChanged finds it at
    // the end of the new text.
    Select(characters.size(), characters.size());
    Store(characters);
}

std::pair<std::size_t, std::size_t> InputField::Selection() const {
    return {std::min(anchorIndex, caretIndex), std::max(anchorIndex, caretIndex)};
}

void InputField::Leave() {
    End(Ending::Submit);
}

void InputField::OnPointerDown(const PointerEventData& pointer) {
    Selectable::OnPointerDown(pointer);
    if (!isFocused) return;
    const float x = pointer.LocalPosition(*label->transform).x;
    const auto distanceTo = [&](std::size_t index) { return std::abs(label->CaretPosition(index).x - x); };
    // Compares horizontal distances from the last index down to 1, with 0 as the first candidate.
    // For caret positions 0, 10 and 20 and a press at 14, index 2 (6 away) beats 0, then index 1
    // (4 away) beats 2.
    std::size_t nearest = 0;
    for (std::size_t index = Utf8::Length(text); index > 0; --index) {
        if (distanceTo(index) < distanceTo(nearest)) nearest = index;
    }
    Select(nearest, nearest);
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    // Taken before OnFocused is raised, so Escape also undoes what a listener of that event writes
    // into the field.
    textAtFocus = text;
    const std::size_t end = Utf8::Length(text);
    Select(end, end);
    SetFocused(true);
    OnFocused.Raise(std::string(text));
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    End(Ending::Submit);
}

void InputField::Awake() {
    Selectable::Awake();
    // Markup that the player types must appear as typed, and the press handling compares only x,
    // which relies on a single line.
    label->SetRichText(false);
    label->SetWrap(false);
    ShowText();
    ShowCaret();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Hidden, it is left as by a press elsewhere. Destroyed, it submits nothing: its listeners may be going with it,
    // and whoever needs its text takes it before.
    End(IsGoing() ? Ending::Drop : Ending::Submit);
}

void InputField::Update() {
    if (!isFocused) return;
    // Runs before Return is looked at, so characters typed in the same frame are part of what is
    // submitted.
    Edit();
    if (Input::GetKeyDown(KeyCode::Return)) {
        End(Ending::Submit);
    } else if (Input::GetKeyDown(KeyCode::Escape)) {
        End(Ending::Revert);
    }
    ShowCaret();
}

void InputField::Edit() {
    std::u32string characters = Utf8::Decode(text);
    std::size_t index = std::min(caretIndex, characters.size());
    std::size_t anchor = std::min(anchorIndex, characters.size());
    // By the modifiers of the press itself: a quick chord has let go of Control before the frame that shows the A.
    if (Input::GetKeyTyped(KeyCode::A, {.control = true})) {
        anchor = 0;
        index = characters.size();
    }

    const std::size_t first = std::min(anchor, index);
    const std::size_t selected = std::max(anchor, index) - first;
    // The selected characters count as already gone: at a limit of 5, "hello" with 2 selected has
    // room for 2.
    const std::u32string typed = Printable(Input::TypedText(), RoomLeft(characterLimit, characters.size() - selected));
    bool isBackspace = Input::GetKeyTyped(KeyCode::Backspace);
    bool isDelete = Input::GetKeyTyped(KeyCode::Delete);
    if (selected > 0 && (!typed.empty() || isBackspace || isDelete)) {
        characters.erase(first, selected);
        anchor = index = first;
        // Taking the selection away was the deletion.
        if (typed.empty()) isBackspace = isDelete = false;
    }
    characters.insert(index, typed);
    index += typed.size();
    if (isBackspace && index > 0) characters.erase(--index, 1);
    if (isDelete && index < characters.size()) characters.erase(index, 1);
    // An edit drops the selection; it must do so before the caret keys are applied, which tell by
    // the anchor whether there is one.
    if (!typed.empty() || isBackspace || isDelete) anchor = index;
    MoveCaretByKeys(index, anchor, characters.size());

    // Only on a real change, because Select restarts the blink: called in every frame, it would
    // keep the caret lit for good.
    if (index != caretIndex || anchor != anchorIndex) Select(anchor, index);
    Store(characters);
}

void InputField::Store(const std::u32string& characters) {
    const std::string encoded = Utf8::Encode(characters);
    // The new text is in place before the comparison returns, so listeners that call Text() see
    // it. They are handed the local copy, which stays the same if one of them sets the text again.
    if (std::exchange(text, encoded) == encoded) return;
    ShowText();
    OnValueChanged.Raise(encoded);
}

void InputField::SetFocused(bool value) {
    if (std::exchange(isFocused, value) == value) return;
    if (!value) anchorIndex = caretIndex;
    Input::SetTextInputActive(value);
    ShowCaret();
    if (!value) OnUnfocused.Raise();
}

// Whatever ends the editing comes here, and only the first way per focus counts, so that a Return and the loss of the
// focus that follows it submit once.
void InputField::End(Ending ending) {
    if (!isFocused) return;
    // The focus is dropped before the event system is told, so an OnDeselect that this causes
    // finds End with nothing left to do.
    SetFocused(false);
    EventSystem* system = EventSystem::Current();
    if (system && system->Selected() == sceneObject) system->SetSelected(nullptr);
    if (ending == Ending::Revert) return SetText(textAtFocus);
    if (ending == Ending::Submit) OnSubmitted.Raise(std::string(text));
}

bool InputField::IsGoing() const {
    for (const Transform* at = transform; at != nullptr; at = at->Parent()) {
        if (at->sceneObject->IsDestroyed()) return true;
    }
    return IsDestroyed();
}

void InputField::Select(std::size_t anchor, std::size_t caretAt) {
    anchorIndex = anchor;
    caretIndex = caretAt;
    caretMovedAt = Time::UnscaledNow();
}

void InputField::ShowText() {
    label->SetText(text);
    if (placeholder) placeholder->SetActive(text.empty());
}

void InputField::ShowCaret() {
    const auto [first, last] = Selection();
    if (caret) {
        // Moved 1.25 s ago, the remainder is 0.25 and the caret is lit; at 1.6 s it is 0.6 and the
        // caret is dark.
        const bool isLit = std::fmod(Time::UnscaledNow() - caretMovedAt, BlinkSeconds) < BlinkSeconds / 2;
        caret->sceneObject->SetActive(isFocused && isLit && first == last);
        if (isFocused) caret->SetPosition(label->transform->TransformPoint(label->CaretPosition(caretIndex)));
    }
    if (!selection) return;
    selection->sceneObject->SetActive(first != last);
    if (first == last) return;
    const Vector2 from = label->transform->TransformPoint(label->CaretPosition(first));
    const Vector2 to = label->transform->TransformPoint(label->CaretPosition(last));
    // The width is measured in the selection's own space, since the two ends are world positions
    // and would be off under a scaled parent.
    selection->SetSize(Axis::Horizontal,
                       std::abs(selection->InverseTransformPoint(to).x - selection->InverseTransformPoint(from).x));
    selection->SetPosition((from + to) * 0.5f);
}

}  // namespace Inkvale
