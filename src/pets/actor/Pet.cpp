#include "pets/actor/Pet.h"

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
#include "pets/actor/PetRoomSearch.h"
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
        keptSpot = {};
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
        const Rect own = PetRoomSearch::BoxAt(box, at);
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

}  // namespace

void Pet::KeepClearOf(std::vector<Rect> covered, std::optional<Rect> room) {
    coveredByScreen = {std::move(covered), room};
    OnCoveredChanged.Raise();
}

std::vector<std::shared_ptr<PetComponent>> Pet::CoreComponents() {
    return {Make<PetSkinComponent>(),   Make<PetAnimationComponent>(), Make<PetFxComponent>(),
            Make<PetInvokeComponent>(), Make<PetMoveComponent>(),      Make<PetShootComponent>(),
            Make<PetAimComponent>(),    Make<PetTrailComponent>(),     Make<PetCurrencyAbsorbComponent>()};
}

void Pet::PlaceSkinLink() {
    if (!currentSkinLink) return;
    Vector3 offset = IngameData::Settings().pets.skinsSettings->FindTargetPosition(type);
    const Vector3 root = rootTransform->Position();
    if (const Ref<IngameCamera> camera = IngameCamera::InstanceIfExist(); camera && camera->GetCamera()) {
        const Rect view = CommonUtility::CalculateGameZoneRect(camera->GetCamera(), 1);
        const PetLevelData& settingsBox = IngameData::Settings().pets.levelSettings->FindData(type);
        // In a menu scene the pet stands beside the shooter, whatever it holds, rather than on it, and keeps what it
        // draws clear of the shooter as well as its box in view.
        const bool isMenu = GameServices::Instance()->LevelEnvironment()->Context()->isSceneMode;
        const std::optional<Rect> figure = isMenu ? DrawnBox(shooter) : std::nullopt;
        const PetRoomSearch::Footprint footprint =
            isMenu ? PetRoomSearch::Footprint{settingsBox, Footprint(settingsBox, *currentSkinLink, false),
                                              Footprint(settingsBox, *currentSkinLink, true)}
                   : PetRoomSearch::Footprint{settingsBox, settingsBox, settingsBox};
        const PetRoomSearch::Result found =
            PetRoomSearch::Find(figure, view, coveredByScreen, footprint, root, offset, keptSpot);
        offset = found.offset;
        keptSpot = found.kept;
    }
    currentSkinLink->transform->SetPosition(root + offset);
    currentSkinLink->transform->SetRotation({});
}

}  // namespace Inkvale
