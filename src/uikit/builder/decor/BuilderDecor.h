#pragma once

#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Object.h"
#include "engine/scene/Behaviour.h"

namespace Inkvale {
class ParticleSystem;
class Sprite;
}  // namespace Inkvale

namespace Inkvale::UiKit {

class BuilderDecorEvents;
class BuilderEvents;
class BuilderFreeLookTarget;
class BuilderUnlockService;
class IBuilderSettings;

INKVALE_ENUM(DecorObjectStatus, None = 0, Incomplete = 1, Complete = 2, Locked = 3);

/// One piece of a decor object, shown once it is opened.
class DecorItem final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;
    /// "decor_" and the name of the piece's object.
    std::string GetName() const;
    void SetActive(bool value);
    void OpenPreview();
    void ClosePreview();
    void OpenVFXPlay();

    Ref<SceneObject> root;
    std::vector<Ref<ParticleSystem>> showVfx;

private:
    void OnDestroy() override;
    SceneObject* Root() const { return root ? root.Get() : sceneObject; }
    void ShowWithEffects();
};

/// A group of decor pieces that the player opens one at a time in free look, once its location is unlocked.
class DecorObject final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;

    void Initialize(const std::string& locationId);
    void UpdateStatus();
    void UpdateDecorItems();
    bool IsObjectCompleted();
    void PreviewItem();
    void ClosePreviewItem();
    /// Opens the next piece, if any, and reports the success with that placement.
    void OpenItem(const std::string& placement);

    Sprite* Icon() const { return icon.Get(); }
    const std::vector<Ref<DecorItem>>& DecorItems();
    int ItemCount() { return static_cast<int>(DecorItems().size()); }
    int ItemCompletedCount();
    BuilderFreeLookTarget* Target() const;

    Ref<Sprite> icon;
    DecorObjectStatus Status = DecorObjectStatus::None;
    std::string LocationId;

private:
    DecorItem* NextItem();

    bool itemsCollected = false;
    std::vector<Ref<DecorItem>> decorItems;
};

/// The registry of decor objects, which pieces are open, and the mark for new openable objects.
class BuilderDecorService final : public Object {
public:
    BuilderDecorService(Ref<BuilderEvents> events, Ref<BuilderDecorEvents> decorEvents,
                        Ref<BuilderUnlockService> unlockService);

    /// Lower-cased location id, "_", lower-cased piece name; ASCII rules, so no language changes a key.
    static std::string GetPrefKey(const std::string& locationId, const DecorItem& item);
    void UnlockItem(const std::string& locationId, const DecorItem& item);
    bool IsItemCompleted(const std::string& locationId, const DecorItem& item) const;
    std::vector<DecorObject*> DecorObjects() const;
    void SetObjects(const std::vector<DecorObject*>& objects);
    int GetQuantityUnlockedObjects() const;
    bool HaveAvailableToUnlock() const { return GetQuantityUnlockedObjects() > 0; }
    void SetIsNewObjects();
    bool IsNewObjects() const;
    void StartListeningSubscriptionRequests();
    void StopListeningSubscriptionRequests();
    BuilderUnlockService& UnlockService() const { return *unlockService; }
    BuilderDecorEvents& DecorEvents() const { return *decorEvents; }

private:
    void DropDestroyed();
    void OnLocationVisualUnlockFinished(const std::string& locationId);
    void OnBuilderShowed();
    void OnDecorScrollRequest();

    Ref<BuilderEvents> events;
    Ref<BuilderDecorEvents> decorEvents;
    Ref<BuilderUnlockService> unlockService;
    std::vector<Ref<DecorObject>> decorObjects;
};

}  // namespace Inkvale::UiKit
