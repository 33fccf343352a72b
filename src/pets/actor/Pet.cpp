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

/// The box around what the shooter draws now, in the world, with what it holds; none while it draws nothing.
std::optional<Rect> DrawnBox(Shooter* shooter) {
    SkeletonAnimation* skeleton = shooter ? shooter->GetSkeletonAnimation() : nullptr;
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

/// The offset, moved out sideways from the shooter until the pet's box is clear of what the shooter draws.
Vector3 Outside(const std::optional<Rect>& shooter, const PetLevelData& box, Vector3 root, Vector3 offset) {
    constexpr float Gap = 1;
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
        const PetLevelData& box = IngameData::Settings().pets.levelSettings->FindData(type);
        // In a menu scene the pet stands beside the shooter, whatever it holds, rather than on it.
        const std::optional<Rect> figure =
            GameServices::Instance()->LevelEnvironment()->Context()->isSceneMode ? DrawnBox(shooter) : std::nullopt;
        const Vector3 mirrored = Outside(figure, box, root, Vector3(-offset.x, offset.y, offset.z));
        offset = Outside(figure, box, root, offset);
        const auto isFree = [&](Vector3 at) {
            return box.FitsIn(view, root + at) && !IsCovered(BoxAt(box, root + at));
        };
        if (!isFree(offset)) {
            // On a screen too narrow for either side it stands as far out as the view lets it, partly over the
            // shooter; and where a screen covers that spot, within the room that the screen leaves it.
            const Vector3 inView(IntoView(view, box, root.x + offset.x) - root.x, offset.y, offset.z);
            if (isFree(mirrored))
                offset = mirrored;
            else if (!clearRoom || isFree(inView))
                offset = inView;
            else
                offset.x = IntoView(view.Intersection(*clearRoom), box, root.x + offset.x) - root.x;
        }
    }
    currentSkinLink->transform->SetPosition(root + offset);
    currentSkinLink->transform->SetRotation({});
}

}  // namespace Inkvale
