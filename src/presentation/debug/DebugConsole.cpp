/*
 * Collects log lines as they arrive and draws them with Dear ImGui, below buttons that other code
 * adds. Awake installs the listener that feeds the lines, so logging is kept even while the
 * console is closed. Update only watches for the opening taps, and SetOpen attaches or detaches
 * Draw. The lines are guarded by a mutex; the options and the filter are not, and belong to the
 * main thread.
 */
#include "presentation/debug/DebugConsole.h"

#include <imgui.h>

#include "engine/base/Fields.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/ImmediateGui.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

namespace Inkvale {

namespace {

constexpr std::size_t KeptLines = 500;
constexpr int OpeningTaps = 3;
constexpr double LongestPauseBetweenTaps = 0.5;

bool IsInGestureZone(Vector2 point) {
    // The zone is a square a quarter of the screen's width on each side, with y growing upwards.
    // At 1080 by 1920 it is x below 270 and y above 1650.
    const float side = Screen::Size().x / 4.0f;
    return point.x < side && point.y > Screen::Size().y - side;
}

ImVec4 ColorOf(LogLevel level) {
    if (level >= LogLevel::Error) return {1.0f, 0.45f, 0.45f, 1.0f};
    return level == LogLevel::Warning ? ImVec4(1.0f, 0.8f, 0.25f, 1.0f) : ImVec4(1.0f, 1.0f, 1.0f, 1.0f);
}

}  // namespace

void DebugConsole::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("blocker", blocker);
}

void DebugConsole::AddOption(Option option) {
    options.push_back(std::move(option));
    // Sorting keeps each category together, which DrawOptions relies on for its headings. It is
    // stable, so options of equal order stay as they were added.
    std::ranges::stable_sort(options, {}, [](const Option& each) { return std::tie(each.category, each.sortOrder); });
}

void DebugConsole::SetOpen(bool value) {
    isOpen = value;
    blocker->SetActive(isOpen);
    // Removed first in either case, so opening twice doesn't draw the console twice a frame.
    ImmediateGui::OnGui().RemoveAll(this);
    if (isOpen) ImmediateGui::OnGui().Add(this, &DebugConsole::Draw);
}

void DebugConsole::Awake() {
    listener.emplace([this](LogLevel level, std::string_view text) { Remember(level, text); });
}

void DebugConsole::Update() {
    if (!isGestureEnabled || isOpen) return;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase != TouchPhase::Ended) continue;
        const double now = Time::UnscaledNow();
        // The time is updated by taps outside the zone too. Taps in the zone at 10.0, 10.3 and
        // 10.7 seconds open the console; a pause of 0.6 would make the next tap the first again.
        if (now - std::exchange(lastTapTime, now) > LongestPauseBetweenTaps) tapCount = 0;
        tapCount = IsInGestureZone(touch.position) ? tapCount + 1 : 0;
        if (tapCount == OpeningTaps) SetOpen(true);
    }
}

void DebugConsole::Remember(LogLevel level, std::string_view text) {
    const std::lock_guard lock(linesMutex);
    if (lines.size() == KeptLines) lines.pop_front();
    lines.push_back({level, std::string(text)});
}

void DebugConsole::Draw() {
    ImGui::SetNextWindowPos({0.0f, 0.0f});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    bool staysOpen = true;
    if (ImGui::Begin("Console", &staysOpen,
                     ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse)) {
        DrawOptions();
        DrawLines();
    }
    // ImGui requires End even when Begin returns false.
    ImGui::End();
    if (!staysOpen) SetOpen(false);
}

void DebugConsole::DrawOptions() {
    // Called after the walk, since it may add options.
    Callback<> pressed;
    std::string_view category;
    for (const Option& option : options) {
        if (std::exchange(category, option.category) != option.category)
            ImGui::TextDisabled("%s", option.category.c_str());
        if (ImGui::Button(option.title.c_str())) pressed = option.action;
    }
    pressed();
}

void DebugConsole::DrawLines() {
    ImGui::Separator();
    std::array<char, 128> typed{};
    // At most 127 characters are copied, so the last zero of the array still ends the text.
    filterText.copy(typed.data(), typed.size() - 1);
    if (ImGui::InputText("Filter", typed.data(), typed.size())) filterText = typed.data();

    ImGui::BeginChild("Lines");
    // Held throughout the walk, so nothing in it may call Remember, which locks the same
    // non-recursive mutex.
    const std::lock_guard lock(linesMutex);
    for (const Line& line : lines) {
        if (line.text.find(filterText) == std::string::npos) continue;
        ImGui::PushStyleColor(ImGuiCol_Text, ColorOf(line.level));
        ImGui::TextWrapped("%s", line.text.c_str());
        ImGui::PopStyleColor();
    }
    // Follows new lines only if the view is already at the bottom, so a reader who has scrolled up
    // isn't pulled away.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
    ImGui::EndChild();
}

}  // namespace Inkvale
