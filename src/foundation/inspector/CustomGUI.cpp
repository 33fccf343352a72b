#include "foundation/inspector/CustomGUI.h"

#include "engine/base/Fields.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/ImmediateGui.h"
#include "engine/render/Screen.h"
#include "foundation/appinfo/BuildInfo.h"

namespace Inkvale {

void CustomGUI::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("shouldStopTouches", shouldStopTouches);
    visit("clicksCount", clicksCount);
    visit("secondsForClicks", secondsForClicks);
    visit("clicksRectMinRelativePosition", clicksRectMinRelativePosition);
    visit("clicksRectMaxRelativePosition", clicksRectMaxRelativePosition);
}

void CustomGUI::Awake() {
    SingletonBehaviour::Awake();
    if (BuildInfo::IsDebugBuild()) return ResetClicks();
    SetEnabled(false);
    Destroy(this);
}

void CustomGUI::OnDisable() {
    ImmediateGui::OnGui().Remove(this, &CustomGUI::RaiseDebugGui);
}

void CustomGUI::Update() {
    CheckClicksCount();
    const bool isGesture = IsSimultaneousTouchesSwitchAvailable() || IsRightMouseButtonSwitchAvailable() ||
                           IsMultipleClicksSwitchAvailable();
    if (isGesture && !needShowDebugSwitch) {
        needShowDebugGui = !needShowDebugGui;
        ResetClicks();
    }
    needShowDebugSwitch = isGesture;

    // The pass costs a frame's worth of GUI work, so it is joined only while the overlay shows.
    if (needShowDebugGui) {
        ImmediateGui::OnGui().AddOnce(this, &CustomGUI::RaiseDebugGui);
        if (shouldStopTouches) Input::ResetInputAxes();
    } else {
        ImmediateGui::OnGui().Remove(this, &CustomGUI::RaiseDebugGui);
    }
}

bool CustomGUI::IsSimultaneousTouchesSwitchAvailable() {
    return IsDevicePlatform() && Input::TouchCount() == 4;
}

bool CustomGUI::IsRightMouseButtonSwitchAvailable() {
    return !IsDevicePlatform() && Input::GetKeyDown(KeyCode::Mouse1);
}

bool CustomGUI::IsMultipleClicksSwitchAvailable() const {
    return Time::UnscaledNow() - std::ranges::min(clickTimes) <= secondsForClicks;
}

bool CustomGUI::IsClickInClicksRect(Vector2 position) const {
    return glm::all(glm::greaterThanEqual(position, clicksRectMinRelativePosition * Screen::Size())) &&
           glm::all(glm::lessThanEqual(position, clicksRectMaxRelativePosition * Screen::Size()));
}

void CustomGUI::CheckClicksCount() {
    if (Input::Touches().empty()) return;
    const Touch& first = Input::Touches().front();
    if (first.phase != TouchPhase::Began || !IsClickInClicksRect(first.position)) return;
    clickTimes[clickTimesIndex] = Time::UnscaledNow();
    clickTimesIndex = (clickTimesIndex + 1) % clickTimes.size();
}

void CustomGUI::ResetClicks() {
    clickTimes.assign(std::max(clicksCount, 1), std::numeric_limits<float>::lowest());
}

}  // namespace Inkvale
