#pragma once

#include <vector>

#include "ui/liveops/UiLiveOpsPreviewScreen.h"

namespace Inkvale {

class Image;
class Localize;
class SceneObject;
class SkeletonGraphic;

/// The preview of a season: its prize pet dancing, or the gems when the prize is no pet.
class UiSeasonEventPreviewScreen final : public UiLiveOpsPreviewScreen {
public:
    using UiLiveOpsPreviewScreen::Show;

    void Fields(FieldVisitor& visit) override;
    ScreenType GetScreenType() const override { return ScreenType::SeasonEventPreview; }
    void Show() override;

protected:
    Inkvale::LiveOpsProposeController* GetController() const override;
    void OnShouldShowLiveOpsScreen() override;

private:
    Ref<Localize> headerText;
    std::vector<Ref<SceneObject>> gemsSceneObjects;
    Ref<Image> gemsImage;
    std::vector<Ref<SceneObject>> petSceneObjects;
    Ref<SkeletonGraphic> petSkeletonGraphic;
};

/// How the season works, with its prize.
class UiSeasonEventScreenInfo final : public AnimatorScreen {
public:
    void Fields(FieldVisitor& visit) override;
    ScreenType GetScreenType() const override { return ScreenType::SeasonEventInfo; }
    using AnimatorScreen::Show;
    void Show() override;
    void InitializeButtons() override;
    void DeinitializeButtons() override;

private:
    Ref<Button> closeButton;
    Ref<Image> commonRewardImage;
};

}  // namespace Inkvale
