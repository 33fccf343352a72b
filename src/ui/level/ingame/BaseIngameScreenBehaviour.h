#pragma once

#include "core/animation/ValueAnimation.h"
#include "engine/base/Ref.h"
#include "ui/level/announcers/AnnouncerHandler.h"
#include "ui/level/ingame/PetIngameScreenBehaviour.h"

namespace Inkvale {

class Button;
class CanvasGroup;
class IngameScreen;
class Localize;
class PathProgressBar;
class RewardedVideoButton;
class SceneObject;
class StagesUiHandler;
class Transform;
class VideoOffer;
enum class LevelState;

/// What the in-level screen does in every kind of level: its number, marks, ink bar and banners, and the pause, reload
/// and skip buttons. It outlives reloads, so it keeps nothing of the level.
class BaseIngameScreenBehaviour : public Object, public IInitializable, public IDeinitializable {
public:
    struct Data {
        void Fields(FieldVisitor& visit);

        Ref<Localize> levelNumberText;
        Ref<Button> pauseButton;
        Ref<Button> reloadButton;
        Ref<StagesUiHandler> stagesHandler;
        Ref<PathProgressBar> pathProgressBar;
        Ref<RewardedVideoButton> skipLevelButton;
        /// Its trigger of the normal state restarts the skip button's animation.
        Ref<Button> skipLevelAnimationButton;
        Ref<Transform> outOfInkAnimatable;
        Ref<CanvasGroup> reloadButtonCanvas;
        FactorAnimation reloadButtonHideAnimation;
        PetIngameScreenBehaviour::Data petsData;
    };

    void Initialize() override;
    void Deinitialize() override;
    void InitializeButtons();
    void DeinitializeButtons();

    virtual bool IsSkipButtonAvailable() const = 0;
    virtual bool IsCallPetButtonAvailable() const = 0;

protected:
    BaseIngameScreenBehaviour(IngameScreen* screen, const Data& data);

    /// Builds the banners, which listen from then on, so it is called once.
    virtual Announcers AvailableAnnouncers() = 0;
    /// A level was loaded anew under the open screen.
    virtual void Restore();

    Ref<IngameScreen> screen;
    Data data;

private:
    void InitializeSkipButton();
    void InitializePetPanel();
    void RestorePetPanel();
    void SetButtonsActive(bool areActive);
    void RefreshReloadButton(LevelState state);
    void SkipLevel();
    void OnLevelReloaded();
    void Resume(LevelState stateBeforePause);

    void PauseButton_OnClick();
    void ReloadButton_OnClick();
    void ReloadAd_OnEnded();
    void Level_OnLevelStateChanged(LevelState state);

    std::shared_ptr<AnnouncerHandler> announcerHandler;
    std::shared_ptr<VideoOffer> skipOffer;
    std::shared_ptr<PetIngameScreenBehaviour> petBehaviour;
    bool areButtonsHiddenForPet = false;
    bool isBoltreachLiveOps = false;
    bool isInitialized = false;
};

}  // namespace Inkvale
