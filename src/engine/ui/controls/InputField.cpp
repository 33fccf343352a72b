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

constexpr double BlinkSeconds = 1.0;

/// Decodes as much of the text as `room` allows, without its control characters.
std::u32string Printable(std::string_view text, std::size_t room) {
    std::u32string characters = Utf8::Decode(text);
    std::erase_if(characters, [](char32_t character) { return character < U' ' || character == 0x7F; });
    return characters.substr(0, room);
}

std::size_t RoomLeft(int limit, std::size_t used) {
    return limit > 0 ? limit - std::min<std::size_t>(used, limit) : std::u32string::npos;
}

}  // namespace

void InputField::Fields(FieldVisitor& visit) {
    Selectable::Fields(visit);
    visit("text", text);
    visit("label", label);
    visit("placeholder", placeholder);
    visit("caret", caret);
    visit("characterLimit", characterLimit);
}

void InputField::SetText(std::string_view value) {
    const std::u32string characters = Printable(value, RoomLeft(characterLimit, 0));
    MoveCaret(characters.size());
    Store(characters);
}

void InputField::OnPointerDown(const PointerEventData& pointer) {
    Selectable::OnPointerDown(pointer);
    if (!isFocused) return;
    const float x = pointer.LocalPosition(*label->transform).x;
    const auto distanceTo = [&](std::size_t index) { return std::abs(label->CaretPosition(index).x - x); };
    std::size_t nearest = 0;
    for (std::size_t index = Utf8::Length(text); index > 0; --index) {
        if (distanceTo(index) < distanceTo(nearest)) nearest = index;
    }
    MoveCaret(nearest);
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    textAtFocus = text;
    MoveCaret(Utf8::Length(text));
    SetFocused(true);
    OnFocused.Raise(std::string(text));
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    SetFocused(false);
}

void InputField::Awake() {
    Selectable::Awake();
    label->SetRichText(false);
    label->SetWrap(false);
    ShowText();
    ShowCaret();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    Unfocus();
}

void InputField::Update() {
    if (!isFocused) return;
    Edit();
    if (Input::GetKeyDown(KeyCode::Return)) {
        Unfocus();
        OnSubmitted.Raise(std::string(text));
    } else if (Input::GetKeyDown(KeyCode::Escape)) {
        Unfocus();
        SetText(textAtFocus);
    }
    ShowCaret();
}

void InputField::Edit() {
    std::u32string characters = Utf8::Decode(text);
    const std::u32string typed = Printable(Input::TypedText(), RoomLeft(characterLimit, characters.size()));
    std::size_t index = std::min(caretIndex, characters.size());
    characters.insert(index, typed);
    index += typed.size();

    if (Input::GetKeyTyped(KeyCode::Backspace) && index > 0) characters.erase(--index, 1);
    if (Input::GetKeyTyped(KeyCode::Delete)) characters.erase(index, 1);
    if (Input::GetKeyTyped(KeyCode::LeftArrow) && index > 0) --index;
    if (Input::GetKeyTyped(KeyCode::RightArrow) && index < characters.size()) ++index;
    if (Input::GetKeyTyped(KeyCode::Home)) index = 0;
    if (Input::GetKeyTyped(KeyCode::End)) index = characters.size();

    if (index != caretIndex) MoveCaret(index);
    Store(characters);
}

void InputField::Store(const std::u32string& characters) {
    const std::string encoded = Utf8::Encode(characters);
    if (std::exchange(text, encoded) == encoded) return;
    ShowText();
    OnValueChanged.Raise(encoded);
}

void InputField::SetFocused(bool value) {
    if (std::exchange(isFocused, value) == value) return;
    Input::SetTextInputActive(value);
    ShowCaret();
    if (!value) OnUnfocused.Raise();
}

void InputField::Unfocus() {
    SetFocused(false);
    EventSystem* system = EventSystem::Current();
    if (system && system->Selected() == sceneObject) system->SetSelected(nullptr);
}

void InputField::MoveCaret(std::size_t index) {
    caretIndex = index;
    caretMovedAt = Time::UnscaledNow();
}

void InputField::ShowText() {
    label->SetText(text);
    if (placeholder) placeholder->SetActive(text.empty());
}

void InputField::ShowCaret() {
    if (!caret) return;
    const bool isLit = std::fmod(Time::UnscaledNow() - caretMovedAt, BlinkSeconds) < BlinkSeconds / 2;
    caret->sceneObject->SetActive(isFocused && isLit);
    if (isFocused) caret->SetPosition(label->transform->TransformPoint(label->CaretPosition(caretIndex)));
}

}  // namespace Inkvale
