/*
 * Declares the promotion screen, which is driven through ILeagueChangeScreen with a
 * LeagueProposeController and the league just reached. The interface's Setup does nothing of its
 * own but forward to SetupController, so both entries follow one path. The strip is described by a
 * list of per-league records, and the controller is held for as long as the screen keeps its
 * reference.
 */
#pragma once

#include <vector>

#include "core/enums/LeagueType.h"
#include "core/enums/ScreenType.h"
#include "events/league/ui/ILeagueProposeScreens.h"
#include "presentation/effects/players/IdleEffect.h"
#include "presentation/screens/AnimatorScreen.h"

namespace Inkvale {

class Button;
class LeagueProposeController;
class Localize;
class RectTransform;
class SkeletonGraphic;
class UiText;

/// A promotion: the strip of cups slides from the league left behind to the one reached.
class UiLeagueChangeScreen final : public AnimatorScreen, public ILeagueChangeScreen {
public:
    // One cup of the strip, tied to the league it stands for. The idle effects are held by value,
    // so copying a record copies its effect handlers too; take it by reference when starting or
    // stopping them.
    struct VisualData {
        void Fields(FieldVisitor& visit);

        LeagueType type = LeagueType::None;
        Ref<RectTransform> transform;
        Ref<SkeletonGraphic> cup;
        Ref<Transform> idleFxRoot;
        std::vector<IdleEffect> idleEffectHandlers;
    };

    /// The end of the league's description: "shooters", "rangers", "snipers", "vantors".
    static std::string_view ConvertLeagueTypeName(LeagueType league);

    void Fields(FieldVisitor& visit) override;
    void Initialize(ViewCallbacks callbacks) override;
    void Deinitialize() override;
    ScreenType GetScreenType() const override { return ScreenType::LeagueChange; }
    void InitializeButtons() override;
    void DeinitializeButtons() override;

    void SetupController(LeagueProposeController* value, LeagueType reachedLeague);
    void Setup(LeagueProposeController* value, LeagueType reachedLeague) override {
        SetupController(value, reachedLeague);
    }
    void RefreshVisual(LeagueType league);

private:
    void MoveLayoutElement(LeagueType league, bool isImmediately, Callback<> callback);
    void ShowReachedLeague(LeagueType league);
    void OpenButton_OnClick();
    void LocalizationManager_OnLocalizeEvent();

    Ref<Button> openButton;
    Ref<RectTransform> scrollContentRect;
    std::vector<VisualData> leagueElements;
    Ref<Localize> leagueLocalizeText;
    Ref<UiText> descriptionText;
    Ref<LeagueProposeController> controller;
    Vector2 restPoint;
};

}  // namespace Inkvale
