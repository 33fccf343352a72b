#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/tween/Sequence.h"
#include "engine/base/Callback.h"
#include "engine/base/Enum.h"
#include "engine/base/Fields.h"
#include "engine/scene/Behaviour.h"
#include "uikit/builder/data/BuilderData.h"

namespace Inkvale {
class Animator;
class Camera;
}  // namespace Inkvale

namespace Inkvale::UiKit {

class DecorObject;
class ItemGroup;
class LocationController;
struct ItemVariantPreviewInfo;

/// What marks a thing that free look can zoom onto, and where the camera then stands.
class BuilderFreeLookTarget final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;
    Transform* Anchor() const { return anchor ? anchor.Get() : transform; }

    Ref<Transform> anchor;
};

/// The placeholder that stands until its item is built, and plays its destruction when building starts.
class ItemGroupZeroBuilding final : public Behaviour {
public:
    INKVALE_MEMBER_ENUM(State, None = 0, Invisible = 1, Visible = 2, Destroying = 3);

    void Fields(FieldVisitor& visit) override;
    /// The callback is kept even when the state does not change.
    void SetState(State newState, Callback<> onFinished = nullptr);
    void PlayDestroying(Callback<> onFinishCallback) { SetState(State::Destroying, std::move(onFinishCallback)); }
    void PlayAnimation(const std::string& trigger);
    State CurrentState() const { return currentState; }

    float destroyingTime = 1;
    Ref<SceneObject> zeroObjects;
    Ref<Animator> animator;
    std::string idleAnimationTrigger = "Idle";
    std::string destroyingAnimationTrigger = "Destroy";
    std::vector<Ref<SceneObject>> objectsActivatedOnDestroying;

private:
    void Update() override;
    void OnDestroy() override;
    void SetDestroyingObjectsActive(bool active);

    std::optional<float> availableStateTime;
    float elapsedStateTime = 0;
    State currentState = State::None;
    Callback<> onFinished;
};

struct ItemGroupVariant {
    void Fields(FieldVisitor& visit) {
        visit("variantId", variantId);
        visit("sceneObject", sceneObject);
    }

    Ref<ItemGroup> itemGroup;
    std::string variantId;
    Ref<SceneObject> sceneObject;
};

/// One buildable item of a location: its variants as scene objects, its camera pose and its placeholder.
class ItemGroup final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;

    const std::string& ItemId() const { return itemId; }
    Transform* CameraAnchor() const { return cameraAnchor ? cameraAnchor.Get() : transform; }
    int GetCount() const { return static_cast<int>(variants.size()); }
    /// RewardedVideo when the variant's object is named "..._ads", in any case.
    ItemUnlockType GetUnlockType(int index) const;
    void TryShowVariantImmediately(const std::string& variantId);
    /// At once without a placeholder.
    void PlayZeroBuildingDestroying(Callback<> onFinish);
    void SetAvailableWhenVisibleRootsActive(bool active);
    const std::vector<ItemGroupVariant>& Variants() const { return variants; }
    ItemGroupZeroBuilding* ZeroBuilding() const { return zeroBuilding.Get(); }

    std::string itemId;
    std::vector<ItemGroupVariant> variants;
    Ref<Transform> cameraAnchor;
    std::vector<Ref<SceneObject>> availableWhenVisibleRoots;
    Ref<ItemGroupZeroBuilding> zeroBuilding;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnItemVariantPreviewed(const ItemVariantPreviewInfo& info);
};

/// The locked look of a location: a cover and a bobbing building icon, and the animation that takes them away.
class LocationLockVisual final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;
    void SetLockedImmediately(bool isLocked);
    Sequence UnlockAnimated();
    void SetTerrainActive(bool isActive);
    void SetStaticRootsActive(bool isActive);

    Ref<Transform> buildingIconTransform;
    Ref<SceneObject> terrainRoot;
    std::vector<Ref<SceneObject>> earthStaticRoots;

private:
    void Awake() override;
    void OnDestroy() override;

    Vector3 savedBuildingIconLocalPosition;
    Quaternion savedBuildingIconLocalRotation;
};

/// A location: its id, its camera pose, its item groups, its decor and the pieces that drop in when it is revealed.
class LocationController final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;

    const std::string& LocationId() const { return locationId; }
    Transform* CameraAnchor() const { return cameraAnchor ? cameraAnchor.Get() : transform; }
    ItemGroup* FindItemGroup(std::string_view itemId) const;
    std::vector<std::string> GetItemGroupIds() const;
    LocationLockVisual* GetLockVisual() const;
    void InitializeLockedState(bool isLocked);
    /// The provider answers an item's built variant, or nothing.
    void ShowUnlockedItemsImmediately(const std::function<std::optional<std::string>(const std::string&)>& provider);
    Sequence CreateInitialRootsShowSequence();
    void InitializeDecorObjects(Transform* root);
    const std::vector<Ref<Transform>>& InitialRoots() const { return initialRoots; }

    std::string locationId;
    Ref<Transform> cameraAnchor;
    Ref<Transform> decorRoot;

private:
    struct RestingPose {
        Vector3 localPosition;
        Vector3 localScale;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLocationVisualUnlockStarted(const std::string& unlockedLocationId);
    void FinishReveal();
    void Collect();

    bool collected = false;
    std::vector<Ref<ItemGroup>> itemGroups;
    std::vector<Ref<Transform>> initialRoots;
    std::vector<std::pair<Ref<Transform>, RestingPose>> savedInitialChilderLocalParams;
};

/// The builder scene's root: it knows the locations and answers where an item stands.
struct ItemQueryData {
    std::string itemId;
    Ref<LocationController> parentLocationController;
    Ref<ItemGroup> itemGroup;
};

class BuilderController final : public Behaviour {
public:
    /// The last that woke.
    static Ref<BuilderController> Instance();

    void Fields(FieldVisitor& visit) override;
    /// Refuses a scene that disagrees with the builder's data: a listed location without its `LocationController`,
    /// an item without its group or a group of no listed item, a variant that its item lacks or whose object's name
    /// says another way to unlock it, and a scroll zone with no zone.
    void CheckContent() override;
    Transform* GameRoot() const;
    LocationController* FindLocationController(std::string_view locationId) const;
    std::optional<ItemQueryData> QueryItem(std::string_view itemId) const;
    Camera* BuilderCamera() const { return fairCamera.Get(); }
    SceneObject* LocationUnlockVfx() const { return locationUnlockVfx.Get(); }
    const std::vector<Ref<LocationController>>& Locations() const { return locationItemsControllers; }

    Ref<SceneObject> locationUnlockVfx;
    Ref<Camera> fairCamera;

private:
    void Awake() override;
    void OnDestroy() override;

    std::vector<Ref<LocationController>> locationItemsControllers;
};

}  // namespace Inkvale::UiKit
