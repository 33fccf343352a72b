/*
 * Declares the service that joins saved unlock progress to the builder scene, with two sequence
 * steps that act on that scene. A host calls Initialize, then TryShowUnlock or StartFreeLook; from
 * there on the sequence and the events drive the flow until Exit. The scene, the active sequence
 * and the mode are kept between calls, so the methods build on what earlier ones left.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "foundation/services/InitQueueServiceAttribute.h"
#include "uikit/builder/sequences/BuilderSequence.h"
#include "uikit/builder/service/IBuilderService.h"

namespace Inkvale::UiKit {

class BuilderController;
class LocationController;

/// The builder's one entry point. It owns the hubs and the progress services, makes the builder scene from its
/// template on first use, and plays the pending unlocks one after another, or lets the player look around.
class BuilderService final : public Behaviour, public IBuilderService {
public:
    // The preference key under which a finished tutorial is saved. Changing the text would show
    // the tutorial again to players who have already completed it.
    static constexpr std::string_view TutorialShowedPrefsKey = "builder_free_look_tutorial_showed";
    static InitQueueServiceAttribute InitQueueService();

    void Fields(FieldVisitor& visit) override;

    const IBuilderSettings* Settings() const override;
    // Like the accessors below, it dereferences an object that Awake makes, so it must not be
    // called earlier.
    BuilderEvents& Events() const override { return *events; }
    TrophiesService& Trophies() const override { return *trophiesService; }
    BuilderDecorEvents& DecorEvents() const override { return *decorEvents; }
    BuilderDecorService& DecorService() const override { return *decorService; }
    BuilderUnlockService& UnlockService() const override { return *unlockService; }
    BuilderMode Mode() const override { return startMode; }
    void Initialize(const IBuilderSettings* settings) override;
    bool CanUnlock() override;
    bool TryShowUnlock() override;
    /// Throws std::logic_error while a mode is active.
    void StartFreeLook(bool keepCameraPosition) override;
    void HideBuilder() override { Exit(); }

    /// The builder scene, made when absent.
    BuilderController* Controller();
    LocationController* GetFirstLocation();
    // Does not create the scene: false means either that it has not been made or that it is
    // hidden.
    bool IsBuilderActive() const;
    // The service keeps ownership. A finished sequence stays here until the next TryShowUnlock,
    // Exit or destruction drops it, so a non-null result does not mean that steps are still
    // running.
    BuilderSequence* ActiveSequence() const { return builderSequence.get(); }

    // Must be set before the scene is first needed, and its root object must carry a
    // BuilderController.
    Ref<SceneObject> builderTemplate;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnDisable() override;

    void CreateBuilder();
    void ActivateBuilder();
    std::optional<std::string> PendingTrophy();
    std::optional<std::string> QueuedLocation();
    bool TryShowNewLocationUnlock();
    bool TryShowNewItemUnlock();
    bool TryShowNewTrophyUnlock();
    std::shared_ptr<BuilderSequence> CreateShowNewItemSequence(const std::string& itemId);
    std::shared_ptr<BuilderSequence> CreateShowNewLocationSequence(const std::string& locationId);
    std::shared_ptr<BuilderSequence> CreateShowNewTrophySequence(const std::string& trophyType);
    bool RunScenario(std::shared_ptr<BuilderSequence> sequence);
    void DisposeActiveSequence();
    void RunFreeLookAndWaitForContinue();
    void ActivateFreeLookModeAndWaitForExit();
    void Exit();
    void AssertNoneStartMode() const;
    void ShowFreeLookTutorialIfNeeded(const std::string& locationId);
    void ShowBuilderScreen();
    void StopTutorialListening();

    void OnContinueOrClose();
    void OnBuilderShowed();
    void OnHidePreparing();
    void OnItemUnlocked(const ItemUnlockInfo& info);
    void OnCameraZoomedIn();

    std::shared_ptr<BuilderSequence> builderSequence;
    // TryShowUnlock sets NewUnlock, StartFreeLook sets FreeLook, and Exit returns it to None.
    BuilderMode startMode = BuilderMode::None;
    // Owns a share of the settings object when it is an Object; the raw pointer below is the one
    // that is read.
    std::shared_ptr<const Object> settingsHold;
    const IBuilderSettings* settings = nullptr;
    Ref<BuilderController> activeBuilder;
    // Declared before the decor and unlock services that use it, so this share is released after
    // theirs.
    std::shared_ptr<BuilderEvents> events;
    std::shared_ptr<TrophiesService> trophiesService;
    std::shared_ptr<BuilderDecorEvents> decorEvents;
    std::shared_ptr<BuilderDecorService> decorService;
    std::shared_ptr<BuilderUnlockService> unlockService;
};

/// Plays the placeholder's destruction.
class DestroyZeroBuildingSequenceStep final : public BuilderSequenceStepBase {
public:
    // Writing "class" here also declares ItemGroup in the namespace, which lets the field below
    // name it without a separate declaration.
    explicit DestroyZeroBuildingSequenceStep(Ref<class ItemGroup> group) : itemGroup(group) {}
    void Run() override;

private:
    Ref<ItemGroup> itemGroup;
};

/// Moves to the location, then reveals it; done when any location's reveal has finished.
class ShowNewLocationSequenceStep final : public BuilderSequenceStepBase {
public:
    ShowNewLocationSequenceStep(Ref<LocationController> location, Ref<BuilderEvents> events);
    void Run() override;
    void Dispose() override;

private:
    void OnCameraMoveFinished();
    void OnUnlockFinished(const std::string& locationId);

    // Run reads through it with no null check, so the location must be found before the step is
    // made, as both sequence builders do.
    Ref<LocationController> newLocation;
    Ref<BuilderEvents> gameEventService;
};

}  // namespace Inkvale::UiKit
