/*
 * Gives code one place for the texts by which it addresses animators, grouped by the screen or
 * widget they belong to. Each text has to match its trigger or state in the animator letter for
 * letter, while a constant can be renamed freely in code. Several groups hold the same text, so a
 * text identifies a trigger only together with its animator, and a change in one group does not
 * carry over to another.
 */
#pragma once

#include <array>

namespace Inkvale {

/// The names of the triggers and states that code asks of the screens' animators.
namespace AnimationKeys {

namespace Screen {
// Here and below, `auto` makes a `const char*`, so == between two of these compares addresses;
// compare them as strings where the text matters.
inline constexpr auto Show = "Show";
inline constexpr auto Hide = "Hide";
}  // namespace Screen

namespace SkinCard {
inline constexpr auto Show = "Show";
inline constexpr auto Disabled = "Disabled";
}  // namespace SkinCard

namespace SpinRouletteScreen {
// The text says less than the constant does and does not mirror its counterpart below, so neither
// can be derived from the other.
inline constexpr auto ChangeSpinButtonsFromFree = "ChangeSpinButton";
inline constexpr auto ChangeSpinButtonsToFree = "SpinRouletteChangeButtonsToFree";
}  // namespace SpinRouletteScreen

namespace MonopolyScreen {
inline constexpr auto ChangeRollButtonsFromFree = "ChangeRollButtonsFromFree";
inline constexpr auto ChangeRollButtonsToFree = "ChangeRollButtonsToFree";
inline constexpr auto RollDiceHide = "RollHide";
// An array, unlike its neighbours, so code takes an element of it rather than passing the constant
// itself. Its size follows from the list.
inline constexpr std::array RollDice{"Roll"};
}  // namespace MonopolyScreen

namespace IngameScreen {
inline constexpr auto IdleAfterShow = "UiScreenIngameIdle";
}

namespace ResultScreen {
inline constexpr auto CommonIdleBeforeHide = "UiScreenResultIdle";
inline constexpr auto CommonToSkinClaim = "CommonToSkinClaim";
}  // namespace ResultScreen

namespace RateFeedback {
inline constexpr auto Switch = "UiPopupRateUsFeedbackSwitch";
inline constexpr auto StarPressed = "StarPressed";
}  // namespace RateFeedback

namespace SeasonEvent {
inline constexpr auto Lock = "Lock";
inline constexpr auto Idle = "Idle";
inline constexpr auto CanClaim = "CanClaim";
// The same text as `ShowAnnouncer` below; the two constants stay apart so that either can change
// alone.
inline constexpr auto ShowLockLine = "Show";
inline constexpr auto ForceShowLockLine = "ForceShow";
inline constexpr auto HideLockLine = "Hide";
inline constexpr auto ShortHideLockLine = "ShortHide";
// A text of its own beside "Hide" and "ShortHide", not a misspelt copy of either.
inline constexpr auto HidedLockLine = "Hided";
inline constexpr auto ShowAnnouncer = "Show";
inline constexpr auto BarNextLevel = "NextLevel";
inline constexpr auto BarFill = "FillBar";
}  // namespace SeasonEvent

namespace TutorialOkButton {
inline constexpr auto Start = "Start";
inline constexpr auto Show = "Show";
inline constexpr auto Hide = "Hide";
}  // namespace TutorialOkButton

namespace TutorialFinger {
inline constexpr auto Show = "Show";
inline constexpr auto Hide = "Hide";
}  // namespace TutorialFinger

namespace Common {
inline constexpr auto Bounce = "Bounce";
}

}  // namespace AnimationKeys

}  // namespace Inkvale
