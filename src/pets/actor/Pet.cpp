#include "pets/actor/Pet.h"

#include <algorithm>
#include <utility>

#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "core/utils/CommonUtility.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/data/Attachment.h"
#include "levels/camera/IngameCamera.h"
#include "pets/actor/PetComponent.h"
#include "pets/actor/PetSkinLink.h"
#include "pets/actor/PetSkinsSettings.h"
#include "pets/actor/components/PetAimComponent.h"
#include "pets/actor/components/PetAnimationComponent.h"
#include "pets/actor/components/PetBonusLevelComponent.h"
#include "pets/actor/components/PetCurrencyAbsorbComponent.h"
#include "pets/actor/components/PetFxComponent.h"
#include "pets/actor/components/PetInvokeComponent.h"
#include "pets/actor/components/PetMoveComponent.h"
#include "pets/actor/components/PetShootComponent.h"
#include "pets/actor/components/PetSkinComponent.h"
#include "pets/actor/components/PetTrailComponent.h"
#include "pets/input/PetInput.h"
#include "pets/service/PetLevelSettings.h"
#include "shooting/shooter/Shooter.h"

namespace Inkvale {

void Pet::Initialize(Shooter* owner, Transform* root) {
    shooter = owner;
    rootTransform = root;
    PlayerData& playerData = *GameServices::Instance()->PlayerStatisticService()->PlayerData();
    type = playerData.CurrentPetSkin();

    petComponents = CoreComponents();
    if (GameServices::Instance()->LevelEnvironment()->Context()->isBonusLevel)
        petComponents.push_back(Make<PetBonusLevelComponent>());
    playerData.OnPetSkinSetted.Add(this, &Pet::OnSkinChanged);
    OnCoveredChanged.Add(this, &Pet::PlaceSkinLink);
    for (const auto& component : petComponents) component->Initialize(this);
}

void Pet::Deinitialize() {
    GameServices::Instance()->PlayerStatisticService()->PlayerData()->OnPetSkinSetted.RemoveAll(this);
    OnCoveredChanged.RemoveAll(this);
    for (const auto& component : std::exchange(petComponents, {})) component->Deinitialize();
    ClearSkinLink();
    input = nullptr;
}

void Pet::RefreshSkinLink(PetSkinType skinType, const Callback<>& callback) {
    type = skinType;
    if (!IsPetExists()) {
        callback();
        OnPostPetSkinChange.Raise();
        return ClearSkinLink();
    }

    const Ref<PetSkinLink> original = IngameData::Settings().pets.skinsSettings->petLink;
    const bool isReplaced = original && !(currentSkinLink && currentSkinLink->SkinType() == type);
    if (isReplaced) {
        clearSpot.reset();
        ClearSkinLink();
        currentSkinLink = Instantiate(original, rootTransform->Parent());
    }

    PlaceSkinLink();
    callback();
    if (isReplaced) OnPostPetSkinChange.Raise();
}

void Pet::ClearSkinLink() {
    if (currentSkinLink) Destroy(currentSkinLink->sceneObject);
    currentSkinLink = nullptr;
}

namespace {

/// How far the pet moves at a time while it looks for room beside what a screen covers, in world units.
constexpr float SearchStep = 0.25f;
/// The room that the pet leaves between itself and its shooter, in world units.
constexpr float Gap = 1;

/// The x nearest to `x` at which the pet's box lies within the view's width, or the view's middle when it is narrower.
float IntoView(const Rect& view, const PetLevelData& box, float x) {
    const float low = view.x + box.rectWidth - box.rectOffset.x;
    const float high = view.XMax() - box.rectWidth - box.rectOffset.x;
    return low <= high ? std::clamp(x, low, high) : view.x + view.width / 2 - box.rectOffset.x;
}

/// The pet's box, standing at that position.
Rect BoxAt(const PetLevelData& box, Vector2 position) {
    return Rect::FromCenter(position + Vector2(box.rectOffset), {box.rectWidth * 2, box.rectHeight * 2});
}

/// The box around what a skeleton draws now, in the world; none while it draws nothing.
std::optional<Rect> DrawnBox(SkeletonAnimation* skeleton) {
    Skeleton* pose = skeleton ? skeleton->GetSkeleton() : nullptr;
    if (pose == nullptr) return std::nullopt;
    std::optional<Rect> drawn;
    for (const Slot& slot : pose->Slots()) {
        const Attachment* attachment = slot.GetAttachment();
        if (!attachment || !attachment->art || slot.color.a <= 0) continue;
        const Rect art = attachment->art->Box();
        for (const Vector2& corner : {art.Min(), art.Max(), Vector2(art.x, art.YMax()), Vector2(art.XMax(), art.y)}) {
            const Vector2 at = skeleton->GetTransform().TransformPoint(
                Vector3(slot.GetBone().World().Point(corner) * skeleton->UnitSize(), 0));
            drawn = drawn ? Rect::FromMinMax(glm::min(drawn->Min(), at), glm::max(drawn->Max(), at))
                          : Rect::FromMinMax(at, at);
        }
    }
    return drawn;
}

/// The box around what the shooter draws now, with what it holds.
std::optional<Rect> DrawnBox(Shooter* shooter) {
    return DrawnBox(shooter ? shooter->GetSkeletonAnimation() : nullptr);
}

/// In a menu scene what matters is what the pet draws: the box around its picture, which may reach past the box that
/// keeps it in a level's view, or fall short of it. With `keepingBox`, the box that takes in both.
PetLevelData Footprint(const PetLevelData& box, const PetSkinLink& pet, bool keepingBox) {
    const std::optional<Rect> drawn = DrawnBox(pet.GetSkeletonAnimation());
    // A pet that is still coming out, or not yet posed, draws less than it will.
    if (!drawn || drawn->width < box.rectWidth || drawn->height < box.rectHeight) return box;
    // A little more, for the wings and tails that its idle animation moves.
    constexpr float Margin = 0.25f;
    const Vector2 at(pet.transform->Position());
    Rect around = Rect::FromMinMax(drawn->Min() - Margin, drawn->Max() + Margin);
    if (keepingBox) {
        const Rect own = BoxAt(box, at);
        around = Rect::FromMinMax(glm::min(around.Min(), own.Min()), glm::max(around.Max(), own.Max()));
    }
    // On a grid of an eighth of a unit around the pet, so that the same picture gives the same box wherever the pet
    // stands, and the pet comes back to the very spot that it left.
    constexpr float Grid = 8;
    const Vector2 low = glm::floor((around.Min() - at) * Grid) / Grid;
    const Vector2 high = glm::ceil((around.Max() - at) * Grid) / Grid;
    PetLevelData footprint = box;
    footprint.rectOffset = Vector3((low + high) / 2.0f, box.rectOffset.z);
    footprint.rectWidth = (high.x - low.x) / 2;
    footprint.rectHeight = (high.y - low.y) / 2;
    return footprint;
}

/// The offset, moved out sideways from the shooter until the pet's box is clear of what the shooter draws.
Vector3 Outside(const std::optional<Rect>& shooter, const PetLevelData& box, Vector3 root, Vector3 offset) {
    if (!shooter) return offset;
    const Rect own = BoxAt(box, root + offset);
    if (!own.Overlaps(*shooter)) return offset;
    offset.x +=
        offset.x < 0 ? std::min(shooter->x - Gap - own.XMax(), 0.0f) : std::max(shooter->XMax() + Gap - own.x, 0.0f);
    return offset;
}

}  // namespace

void Pet::KeepClearOf(std::vector<Rect> covered, std::optional<Rect> room) {
    coveredRects = std::move(covered);
    clearRoom = room;
    OnCoveredChanged.Raise();
}

bool Pet::IsCovered(const Rect& box) {
    return std::ranges::any_of(coveredRects, [&box](const Rect& covered) { return covered.Overlaps(box); });
}

std::vector<std::shared_ptr<PetComponent>> Pet::CoreComponents() {
    return {Make<PetSkinComponent>(),   Make<PetAnimationComponent>(), Make<PetFxComponent>(),
            Make<PetInvokeComponent>(), Make<PetMoveComponent>(),      Make<PetShootComponent>(),
            Make<PetAimComponent>(),    Make<PetTrailComponent>(),     Make<PetCurrencyAbsorbComponent>()};
}

void Pet::PlaceSkinLink() {
    if (!currentSkinLink) return;
    Vector3 offset = IngameData::Settings().pets.skinsSettings->FindTargetPosition(type);
    // Beside a shooter at the edge of the view the pet changes sides rather than stand half outside.
    const Vector3 root = rootTransform->Position();
    if (const Ref<IngameCamera> camera = IngameCamera::InstanceIfExist(); camera && camera->GetCamera()) {
        const Rect view = CommonUtility::CalculateGameZoneRect(camera->GetCamera(), 1);
        const PetLevelData& settingsBox = IngameData::Settings().pets.levelSettings->FindData(type);
        // In a menu scene the pet stands beside the shooter, whatever it holds, rather than on it, and keeps what it
        // draws clear of the shooter as well as its box in view.
        const bool isMenu = GameServices::Instance()->LevelEnvironment()->Context()->isSceneMode;
        const std::optional<Rect> figure = isMenu ? DrawnBox(shooter) : std::nullopt;
        const PetLevelData box = isMenu ? Footprint(settingsBox, *currentSkinLink, true) : settingsBox;
        const Vector3 own = offset;
        const Vector3 mirrored = Outside(figure, box, root, Vector3(-offset.x, offset.y, offset.z));
        offset = Outside(figure, box, root, offset);
        const auto isFree = [&](Vector3 at) {
            return box.FitsIn(view, root + at) && !IsCovered(BoxAt(box, root + at));
        };
        if (!isFree(offset)) {
            // On a screen too narrow for either side it stands as far out as the view lets it, partly over the
            // shooter; and where a screen covers that spot, within the room that the screen leaves it.
            const Vector3 inView(IntoView(view, box, root.x + offset.x) - root.x, offset.y, offset.z);
            if (isFree(mirrored)) {
                offset = mirrored;
            } else if (const std::optional<Vector3> spot =
                           figure && clearRoom ? ClearSpotBeside(*figure, view, root, own) : std::nullopt) {
                offset = *spot;
            } else if (!clearRoom || isFree(inView)) {
                offset = inView;
            } else {
                offset.x = IntoView(view.Intersection(*clearRoom), box, root.x + offset.x) - root.x;
            }
        }
    }
    currentSkinLink->transform->SetPosition(root + offset);
    currentSkinLink->transform->SetRotation({});
}

std::optional<Vector3> Pet::ClearSpotBeside(const Rect& figure, const Rect& view, Vector3 root, Vector3 own) {
    const PetLevelData& settingsBox = IngameData::Settings().pets.levelSettings->FindData(type);
    const PetLevelData box = Footprint(settingsBox, *currentSkinLink, false);
    const auto isFree = [&](Vector3 at) {
        return box.FitsIn(view, root + at) && settingsBox.FitsIn(view, root + at) && !IsCovered(BoxAt(box, root + at));
    };
    // It comes down beside the shooter as far as the shooter's feet, where the screen may leave room below what it
    // covers: on its own side first.
    const auto lowered = [&](Vector3 at) -> std::optional<Vector3> {
        const float lowest = figure.y - root.y + box.rectHeight - box.rectOffset.y;
        for (; at.y >= lowest; at.y -= SearchStep) {
            if (isFree(at)) return at;
        }
        return std::nullopt;
    };
    // Else it rises in the room between what the screen covers, as far out as that room lets it, until it is over
    // the shooter's head rather than on the shooter.
    const auto intoRoom = [&](Vector3 at) {
        const Rect room = view.Intersection(*clearRoom);
        at.x = IntoView(Rect::FromMinMax(room.Min() + Gap / 2, room.Max() - Gap / 2), box, root.x + at.x) - root.x;
        return at;
    };
    const auto isClearOf = [&](Vector3 at, const Rect& shape) {
        return !BoxAt(box, root + at).Overlaps(Rect::FromMinMax(shape.Min() - Gap / 2, shape.Max() + Gap / 2));
    };
    const auto raised = [&](Vector3 at, const Rect& shape) -> std::optional<Vector3> {
        at = intoRoom(at);
        for (; box.FitsIn(view, root + at); at.y += SearchStep) {
            if (isFree(at) && isClearOf(at, shape)) return at;
        }
        return std::nullopt;
    };
    const Vector3 beside = Outside(figure, box, root, own);
    const Vector3 mirrored = Outside(figure, box, root, Vector3(-own.x, own.y, own.z));
    std::optional<Vector3> spot = lowered(beside);
    if (!spot) spot = lowered(mirrored);
    if (!spot) spot = raised(beside, figure);
    if (spot) {
        clearFigure = figure;
        return clearSpot = spot;
    }
    // The shooter dances in the menu, and the pet flaps: a raised arm or an open wing may leave no room for the
    // moment. A pet that found a clear spot before keeps it, clear of the shooter as it stood then, rather than stand
    // on the shooter.
    if (!clearSpot) return std::nullopt;
    if (const Vector3 kept = intoRoom(*clearSpot); isFree(kept) && isClearOf(kept, clearFigure)) return kept;
    // What the screen covers has moved since, as it does while the screen comes in: the pet looks for room over the
    // shooter as it stood then.
    if (const std::optional<Vector3> again = raised(Outside(clearFigure, box, root, own), clearFigure))
        return clearSpot = again;
    return std::nullopt;
}

}  // namespace Inkvale
