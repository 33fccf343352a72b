/*
 * Runs the builder's 3D scene: locations that are locked or revealed, the item groups inside them
 * with their placeholders and variants, and the controller that finds both by id. On waking, the
 * parts record resting poses and hide what must not show yet; the immediate methods then set a
 * known state, and later changes arrive as builder events or animated calls. Animations are tweens
 * tagged with an id that belongs to their object, so a new change or the object's end can kill the
 * old ones. The controller's content check compares the scene with the data.
 */
#include "uikit/builder/scene/BuilderScene.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/animator/Animator.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/assets/Asset.h"
#include "engine/base/ClassWide.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "uikit/builder/camera/BuilderCamera.h"
#include "uikit/builder/data/BuilderSettings.h"
#include "uikit/builder/decor/BuilderDecor.h"
#include "uikit/builder/events/BuilderEvents.h"
#include "uikit/builder/service/IBuilderService.h"
#include "uikit/builder/unlock/BuilderUnlock.h"

namespace Inkvale::UiKit {

namespace {

// Ignores case for A to Z only, so "Bench_ADS" ends with "_ads". The size check has to come first,
// as otherwise the comparison would start before the beginning of the text.
bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char a, char b) {
                          const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
                          return lower(a) == lower(b);
                      });
}

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void BuilderFreeLookTarget::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("anchor", anchor);
}

// Placeholder

void ItemGroupZeroBuilding::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("destroyingTime", destroyingTime);
    visit("ZeroObjects", zeroObjects);
    visit("animator", animator);
    visit("IdleAnimationTrigger", idleAnimationTrigger);
    visit("DestroyingAnimationTrigger", destroyingAnimationTrigger);
    visit("objectsActivatedOnDestroying", objectsActivatedOnDestroying);
}

void ItemGroupZeroBuilding::SetDestroyingObjectsActive(bool active) {
    for (const Ref<SceneObject>& object : objectsActivatedOnDestroying) SetActive(object, active);
}

// Moves the placeholder to a state and restarts its clock. The callback is stored before the
// states are compared, so asking for the current state again changes who is called but neither
// replays the animation nor extends the time. Destroying is the state that sets a time limit;
// Update runs the callback once that limit has passed.
void ItemGroupZeroBuilding::SetState(State newState, Callback<> callback) {
    onFinished = std::move(callback);
    if (newState == currentState) return;
    switch (newState) {
        case State::Invisible:
            SetActive(zeroObjects, false);
            availableStateTime.reset();
            SetDestroyingObjectsActive(false);
            break;
        case State::Destroying:
            SetActive(zeroObjects, true);
            availableStateTime = destroyingTime;
            PlayAnimation(destroyingAnimationTrigger);
            SetDestroyingObjectsActive(true);
            break;
        case State::Visible:
            SetActive(zeroObjects, true);
            availableStateTime.reset();
            PlayAnimation(idleAnimationTrigger);
            SetDestroyingObjectsActive(false);
            break;
        case State::None: break;
    }
    elapsedStateTime = 0;
    currentState = newState;
}

void ItemGroupZeroBuilding::PlayAnimation(const std::string& trigger) {
    if (!trigger.empty() && animator) animator->SetTrigger(trigger);
}

// Counts the time in the current state and ends it once the limit is passed, not merely reached.
// With a destroyingTime of 2, a frame that brings the clock to exactly 2 still waits for the next
// one.
void ItemGroupZeroBuilding::Update() {
    elapsedStateTime += Time::DeltaTime();
    if (!availableStateTime || !(*availableStateTime < elapsedStateTime)) return;
    // The callback is moved out first, because SetState overwrites onFinished.
    Callback<> callback = std::move(onFinished);
    onFinished = nullptr;
    if (currentState == State::Destroying) SetState(State::Invisible);
    // The limit is cleared before the callback runs: a callback that starts Destroying again sets
    // a new limit, which a later reset would wipe out.
    availableStateTime.reset();
    if (callback) callback();
}

void ItemGroupZeroBuilding::OnDestroy() {
    currentState = State::None;
    onFinished = nullptr;
}

// Item group

void ItemGroup::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("itemId", itemId);
    visit("variants", variants);
    visit("cameraAnchor", cameraAnchor);
    visit("availableWhenVisibleRoots", availableWhenVisibleRoots);
    visit("zeroBuilding", zeroBuilding);
}

void ItemGroup::CheckContent() {
    for (ItemGroupVariant& variant : variants) variant.itemGroup = this;
}

// Reads the way of unlocking from the variant object's name: "Bench_ads" gives RewardedVideo,
// "Bench" gives Hammers, and so does a variant without an object. BuilderController::CheckContent
// holds this against the data, so renaming such an object can fail the check. An index out of
// range throws.
ItemUnlockType ItemGroup::GetUnlockType(int index) const {
    const ItemGroupVariant& variant = variants.at(index);
    return variant.sceneObject && EndsWithIgnoringCase(variant.sceneObject->name, "_ads")
               ? ItemUnlockType::RewardedVideo
               : ItemUnlockType::Hammers;
}

// Starts the group as unbuilt, with all variants hidden and the placeholder shown.
// TryShowVariantImmediately relies on this, since it turns one variant on without turning the
// others off.
void ItemGroup::Awake() {
    for (ItemGroupVariant& variant : variants) {
        variant.itemGroup = this;
        SetActive(variant.sceneObject, false);
    }
    SetAvailableWhenVisibleRootsActive(false);
    if (zeroBuilding) zeroBuilding->SetState(ItemGroupZeroBuilding::State::Visible);
}

void ItemGroup::OnEnable() {
    if (const Ref<IBuilderService> service = IBuilderService::Service())
        service->Events().ItemVariantPreviewed.Add(this, &ItemGroup::OnItemVariantPreviewed);
}

void ItemGroup::OnDisable() {
    if (const Ref<IBuilderService> service = IBuilderService::Service())
        service->Events().ItemVariantPreviewed.Remove(this, &ItemGroup::OnItemVariantPreviewed);
}

void ItemGroup::OnDestroy() {
    Tweens::Kill(&variants);
}

// Swaps the shown variant and lets it grow from flat to full height in half a second. An id that
// matches no variant is logged after the old ones have been hidden, so the group then shows none.
// The placeholder is not touched here; PlayZeroBuildingDestroying takes it away.
void ItemGroup::OnItemVariantPreviewed(const ItemVariantPreviewInfo& info) {
    if (info.itemId != itemId) return;
    SetAvailableWhenVisibleRootsActive(true);
    Tweens::Kill(&variants);
    for (const ItemGroupVariant& variant : variants) {
        if (!variant.sceneObject) continue;
        // A growth killed half-way leaves its variant squashed, so the scale is put back before
        // the object is hidden.
        variant.sceneObject->transform->SetLocalScale(1.0f);
        variant.sceneObject->SetActive(false);
    }
    const auto shown = std::ranges::find(variants, info.variantId, &ItemGroupVariant::variantId);
    if (shown == variants.end() || !shown->sceneObject) {
        Log::Error("ItemGroup '{}': no variant '{}'", itemId, info.variantId);
        return;
    }
    Transform* variantTransform = shown->sceneObject->transform;
    shown->sceneObject->SetActive(true);
    variantTransform->SetLocalScale(Vector3(1, 0, 1));
    Tweens::Scale(variantTransform, 1.0f, 0.5f).SetEase(Ease::OutBounce).SetId(&variants);
}

void ItemGroup::TryShowVariantImmediately(const std::string& variantId) {
    const auto shown = std::ranges::find(variants, variantId, &ItemGroupVariant::variantId);
    if (shown == variants.end()) {
        if (zeroBuilding) zeroBuilding->SetState(ItemGroupZeroBuilding::State::Visible);
        return;
    }
    SetActive(shown->sceneObject, true);
    SetAvailableWhenVisibleRootsActive(true);
    if (zeroBuilding) zeroBuilding->SetState(ItemGroupZeroBuilding::State::Invisible);
}

// Without a placeholder there is nothing to wait for, so the callback runs before this returns,
// and a caller must be ready for that.
void ItemGroup::PlayZeroBuildingDestroying(Callback<> onFinish) {
    if (zeroBuilding)
        zeroBuilding->PlayDestroying(std::move(onFinish));
    else if (onFinish)
        onFinish();
}

void ItemGroup::SetAvailableWhenVisibleRootsActive(bool active) {
    for (const Ref<SceneObject>& root : availableWhenVisibleRoots) SetActive(root, active);
}

// Lock visual

void LocationLockVisual::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("buildingIconTransform", buildingIconTransform);
    visit("terrainRoot", terrainRoot);
    visit("earthStaticRoots", earthStaticRoots);
}

// Remembers the icon's resting pose before any animation moves it; both the idle bob and the
// unlock flight come back to it.
void LocationLockVisual::Awake() {
    if (!buildingIconTransform) return;
    savedBuildingIconLocalPosition = buildingIconTransform->LocalPosition();
    savedBuildingIconLocalRotation = buildingIconTransform->LocalRotation();
}

void LocationLockVisual::OnDestroy() {
    Tweens::Kill(this);
}

void LocationLockVisual::SetTerrainActive(bool isActive) {
    SetActive(terrainRoot, isActive);
}

void LocationLockVisual::SetStaticRootsActive(bool isActive) {
    for (const Ref<SceneObject>& root : earthStaticRoots) SetActive(root, isActive);
}

// Sets the locked or open look in one step. A running bob or flight is killed first, since it
// would go on moving the icon after the pose is restored. The scale is reset too, because the
// unlock flight shrinks it to zero.
void LocationLockVisual::SetLockedImmediately(bool isLocked) {
    Tweens::Kill(this);
    SetTerrainActive(isLocked);
    SetStaticRootsActive(!isLocked);
    if (!buildingIconTransform) return;
    buildingIconTransform->sceneObject->SetActive(isLocked);
    buildingIconTransform->SetLocalPosition(savedBuildingIconLocalPosition);
    buildingIconTransform->SetLocalRotation(savedBuildingIconLocalRotation);
    buildingIconTransform->SetLocalScale(1.0f);
    if (!isLocked) return;
    // While locked the icon bobs by one unit: from a resting y of 2 it goes up to 3 in one second
    // and back in the next.
    const float y = savedBuildingIconLocalPosition.y;
    Tweens::NewSequence()
        .Append(Tweens::LocalMoveY(buildingIconTransform.Get(), y + 1, 1))
        .Append(Tweens::LocalMoveY(buildingIconTransform.Get(), y, 1))
        .SetLoops(-1)
        .SetId(this);
}

// Builds the unlock flight and returns it, so the caller can go on from its end. The icon takes
// 0.4 s to reach a point 7 units in front of the camera and 0.4 s to return while shrinking, so
// the swap to the open look comes at 0.8 s. Without an icon or a camera the sequence holds just
// the swap.
Sequence LocationLockVisual::UnlockAnimated() {
    Tweens::Kill(this);
    Sequence sequence = Tweens::NewSequence().SetId(this);
    const Ref<BuilderController> controller = BuilderController::Instance();
    Transform* rig = controller && controller->BuilderCamera()
                         ? CameraExtension::GetOrAddShakesContainer(controller->BuilderCamera())->ShakesRoot()
                         : nullptr;
    Transform* icon = buildingIconTransform.Get();
    if (icon && rig) {
        // The goal is worked out now, from the camera's present pose; a camera that moves during
        // the flight is not followed.
        sequence.Append(Tweens::Move(icon, rig->Position() + rig->Forward() * 7.0f, 0.4f).SetEase(Ease::OutCubic))
            .Join(Tweens::Rotate(icon, rig->Rotation(), 0.4f).SetEase(Ease::OutCubic))
            .Append(Tweens::LocalMove(icon, savedBuildingIconLocalPosition, 0.4f).SetEase(Ease::InCubic))
            .Join(Tweens::LocalRotate(icon, savedBuildingIconLocalRotation, 0.4f).SetEase(Ease::InCubic))
            .Join(Tweens::Scale(icon, 0.0f, 0.4f));
    }
    sequence.AppendCallback({this, [this] {
                                 SetTerrainActive(false);
                                 SetStaticRootsActive(true);
                                 if (buildingIconTransform) buildingIconTransform->sceneObject->SetActive(false);
                                 const Ref<BuilderController> builder = BuilderController::Instance();
                                 if (builder && builder->LocationUnlockVfx())
                                     Destroy(Instantiate(builder->LocationUnlockVfx(), transform).Get(), 3);
                             }});
    return sequence;
}

// Location

void LocationController::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("locationId", locationId);
    visit("cameraAnchor", cameraAnchor);
    visit("decorRoot", decorRoot);
}

void LocationController::Awake() {
    Collect();
}

// Gathers the item groups, the roots whose names end with "_initial", and the resting poses of
// those roots' active children. The flag lets the public methods call this before Awake has run; a
// second pass would append every root again and could record poses in the middle of a fall.
void LocationController::Collect() {
    if (collected) return;
    collected = true;
    itemGroups = sceneObject->GetComponentsInChildren<ItemGroup>(Inactive::Include);
    std::vector<Transform*> walk{transform};
    // Depth first, in child order: the hierarchy's order.
    while (!walk.empty()) {
        Transform* at = walk.back();
        walk.pop_back();
        if (at != transform && EndsWithIgnoringCase(at->sceneObject->name, "_initial")) initialRoots.push_back(at);
        const std::vector<Transform*>& children = at->Children();
        // Children go on the stack in reverse so that the first comes off first: for A and B, B is
        // pushed, then A, and A's whole subtree is walked before B.
        for (auto child = children.rbegin(); child != children.rend(); ++child) walk.push_back(*child);
    }
    for (const Ref<Transform>& root : initialRoots)
        for (Transform* child : root->Children())
            if (child->sceneObject->IsActiveSelf())
                savedInitialChilderLocalParams.emplace_back(child,
                                                            RestingPose{child->LocalPosition(), child->LocalScale()});
}

ItemGroup* LocationController::FindItemGroup(std::string_view itemId) const {
    for (const Ref<ItemGroup>& group : itemGroups)
        if (group && group->itemId == itemId) return group.Get();
    return nullptr;
}

std::vector<std::string> LocationController::GetItemGroupIds() const {
    std::vector<std::string> ids;
    for (const Ref<ItemGroup>& group : itemGroups)
        if (group) ids.push_back(group->itemId);
    return ids;
}

LocationLockVisual* LocationController::GetLockVisual() const {
    return sceneObject->GetComponent<LocationLockVisual>().Get();
}

void LocationController::InitializeLockedState(bool isLocked) {
    Collect();
    if (LocationLockVisual* lock = GetLockVisual()) lock->SetLockedImmediately(isLocked);
    for (const Ref<Transform>& root : initialRoots) root->sceneObject->SetActive(!isLocked);
}

// Asks the provider for the variant of each group by item id. Both nullopt and an empty string
// mean there is nothing to show, and the group keeps the look it has.
void LocationController::ShowUnlockedItemsImmediately(
    const std::function<std::optional<std::string>(const std::string&)>& provider) {
    Collect();
    for (const Ref<ItemGroup>& group : itemGroups) {
        if (!group) continue;
        const std::optional<std::string> variant = provider(group->itemId);
        if (variant && !variant->empty()) group->TryShowVariantImmediately(*variant);
    }
}

void LocationController::OnEnable() {
    if (const Ref<IBuilderService> service = IBuilderService::Service())
        service->Events().LocationVisualUnlockStarted.Add(this, &LocationController::OnLocationVisualUnlockStarted);
    InitializeDecorObjects(decorRoot.Get());
}

void LocationController::OnDisable() {
    if (const Ref<IBuilderService> service = IBuilderService::Service())
        service->Events().LocationVisualUnlockStarted.Remove(this, &LocationController::OnLocationVisualUnlockStarted);
    // This id covers the fall of the initial pieces and the plain delay alike. A killed fall would
    // leave pieces hanging in the air, so they are put back on their saved poses below.
    Tweens::Kill(&initialRoots);
    for (const auto& [child, pose] : savedInitialChilderLocalParams) {
        if (!child) continue;
        child->SetLocalPosition(pose.localPosition);
        child->SetLocalScale(pose.localScale);
    }
}

// Gives the decor objects below the root this location's id, refreshes them and passes the whole
// set to the decor service. With no root or no objects it returns early and the service is not
// called.
void LocationController::InitializeDecorObjects(Transform* root) {
    if (!root) return;
    const std::vector<Ref<DecorObject>> found =
        root->sceneObject->GetComponentsInChildren<DecorObject>(Inactive::Include);
    if (found.empty()) return;
    std::vector<DecorObject*> objects;
    for (const Ref<DecorObject>& object : found) {
        object->LocationId = locationId;
        object->UpdateStatus();
        object->UpdateDecorItems();
        objects.push_back(object.Get());
    }
    if (const Ref<IBuilderService> service = IBuilderService::Service()) service->DecorService().SetObjects(objects);
}

// Drops the pieces of each initial root from 20 units up, one every 0.1 s, each falling for 0.3 s
// and squashing just before it lands. The third piece starts at 0.2 s, begins its squash at 0.4 s,
// lands at 0.5 s and is done at 0.7 s. The count starts anew for each root, so several roots fall
// side by side.
Sequence LocationController::CreateInitialRootsShowSequence() {
    Tweens::Kill(&initialRoots);
    Sequence sequence = Tweens::NewSequence().SetId(&initialRoots);
    for (const Ref<Transform>& root : initialRoots) {
        root->sceneObject->SetActive(true);
        int index = 0;
        for (Transform* child : root->Children()) {
            if (!child->sceneObject->IsActiveSelf()) continue;
            const auto saved = std::ranges::find_if(savedInitialChilderLocalParams,
                                                    [child](const auto& entry) { return entry.first.Get() == child; });
            // A piece that woke inactive has no resting pose to fall to; it stays where it is.
            if (saved == savedInitialChilderLocalParams.end()) continue;
            const RestingPose& pose = saved->second;
            // Pieces are lifted while the sequence is being built, even those whose fall starts
            // later, so none is seen at rest first.
            child->SetLocalPosition(pose.localPosition + Vector3(0, 20, 0));
            child->SetLocalScale(pose.localScale);
            const float at = index * 0.1f;
            sequence.Insert(at, Tweens::LocalMoveY(child, pose.localPosition.y, 0.3f));
            sequence.Insert(at + 0.2f,
                            Tweens::PunchScale(child, Vector3(0, -0.4f * pose.localScale.y, 0), 0.3f, 10, 1));
            ++index;
        }
    }
    return sequence;
}

// Answers the unlock of this location in one of three ways: the fall of its initial pieces, a
// plain wait for the configured delay, or at once when there is neither. All three lead to
// FinishReveal, which raises the finished event.
void LocationController::OnLocationVisualUnlockStarted(const std::string& unlockedLocationId) {
    if (unlockedLocationId != locationId) return;
    if (!initialRoots.empty()) {
        CreateInitialRootsShowSequence().AppendCallback({this, &LocationController::FinishReveal});
        return;
    }
    const Ref<IBuilderService> service = IBuilderService::Service();
    const float delay = service && service->Settings() ? service->Settings()->LocationUnlockDelay() : 0.0f;
    if (delay > 0) {
        Tweens::NewSequence()
            .AppendInterval(delay)
            .AppendCallback({this, &LocationController::FinishReveal})
            .SetId(&initialRoots);
        return;
    }
    FinishReveal();
}

void LocationController::FinishReveal() {
    if (const Ref<IBuilderService> service = IBuilderService::Service())
        service->Events().FinishUnlockLocationVisual(locationId);
}

// Root

Ref<BuilderController> BuilderController::Instance() {
    return ClassWide<Ref<BuilderController>>();
}

void BuilderController::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("locationUnlockVfx", locationUnlockVfx);
    visit("fairCamera", fairCamera);
}

void BuilderController::Awake() {
    // The last controller to wake is the one Instance() returns.
    ClassWide<Ref<BuilderController>>() = this;
    locationItemsControllers = sceneObject->GetComponentsInChildren<LocationController>(Inactive::Include);
}

void BuilderController::OnDestroy() {
    // Another controller may have woken since and taken the place, so only the current holder
    // clears it.
    if (ClassWide<Ref<BuilderController>>().Get() == this) ClassWide<Ref<BuilderController>>() = nullptr;
}

// Checks the scene against BuilderData in both directions and throws a ContentError at the first
// mismatch. Each location id needs a controller, each item group and variant must exist in the
// data with the same way of unlocking, and each item needs a group. Last, at least one scroll zone
// component must hold a zone.
void BuilderController::CheckContent() {
    const BuilderData& data = *BuilderData::Instance();
    const std::vector<Ref<LocationController>> locations =
        sceneObject->GetComponentsInChildren<LocationController>(Inactive::Include);
    for (const std::vector<std::string>* ids : {&data.LocationIds(), &data.LocationIdsUnlockedByDefault()}) {
        for (const std::string& id : *ids) {
            if (std::ranges::none_of(locations,
                                     [&](const Ref<LocationController>& at) { return at->locationId == id; }))
                throw ContentError("the location '" + id + "' has no LocationController");
        }
    }
    const std::vector<Ref<ItemGroup>> groups = sceneObject->GetComponentsInChildren<ItemGroup>(Inactive::Include);
    for (const Ref<ItemGroup>& group : groups) {
        const auto item = std::ranges::find(data.ItemsUnlockOrder(), group->itemId, &ItemData::id);
        if (item == data.ItemsUnlockOrder().end())
            throw ContentError("the item group '" + group->itemId + "' is not in itemsUnlockOrder");
        for (int i = 0; i < group->GetCount(); ++i) {
            const ItemGroupVariant& shown = group->Variants()[i];
            const auto variant = std::ranges::find(item->variants, shown.variantId, &ItemVariant::variantId);
            if (variant == item->variants.end())
                throw ContentError("the item '" + item->id + "' has no variant '" + shown.variantId + "'");
            if (group->GetUnlockType(i) != variant->unlockType)
                throw ContentError("the variant '" + shown.variantId + "' of '" + item->id +
                                   "' is unlocked one way by its data and another by its object's name");
        }
    }
    for (const ItemData& item : data.ItemsUnlockOrder()) {
        if (std::ranges::none_of(groups, [&](const Ref<ItemGroup>& group) { return group->itemId == item.id; }))
            throw ContentError("the item '" + item.id + "' has no ItemGroup");
    }
    const std::vector<Ref<BuilderScrollZone>> zones =
        sceneObject->GetComponentsInChildren<BuilderScrollZone>(Inactive::Include);
    if (std::ranges::none_of(zones, [](const Ref<BuilderScrollZone>& zone) { return !zone->zones.empty(); }))
        throw ContentError("the builder has no scroll zone");
}

Transform* BuilderController::GameRoot() const {
    const Ref<IBuilderService> service = IBuilderService::Service();
    return service && service->Settings() ? service->Settings()->Root() : nullptr;
}

LocationController* BuilderController::FindLocationController(std::string_view locationId) const {
    for (const Ref<LocationController>& location : locationItemsControllers)
        if (location && location->LocationId() == locationId) return location.Get();
    return nullptr;
}

// Searches the locations one after another and returns the first group with that id, together with
// the location it was found in, or nullopt if there is none.
std::optional<ItemQueryData> BuilderController::QueryItem(std::string_view itemId) const {
    for (const Ref<LocationController>& location : locationItemsControllers) {
        if (!location) continue;
        if (ItemGroup* group = location->FindItemGroup(itemId))
            return ItemQueryData{std::string(itemId), location.Get(), group};
    }
    return std::nullopt;
}

}  // namespace Inkvale::UiKit
