/*
 * Draws toasts and popups with Dear ImGui and takes the popups' input. Showing one hooks Draw into
 * the GUI event; TakeInput runs in the input phase, expires the toast, closes the front popup and
 * unhooks Draw once nothing is left. Drawing and hit testing share PanelRect and ButtonRect, so a
 * button is touched where it is seen. Positions are in screen pixels with y upwards until ToGui
 * flips them.
 */
#include "platform/SystemDialogs.h"

#include <imgui.h>

#include "engine/base/FrameLoop.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/ImmediateGui.h"
#include "engine/render/Screen.h"

namespace Inkvale {
namespace {

constexpr double ToastSeconds = 2.5;
constexpr ImU32 Dim = IM_COL32(0, 0, 0, 140);
constexpr ImU32 Paper = IM_COL32(48, 48, 54, 255);
constexpr ImU32 Accent = IM_COL32(36, 104, 209, 255);

/// The margin, and the height of a line of text.
float Unit() {
    // The layout scales with the screen's width: 1080 pixels give a unit of 45.
    return Screen::Width() / 24.0f;
}

// ImGui counts y from the top: on a screen 1920 high, y 1900 becomes 20. A rectangle's YMax
// therefore gives its upper edge there.
ImVec2 ToGui(float x, float y) {
    return {x, Screen::Height() - y};
}

void Fill(const Rect& rect, ImU32 color, float rounding) {
    ImGui::GetForegroundDrawList()->AddRectFilled(ToGui(rect.x, rect.YMax()), ToGui(rect.XMax(), rect.y), color,
                                                  rounding);
}

Vector2 Measure(const std::string& text, float width) {
    const ImVec2 size = ImGui::GetFont()->CalcTextSizeA(Unit(), FLT_MAX, width, text.c_str());
    return {size.x, size.y};
}

void WriteCentred(const std::string& text, Vector2 centre, float width) {
    // Wrapped text is centred as one block; its lines share a left edge.
    const Rect box = Rect::FromCenter(centre, Measure(text, width));
    ImGui::GetForegroundDrawList()->AddText(nullptr, Unit(), ToGui(box.x, box.YMax()), IM_COL32_WHITE, text.c_str(),
                                            nullptr, width);
}

}  // namespace

SystemDialogs::SystemDialogs() {
    // Input joins the phase at its first use, and must be ahead of us in it.
    Input::Touches();
    FrameLoop::On(FramePhase::Input).Add(this, &SystemDialogs::TakeInput);
}

void SystemDialogs::ShowToast(std::string text) {
    toast = std::move(text);
    // Unscaled time, so that a slowed or stopped game clock does not hold the toast.
    toastEnd = Time::UnscaledNow() + ToastSeconds;
    ImmediateGui::OnGui().AddOnce(this, &SystemDialogs::Draw);
}

void SystemDialogs::ShowPopup(Popup popup) {
    popups.push_back(std::move(popup));
    ImmediateGui::OnGui().AddOnce(this, &SystemDialogs::Draw);
}

// Needs an open popup. In units, the panel is 21 wide, so two buttons have a pitch of (21 - 1) / 2
// = 10: they start at 1 and 11, are 9 wide, and leave 1 free between them and at both sides.
Rect SystemDialogs::ButtonRect(std::size_t index) const {
    const Rect panel = PanelRect();
    const float pitch = (panel.width - Unit()) / popups.front().buttons.size();
    return {panel.x + Unit() + index * pitch, panel.y + Unit(), pitch - Unit(), 2.5f * Unit()};
}

Rect SystemDialogs::PanelRect() {
    return Rect::FromCenter(Screen::Size() / 2.0f, Vector2(21, 13) * Unit());
}

void SystemDialogs::TakeInput() {
    if (Time::UnscaledNow() >= toastEnd) toast.clear();
    if (popups.empty()) {
        if (toast.empty()) ImmediateGui::OnGui().RemoveAll(this);
        return;
    }

    const Popup& popup = popups.front();
    bool closes = popup.isCancelable && Input::GetKeyDown(KeyCode::Escape);
    Callback<> onClick;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase != TouchPhase::Began) continue;
        closes |= popup.isCancelable && !PanelRect().Contains(touch.position);
        for (std::size_t i = 0; i < popup.buttons.size(); ++i) {
            if (!ButtonRect(i).Contains(touch.position)) continue;
            closes = true;
            // Copied, because pop_front destroys the popup before the callback runs. If touches
            // begin on several buttons in one frame, the last one found wins.
            onClick = popup.buttons[i].onClick;
        }
    }
    // Comes after the popup has read its input, so that later readers in the frame do not act on
    // it too.
    Input::ResetInputAxes();
    if (closes) popups.pop_front();
    // Runs last, with a closed popup already out of the queue, so a handler may show another one.
    // It is empty when no button was touched.
    onClick();
}

void SystemDialogs::Draw() const {
    const float textWidth = PanelRect().width - 2 * Unit();
    if (const Popup* popup = OpenPopup()) {
        const Rect panel = PanelRect();
        Fill(Rect::FromMinMax({}, Screen::Size()), Dim, 0);
        Fill(panel, Paper, Unit() / 2);
        WriteCentred(popup->title, {panel.Center().x, panel.YMax() - 1.5f * Unit()}, textWidth);
        WriteCentred(popup->message, panel.Center() + Vector2(0, Unit() / 2), textWidth);
        for (std::size_t i = 0; i < popup->buttons.size(); ++i) {
            Fill(ButtonRect(i), Accent, Unit() / 2);
            WriteCentred(popup->buttons[i].label, ButtonRect(i).Center(), ButtonRect(i).width);
        }
    }
    // Drawn after the popup, so that the toast lies on top of it.
    if (!toast.empty()) {
        const Vector2 centre = Screen::Size() * Vector2(0.5f, 0.15f);
        Fill(Rect::FromCenter(centre, Measure(toast, textWidth) + 1.5f * Unit()), Paper, Unit());
        WriteCentred(toast, centre, textWidth);
    }
}

}  // namespace Inkvale
