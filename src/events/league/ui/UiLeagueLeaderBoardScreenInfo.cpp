/*
 * Paints a list of leagues and lights the entries that match the current one. Initialize looks the
 * league controller up once, Show asks it for the league at each opening, and RefreshVisual
 * restyles the entries in one pass, so an entry lit earlier is dimmed by the same loop. Without a
 * controller Show leaves the entries alone, and a direct call with a league still sets scales,
 * texts and effects but not the cups, whose animation names come from the controller's settings.
 */
#include "events/league/ui/UiLeagueLeaderBoardScreenInfo.h"

#include "core/services/GameServices.h"
#include "core/skeleton/SkeletonUtility.h"
#include "engine/base/Fields.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/UiText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "events/EventLookups.h"
#include "events/league/LeagueLeaderBoard.h"
#include "events/league/LeagueProposeController.h"
#include "events/league/LeagueVisualSettings.h"
#include "gameflow/proposal/IProposalService.h"

namespace Inkvale {

void UiLeagueLeaderBoardScreenInfo::VisualData::Fields(FieldVisitor& visit) {
    visit("leagueType", leagueType);
    visit("root", root);
    visit("text", text);
    visit("cup", cup);
    visit("idleEffects", idleEffects);
}

// The two font sizes are not visited because they are compile-time constants of the class.
void UiLeagueLeaderBoardScreenInfo::Fields(FieldVisitor& visit) {
    AnimatorScreen::Fields(visit);
    visit("visualData", visualData);
    visit("closeButton", closeButton);
    visit("disableScale", disableScale);
    visit("disableColor1", disableColor1);
    visit("disableColor2", disableColor2);
    visit("enableScale", enableScale);
    visit("enableColor1", enableColor1);
    visit("enableColor2", enableColor2);
}

void UiLeagueLeaderBoardScreenInfo::Initialize(ViewCallbacks callbacks) {
    // The callbacks are moved into the base class, so they must not be used after this line.
    AnimatorScreen::Initialize(std::move(callbacks));
    controller = EventLookups::League(*GameServices::Instance()->ProposalService());
}

void UiLeagueLeaderBoardScreenInfo::Show() {
    AnimatorScreen::Show();
    if (controller) RefreshVisual(controller->LeaderBoard()->LeagueType());
}

void UiLeagueLeaderBoardScreenInfo::InitializeButtons() {
    closeButton->OnClick.AddOnce(this, [this] { Hide(); });
}

void UiLeagueLeaderBoardScreenInfo::DeinitializeButtons() {
    // Handlers are removed by their owner, so `this` has to be the same one that InitializeButtons
    // passed to AddOnce.
    closeButton->OnClick.RemoveAll(this);
}

void UiLeagueLeaderBoardScreenInfo::RefreshVisual(LeagueType league) {
    const LeagueVisualSettings* visuals = controller ? controller->VisualSettings() : nullptr;
    for (VisualData& entry : visualData) {
        // Compared entry by entry: a league that no entry carries dims them all, and two entries
        // of the same league would both be lit.
        const bool isCurrent = entry.leagueType == league;
        if (entry.root) entry.root->SetLocalScale(isCurrent ? enableScale : disableScale);
        if (entry.text) {
            entry.text->SetGradient(isCurrent ? enableColor1 : disableColor1, isCurrent ? enableColor2 : disableColor2);
            // The lit text comes out at 33 * 2 = 66 and the others at 30 * 2 = 60.
            entry.text->SetFontSize((isCurrent ? enableFontSizeMax : disableFontSizeMax) * fontSizeScale);
        }
        for (IdleEffect& effect : entry.idleEffects) {
            if (isCurrent) {
                effect.CreateAndPlayEffect();
            } else {
                // Needed when the league has changed since the last pass, as the effects of the
                // entry lit before would otherwise play on.
                effect.StopEffect();
            }
        }
        if (entry.cup && visuals) {
            // The name is looked up by the entry's own league, not by the current one, so each cup
            // keeps its league's animation and just the lit one takes the white variant.
            const std::string animation = isCurrent ? visuals->FindIdleWhiteAnimationKey(entry.leagueType)
                                                    : visuals->FindIdleAnimationKey(entry.leagueType);
            SkeletonUtility::SafeSetAnimation(entry.cup, animation, 0, true);
        }
    }
}

}  // namespace Inkvale
