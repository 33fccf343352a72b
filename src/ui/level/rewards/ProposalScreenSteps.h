#pragma once

#include <string_view>

namespace Inkvale {

class Button;
class Object;
class UiHudTop;
class UiText;
struct LevelEventInfo;

/// What the screens of the after-level proposals (the shops, the chest lottery, the force meter) do alike.
namespace ProposalScreenSteps {

/// The balances that they list: all but the dice.
void InitializeHud(UiHudTop& hud);
/// The way on fades in and takes taps only then; the shop's chime plays, and the visit starts as a level.
void Enter(Object& screen, Button& nextButton, UiText& skipText, std::string_view analyticsName);
/// A visit as the analytics see it: a level of its own, numbered by the finished levels.
LevelEventInfo DescribeAsLevel(std::string_view analyticsName);
/// The caption under the way on.
void SetSkipTerm(const UiText& skipText, std::string_view term);

}  // namespace ProposalScreenSteps

}  // namespace Inkvale
