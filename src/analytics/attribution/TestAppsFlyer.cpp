/*
 * Draws a full-screen, undecorated ImGui window of buttons while the component is enabled. The
 * window is rebuilt on each OnGui call, and a button's action runs in the call in which it is
 * pressed.
 */
#include "analytics/attribution/TestAppsFlyer.h"

#include <imgui.h>

#include "engine/render/ImmediateGui.h"
#include "engine/render/Screen.h"
#include "foundation/analytics/attribution/PnAppsFlyerManager.h"
#include "foundation/analytics/attribution/PnAppsFlyerSettings.h"

namespace Inkvale {

void TestAppsFlyer::OnEnable() {
    ImmediateGui::OnGui().Add(this, &TestAppsFlyer::OnGui);
}

void TestAppsFlyer::OnDisable() {
    ImmediateGui::OnGui().Remove(this, &TestAppsFlyer::OnGui);
}

void TestAppsFlyer::OnGui() {
    const Vector2 screen = Screen::Size();
    const auto button = [screen](const std::string& label, float top) {
        // Positions and sizes are fractions of the screen, so the layout keeps its proportions at
        // any resolution.
        ImGui::SetCursorPos({0.1f * screen.x, top * screen.y});
        return ImGui::Button(label.c_str(), {0.8f * screen.x, 0.06f * screen.y});
    };
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({screen.x, screen.y});
    ImGui::Begin("Attribution", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground);
    // GetFontSize includes the window's scale, so it is reset first. With a 20 pixel font and a
    // screen 2000 high, the scale becomes 70 / 20 = 3.5.
    ImGui::SetWindowFontScale(1);
    ImGui::SetWindowFontScale(0.035f * screen.y / ImGui::GetFontSize());
    button("APP ID = " + PnAppsFlyerSettings::AppID(), 0.21f);
    if (button("Set user consent - True ", 0.37f)) PnAppsFlyerManager::SetUserConsent(true);
    if (button("Initialize ", 0.45f)) PnAppsFlyerManager::Initialize();
    if (button("Send Event = TEST", 0.61f)) PnAppsFlyerManager::LogEvent("TEST", "080");
    ImGui::End();
}

}  // namespace Inkvale
