/*
 * Makes the mansion's UI classes known to the engine's type registry and supplies the fade used
 * behind forced proposals. Both happen in one function, which builds no screen itself: it records
 * types under string names and installs a callback that looks up the mansion's settings when it is
 * called.
 */
#include "events/mansion/ui/RegisterMansionUiTypes.h"

#include "engine/animation/animator/Animator.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/UiText.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "events/mansion/MansionLinks.h"
#include "events/mansion/MansionRewardPackSettings.h"
#include "events/mansion/ui/MansionRoom.h"
#include "events/mansion/ui/MansionRoomObjects.h"
#include "events/mansion/ui/MansionWidgets.h"
#include "events/mansion/ui/UiMansion.h"
#include "events/mansion/ui/UiMansionPropose.h"
#include "events/mansion/ui/UiMansionSwipe.h"
#include "gameflow/proposal/widgets/ForcedProposalFade.h"
#include "presentation/effects/players/AnimationEffectPlayer.h"
#include "presentation/video/RewardedVideoButton.h"

namespace Inkvale {

void RegisterMansionUiTypes() {
    // The string is the key under which a type is registered, and here it repeats the class name.
    // Renaming a class does not change its key, so the two have to be kept in step by hand.
    TypeRegistry::Add<HammerControl>("HammerControl");
    TypeRegistry::Add<RoomObjectAnimationHandler>("RoomObjectAnimationHandler");
    TypeRegistry::Add<UiMansionRoomObject>("UiMansionRoomObject");
    TypeRegistry::Add<ShooterAnimationHandler>("ShooterAnimationHandler");
    TypeRegistry::Add<UiMansionRoomShooter>("UiMansionRoomShooter");
    TypeRegistry::Add<MansionRoom>("MansionRoom");
    TypeRegistry::Add<UiMansionHammerPropose>("UiMansionHammerPropose");
    TypeRegistry::Add<UiMansionRewardPropose>("UiMansionRewardPropose");
    TypeRegistry::Add<ProposalAnimationHandler>("ProposalAnimationHandler");
    TypeRegistry::Add<UiMansion>("UiMansion");
    TypeRegistry::Add<UiMansionMenuScreen>("UiMansionMenuScreen");
    TypeRegistry::Add<UiMansionPropose>("UiMansionPropose");
    TypeRegistry::Add<UiMansionSwipe>("UiMansionSwipe");
    // The mansion's settings hold the dimming behind every forced proposal, not only the mansion's.
    ForcedProposalFade::Set([]() -> const FactorAnimation* {
        // The settings are looked up on each call rather than captured at registration. Without
        // settings the callback returns null; otherwise the pointer leads into the settings
        // object, which keeps ownership.
        const MansionRewardPackSettings* settings = MansionLinks::Get().Get();
        return settings ? &settings->fadeAnimation : nullptr;
    });
}

}  // namespace Inkvale
