#pragma once

#include <string_view>

namespace Inkvale {

class Animator;

/// The method that a view offers to its clips, and that its show clip must call.
inline constexpr std::string_view showEndMethod = "ShowState_OnShowEnd";

/// Throws `ContentError` unless a view with this animator can finish showing and hiding, from every state and at time
/// scale 0. One that cannot would leave the UI's input locked for good.
void CheckViewAnimator(const Animator* animator);

}  // namespace Inkvale
