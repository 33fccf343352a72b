#pragma once

namespace Inkvale {

class BoltreachProposeController;
class HappyHoursLeagueProposeController;
class HappyHoursSeasonEventProposeController;
class IProposalService;
class LeagueProposeController;
class MansionProposeController;
class MansionRewardController;
class MonopolyProposeController;
class SeasonEventProposeController;

/// The events as the proposals made them from the list of event kinds: each answers none when its event is not made
/// in this build, which to a caller means unavailable and inactive. For the events' own code, the app and the tools;
/// the layers below ask a port of their own.
namespace EventLookups {

MansionRewardController* MansionIncome(const IProposalService& proposals);
MansionProposeController* Mansion(const IProposalService& proposals);
MonopolyProposeController* DiceBoard(const IProposalService& proposals);
BoltreachProposeController* Boltreach(const IProposalService& proposals);
SeasonEventProposeController* Season(const IProposalService& proposals);
LeagueProposeController* League(const IProposalService& proposals);
HappyHoursLeagueProposeController* LeagueHappyHours(const IProposalService& proposals);
HappyHoursSeasonEventProposeController* SeasonHappyHours(const IProposalService& proposals);

}  // namespace EventLookups

}  // namespace Inkvale
