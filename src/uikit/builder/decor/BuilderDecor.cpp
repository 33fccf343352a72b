/*
 * Lets the player open decor pieces one after another, remembers the open ones in the preference
 * store and keeps a mark for newly openable objects. A DecorObject finds its next piece by asking
 * BuilderDecorService which pieces are stored as open, and derives its Status from the same
 * answers. Opening stores the piece first, then refreshes Status, then plays the animation and
 * raises the events. The service counts objects by their cached Status, so UpdateStatus has to run
 * before the mark is recomputed.
 */
#include "uikit/builder/decor/BuilderDecor.h"

#include <algorithm>

#include "engine/animation/tween/Sequence.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/IAbTestService.h"
#include "foundation/contracts/ISoundManager.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "foundation/services/Services.h"
#include "uikit/builder/data/BuilderData.h"
#include "uikit/builder/data/BuilderSettings.h"
#include "uikit/builder/decor/BuilderAbTestData.h"
#include "uikit/builder/events/BuilderEvents.h"
#include "uikit/builder/scene/BuilderScene.h"
#include "uikit/builder/service/IBuilderService.h"
#include "uikit/builder/unlock/BuilderUnlock.h"

namespace Inkvale::UiKit {

namespace {

// Shifts only the letters A to Z and leaves other bytes alone, so the result does not depend on
// the locale.
std::string AsciiLower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Without the test service or its data no preview is offered, and DecorObject::OpenItem then shows
// the piece itself.
bool IsPreviewOffered() {
    const Ref<General::IAbTestService> abTests = Services::AbTestService();
    const std::shared_ptr<IBuilderAbTestData> data = abTests ? abTests->GetTestData<IBuilderAbTestData>() : nullptr;
    return data && data->IsDecorPreviewAvailable();
}

}  // namespace

// Piece

void DecorItem::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("root", root);
    visit("showVfx", showVfx);
}

// The name becomes part of the preference key, so renaming the scene object makes a piece that was
// already open count as closed.
std::string DecorItem::GetName() const {
    return "decor_" + sceneObject->name;
}

void DecorItem::SetActive(bool value) {
    Root()->SetActive(value);
}

void DecorItem::ShowWithEffects() {
    Root()->SetActive(true);
    for (const Ref<ParticleSystem>& effect : showVfx)
        if (effect) effect->Play();
}

// Flattens the hidden piece to zero height first, so that it grows from the ground when it
// appears. It stays hidden for 0.6 s, then shows with its effects and reaches full height 0.3 s
// later, 0.9 s in all. A piece that is already active is left as it is.
void DecorItem::OpenPreview() {
    if (Root()->IsActiveSelf()) return;
    Transform* rootTransform = Root()->transform;
    Vector3 scale = rootTransform->LocalScale();
    scale.y = 0;
    rootTransform->SetLocalScale(scale);
    Tweens::NewSequence()
        .AppendInterval(0.6f)
        .AppendCallback({this, &DecorItem::ShowWithEffects})
        .Append(Tweens::ScaleY(rootTransform, 1, 0.3f))
        .SetId(this);
}

void DecorItem::ClosePreview() {
    ShowWithEffects();
    // The root is switched off only after the 0.3 s tween, otherwise the shrinking would not be
    // seen.
    Tweens::NewSequence()
        .Append(Tweens::ScaleY(Root()->transform, 0, 0.3f))
        .AppendCallback({this, [this] { Root()->SetActive(false); }})
        .SetId(this);
}

// Leaves the scale alone, unlike OpenPreview, because it serves a piece that its preview has
// already raised.
void DecorItem::OpenVFXPlay() {
    Tweens::NewSequence().AppendInterval(0.6f).AppendCallback({this, &DecorItem::ShowWithEffects}).SetId(this);
}

void DecorItem::OnDestroy() {
    // The sequences carry this piece as their id, and their callbacks use it, so they must not
    // outlive it.
    Tweens::Kill(this);
}

// Object

void DecorObject::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("icon", icon);
}

// Collects the pieces on first use and keeps the list, so pieces added to the hierarchy later are
// not noticed. Inactive ones are included because UpdateDecorItems hides the pieces that are not
// open yet.
const std::vector<Ref<DecorItem>>& DecorObject::DecorItems() {
    if (!itemsCollected) {
        decorItems = sceneObject->GetComponentsInChildren<DecorItem>(Inactive::Include);
        itemsCollected = true;
    }
    return decorItems;
}

BuilderFreeLookTarget* DecorObject::Target() const {
    return sceneObject->GetComponentInChildren<BuilderFreeLookTarget>(Inactive::Include).Get();
}

void DecorObject::Initialize(const std::string& locationId) {
    // Set before the two updates, since both build their preference keys and lookups from it.
    LocationId = locationId;
    UpdateStatus();
    UpdateDecorItems();
}

int DecorObject::ItemCompletedCount() {
    const Ref<IBuilderService> service = IBuilderService::Service();
    if (!service) return 0;
    return static_cast<int>(std::ranges::count_if(DecorItems(), [&](const Ref<DecorItem>& item) {
        return item && service->DecorService().IsItemCompleted(LocationId, *item);
    }));
}

// An object without pieces counts as completed, since 0 equals 0.
bool DecorObject::IsObjectCompleted() {
    return ItemCompletedCount() == ItemCount();
}

void DecorObject::UpdateStatus() {
    const Ref<IBuilderService> service = IBuilderService::Service();
    // A locked location wins over stored pieces, and a missing service is treated as locked too.
    if (!service || !service->UnlockService().IsLocationUnlocked(LocationId)) {
        Status = DecorObjectStatus::Locked;
        return;
    }
    Status = IsObjectCompleted() ? DecorObjectStatus::Complete : DecorObjectStatus::Incomplete;
}

void DecorObject::UpdateDecorItems() {
    const Ref<IBuilderService> service = IBuilderService::Service();
    for (const Ref<DecorItem>& item : DecorItems())
        if (item) item->SetActive(service && service->DecorService().IsItemCompleted(LocationId, *item));
}

// The order of DecorItems decides: with three pieces and only the first one stored, this returns
// the second. It returns null once all are stored.
DecorItem* DecorObject::NextItem() {
    const Ref<IBuilderService> service = IBuilderService::Service();
    if (!service) return nullptr;
    for (const Ref<DecorItem>& item : DecorItems())
        if (item && !service->DecorService().IsItemCompleted(LocationId, *item)) return item.Get();
    return nullptr;
}

// Stores nothing, so NextItem keeps returning the same piece, and ClosePreviewItem or OpenItem
// afterwards acts on the one being previewed.
void DecorObject::PreviewItem() {
    DecorItem* next = NextItem();
    if (!next) return;
    next->OpenPreview();
    IBuilderService::Service()->DecorEvents().OpenItem(this);
}

void DecorObject::ClosePreviewItem() {
    if (DecorItem* next = NextItem()) next->ClosePreview();
}

void DecorObject::OpenItem(const std::string& placement) {
    // Fetched before UnlockItem, because once this piece is stored NextItem would return the one
    // after it.
    DecorItem* next = NextItem();
    if (!next) return;
    const Ref<IBuilderService> service = IBuilderService::Service();
    if (const Ref<ISoundManager> sounds = Services::SoundManager(); sounds && service->Settings())
        sounds->Play(service->Settings()->DecorUnlockSoundKey());
    service->DecorService().UnlockItem(LocationId, *next);
    UpdateStatus();
    // With previews on, PreviewItem has already raised the piece and sent the OpenItem event, so
    // only the effects are played. Otherwise both happen here.
    if (IsPreviewOffered()) {
        next->OpenVFXPlay();
    } else {
        service->DecorEvents().OpenItem(this);
        next->OpenPreview();
    }
    service->DecorEvents().SucceedRewardedVideo({placement, next->GetName()});
}

// Service

BuilderDecorService::BuilderDecorService(Ref<BuilderEvents> events, Ref<BuilderDecorEvents> decorEvents,
                                         Ref<BuilderUnlockService> unlockService)
    : events(events), decorEvents(decorEvents), unlockService(unlockService) {}

// Location "Park" and a piece on the object "Lamp" give "park_decor_lamp". Two pieces of one
// location whose names differ only in case share a key and therefore open together.
std::string BuilderDecorService::GetPrefKey(const std::string& locationId, const DecorItem& item) {
    return AsciiLower(locationId) + "_" + AsciiLower(item.GetName());
}

void BuilderDecorService::UnlockItem(const std::string& locationId, const DecorItem& item) {
    CustomPreferenceStore::SetBool(GetPrefKey(locationId, item), true);
}

bool BuilderDecorService::IsItemCompleted(const std::string& locationId, const DecorItem& item) const {
    return CustomPreferenceStore::GetBool(GetPrefKey(locationId, item));
}

void BuilderDecorService::DropDestroyed() {
    std::erase_if(decorObjects, [](const Ref<DecorObject>& object) { return !object; });
}

std::vector<DecorObject*> BuilderDecorService::DecorObjects() const {
    std::vector<DecorObject*> objects;
    for (const Ref<DecorObject>& object : decorObjects)
        if (object) objects.push_back(object.Get());
    return objects;
}

// Adds to the registry instead of replacing it, skipping null and already registered objects. The
// event goes out with the whole registry even when nothing was added.
void BuilderDecorService::SetObjects(const std::vector<DecorObject*>& objects) {
    DropDestroyed();
    for (DecorObject* object : objects)
        if (object && std::ranges::find(decorObjects, object, &Ref<DecorObject>::Get) == decorObjects.end())
            decorObjects.emplace_back(object);
    decorEvents->UpdateDecorObjects(DecorObjects());
}

// Counts neither locked nor complete objects, so finishing an object lowers the number.
int BuilderDecorService::GetQuantityUnlockedObjects() const {
    return static_cast<int>(std::ranges::count_if(decorObjects, [](const Ref<DecorObject>& object) {
        return object && object->Status == DecorObjectStatus::Incomplete;
    }));
}

// Compares the count stored at the last scroll request with the present one. With 2 stored and 3
// objects now incomplete the mark is set; with 3 stored it is cleared.
void BuilderDecorService::SetIsNewObjects() {
    CustomPreferenceStore::SetBool(
        PrefsKeys::Decor::IsNewObjects,
        CustomPreferenceStore::GetInt(PrefsKeys::Decor::QuantityUnlocked) < GetQuantityUnlockedObjects());
}

bool BuilderDecorService::IsNewObjects() const {
    return CustomPreferenceStore::GetBool(PrefsKeys::Decor::IsNewObjects);
}

void BuilderDecorService::StartListeningSubscriptionRequests() {
    // Drops earlier subscriptions first, so a repeated start does not leave the handlers
    // registered twice.
    StopListeningSubscriptionRequests();
    events->LocationVisualUnlockFinished.Add(this, &BuilderDecorService::OnLocationVisualUnlockFinished);
    events->BuilderShowed.Add(this, &BuilderDecorService::OnBuilderShowed);
    decorEvents->DecorScrollRequest.Add(this, &BuilderDecorService::OnDecorScrollRequest);
}

void BuilderDecorService::StopListeningSubscriptionRequests() {
    if (events) {
        events->LocationVisualUnlockFinished.Remove(this, &BuilderDecorService::OnLocationVisualUnlockFinished);
        events->BuilderShowed.Remove(this, &BuilderDecorService::OnBuilderShowed);
    }
    if (decorEvents) decorEvents->DecorScrollRequest.Remove(this, &BuilderDecorService::OnDecorScrollRequest);
}

void BuilderDecorService::OnLocationVisualUnlockFinished(const std::string&) {
    // Must come first, because the loop below dereferences the references without testing them.
    DropDestroyed();
    for (const Ref<DecorObject>& object : decorObjects) object->UpdateStatus();
    SetIsNewObjects();
}

void BuilderDecorService::OnBuilderShowed() {
    SetIsNewObjects();
}

void BuilderDecorService::OnDecorScrollRequest() {
    // The count is stored before the mark is recomputed, so both sides of the comparison are equal
    // and the mark goes out.
    CustomPreferenceStore::SetInt(PrefsKeys::Decor::QuantityUnlocked, GetQuantityUnlockedObjects());
    SetIsNewObjects();
}

}  // namespace Inkvale::UiKit
