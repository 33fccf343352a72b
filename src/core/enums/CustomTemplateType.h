#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

/// The templates of the content catalogue that are not screens, projectiles or level objects.
INKVALE_ENUM(CustomTemplateType, None = 0, ShotLineRenderer = 2, ShooterScope = 3, ArcPoint = 4, JointMarker = 5,
             Corner = 7, AcidDrop = 9, GravyShotLineRenderer = 10, RopeSegment = 11, TransitionView = 12,
             SpeechBubble = 13, PortalObject = 14, BonusView = 15, MansionLock = 19, CurrencyObjectAnnouncer = 20,
             CurrencyMonopolyAnnouncer = 21, DirectShotLineRenderer = 22, RewardPassElement = 23,
             RewardSimpleElement = 24, UiSeasonEventLevelElement = 25, UiLeagueLeaderBoardElement = 26,
             RewardBonusElement = 27, RewardMainElement = 28, UiLeagueEndBoardElement = 29);

}  // namespace Inkvale
