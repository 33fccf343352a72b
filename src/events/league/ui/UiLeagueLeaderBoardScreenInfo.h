/*
 * Declares a popup whose entries switch between an enabled and a disabled look, with Show and
 * SetLeague both leading to RefreshVisual, which chooses the look for each entry.
 */
#pragma once

#include <vector>

#include "core/enums/LeagueType.h"
#include "core/enums/ScreenType.h"
#include "engine/base/Color.h"
#include "presentation/effects/players/IdleEffect.h"
#include "presentation/screens/AnimatorScreen.h"

namespace Inkvale {

class Button;
class LeagueProposeController;
class RectTransform;
class SkeletonGraphic;
class UiText;

/// The four leagues, the player's own one lit.
class UiLeagueLeaderBoardScreenInfo final : public AnimatorScreen {
public:
    static constexpr float enableFontSizeMax = 33;
    static constexpr float disableFontSizeMax = 30;
    /// The two sizes above are in units of half this canvas's.
    static constexpr float fontSizeScale = 2;

    // The root, text and cup may each be left unset, since RefreshVisual checks them one by one
    // before use.
    struct VisualData {
        void Fields(FieldVisitor& visit);

        LeagueType leagueType = LeagueType::None;
        Ref<RectTransform> root;
        Ref<UiText> text;
        Ref<SkeletonGraphic> cup;
        std::vector<IdleEffect> idleEffects;
    };

    void Fields(FieldVisitor& visit) override;
    void Initialize(ViewCallbacks callbacks) override;
    void Show() override;
    ScreenType GetScreenType() const override { return ScreenType::LeagueInfo; }
    void InitializeButtons() override;
    void DeinitializeButtons() override;
    // Works without a controller. When there is one, the next Show paints the controller's league
    // over this choice, so call it after Show.
    void SetLeague(LeagueType league) { RefreshVisual(league); }

private:
    void RefreshVisual(LeagueType league);

    std::vector<VisualData> visualData;
    Ref<Button> closeButton;
    // Starting values, which Fields also visits. With all four colours white, the lit entry stands
    // out by scale and font size until other colours are given.
    Vector3 disableScale{0.85f};
    Color disableColor1 = Color::White();
    Color disableColor2 = Color::White();
    Vector3 enableScale{1.0f};
    Color enableColor1 = Color::White();
    Color enableColor2 = Color::White();
    Ref<LeagueProposeController> controller;
};

}  // namespace Inkvale
