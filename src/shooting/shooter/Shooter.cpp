/*
 * Runs the player's figure on a level: it wears a skin body, owns the weapon and turns finger
 * input into shots. Input events feed the aiming drawer, whose direction turns the arm; when the
 * shot module reports ready, the drawn path goes to the weapon. Initialize must come before
 * StartGame, which uses the weapon, shot module and pet made there, and FinishGame takes the
 * subscriptions back. An existing drawer marks the figure as in play. The body can be swapped
 * during play, so the getters go through currentSkinLink.
 */
#include "shooting/shooter/Shooter.h"

#include "core/content/Content.h"
#include "core/content/ContentManagement.h"
#include "core/input/IngameTouchMonitor.h"
#include "core/level/GameModeExtension.h"
#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/skeleton/SkeletonUtility.h"
#include "core/skins/ShooterSkinType.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "engine/base/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "levels/Level.h"
#include "levels/camera/IngameCamera.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/collisions/CollisionNotifier.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/data/LevelObjectData.h"
#include "pets/actor/Pet.h"
#include "pets/actor/components/PetInvokeComponent.h"
#include "pets/bonus/BonusLevelController.h"
#include "pets/bonus/BonusLevelSettings.h"
#include "pets/service/IPetsService.h"
#include "pets/service/PetsInvokeController.h"
#include "shooting/animation/ReloadVfxComponent.h"
#include "shooting/animation/ShooterAimingAnimation.h"
#include "shooting/animation/ShooterAnimation.h"
#include "shooting/animation/ShooterAnimationSettings.h"
#include "shooting/animation/ShooterFxsComponent.h"
#include "shooting/animation/ShooterIdleFxsComponent.h"
#include "shooting/animation/ShotVfx.h"
#include "shooting/drawers/ShooterAimingDrawer.h"
#include "shooting/drawers/ShooterTrajectoryDrawSettings.h"
#include "shooting/input/ShooterInput.h"
#include "shooting/input/ShooterTapZone.h"
#include "shooting/shooter/ShooterComponentsFromAbove.h"
#include "shooting/shooter/ShooterImmortalityConstComponent.h"
#include "shooting/shooter/ShooterSkinLink.h"
#include "shooting/shooter/ShooterTapZoneDisableComponent.h"
#include "shooting/skins/ShooterSkinComponent.h"
#include "shooting/skins/ShooterSkinsSettings.h"
#include "shooting/weapons/Weapon.h"
#include "shooting/weapons/WeaponReload.h"
#include "shooting/weapons/modules/SimpleShotModule.h"
#include "shooting/weapons/modules/SingleShotModule.h"
#include "targets/components/EnemySounds.h"
#include "targets/components/HittedLevelTargetComponent.h"
#include "targets/components/LevelTargetImmortalityComponent.h"
#include "targets/components/StandLevelTargetComponent.h"
#include "targets/limbs/LimbPartsImpulsLevelTargetComponent.h"
#include "targets/limbs/LimbsVisualDamageLevelTargetComponent.h"
#include "targets/ragdoll/LevelTargetPhysicalObjectRagdollComponent.h"
#include "targets/ragdoll/RagdollEffectsComponent.h"
#include "targets/ragdoll/RagdollLevelTargetComponent.h"

namespace Inkvale {

namespace {

Ref<LevelContext> Context() {
    return GameServices::Instance()->LevelEnvironment()->Context();
}

// False when there is no level context.
bool IsAimingMode() {
    return Context() && GameModeExtension::IsBoltreachLiveOps(Context()->mode);
}

// Types whose shot module is made without the shooter's input.
bool IsAimedStraight(WeaponType type) {
    using enum WeaponType;
    return type == BoltreachShotgun || type == BoltreachSniper || type == BoltreachGravitygun ||
           type == BoltreachesPortalgun;
}

// Tutorial gives false in the aiming mode and true otherwise. A state that isn't named here leaves
// the player in control.
bool IsControllable(LevelState state) {
    using enum LevelState;
    if (state == Tutorial) return !IsAimingMode();
    return state != AllTargetsHitted && state != EndPlaying && state != OutOfAmmo;
}

}  // namespace

void Shooter::Fields(FieldVisitor& visit) {
    LevelTarget::Fields(visit);
    visit("greetingSound", greetingSound);
    visit("greetingSoundDelay", greetingSoundDelay);
    visit("shooterTapZone", shooterTapZone);
    visit("touchMonitor", touchMonitor);
}

void Shooter::PreSetData() {
    // The body must exist before the base class works on the figure, since renderer, skeleton and
    // ragdoll all come from currentSkinLink. None selects the skin that the player wears now.
    RefreshSkinLink(ShooterSkinType::None);
    LevelTarget::PreSetData();
}

void Shooter::SetData(const LevelObjectData& data) {
    LevelTarget::SetData(data);
    // Only a rotation of about 180 faces left; any other, such as 0 or 90, faces right.
    SetLookingSide(Approximately(data.rotation.y, 180) ? ShooterLookSide::Left : ShooterLookSide::Right);
    // The side is carried by the figure's own transform, so the body inside it has no offset or
    // turn.
    currentSkinLink->transform->SetLocalPosition(Vector3(0));
    currentSkinLink->transform->SetLocalRotation({});
}

void Shooter::Initialize(WeaponType type, int projectilesCount) {
    // Left true from an earlier game, it would make the reload handlers ignore their events.
    isDisabledAiming = false;
    weapon = Content::Management()->CreateWeapon(type, AimingAnimation()->WeaponRoot(), ProjectileSpawnTransform(),
                                                 projectilesCount);
    weapon->SetupShooterColorType(ColorType());

    if (IsAimedStraight(type)) {
        shotModule = Make<SimpleShotModule>();
    } else {
        // The module gets the input that is set at this moment; one set later would not reach it.
        shotModule = Make<SingleShotModule>(input.get());
    }
    shotModule->Initialize();
    if (!pet) pet = Make<Pet>();

    // A straight shot starts inside the figure, and no projectile meets the layer "Shooter".
    const Layer layer = Layer::Named(IsAimingMode() ? "Shooter" : "Enemy");
    sceneObject->SetLayer(layer);
    // Inactive colliders are included, or a part switched on later would still be on its old
    // layer.
    for (Collider2D* collider : GetComponentsInChildren<Collider2D>(Inactive::Include))
        collider->sceneObject->SetLayer(layer);
}

void Shooter::StartGame(GameMode mode, WeaponType type, Transform* levelTransform) {
    // Needed again because FinishGame detaches the animation while the body is kept for the next
    // game.
    AttachAimingAnimation();
    AimingAnimation()->ResetAnimation();
    LevelTarget::StartGame(mode, type, levelTransform);

    // Set before AllowShoot is called below, which refuses to subscribe in scene mode.
    isSceneMode = GameModeExtension::IsSceneMode(Context()->sceneMode);
    gameCamera = IngameCamera::Instance()->GetCamera();
    // From here until FinishGame the drawer tells RefreshSkinLink that a swap happens in play.
    aimingDrawer = Content::Management()->CreateShooterAimDrawer(type, this);
    aimingDrawer->Initialize(levelTransform, type);
    aimingDrawer->ClearDraw(true);

    weapon->SubscribeToEvents();
    WeaponReload::OnWeaponReloadBegin.Add(this, &Shooter::WeaponReload_OnBegin);
    WeaponReload::OnWeaponReloadEnd.Add(this, &Shooter::WeaponReload_OnEnd);
    AllowShoot();
    pet->SetupColorType(ShooterColorType::Default);
    pet->Initialize(this, transform);

    Level::OnLevelStateChanged.Add(this, &Shooter::Level_OnLevelStateChanged);
    GameServices::Instance()->LevelControllerService()->BonusLevelController()->OnUnstopObjects.Add(
        this, &Shooter::Bonus_OnUnstopObjects);
    GameServices::Instance()->PetsService()->InvokeController()->OnInvokePetForLevel.Add(
        this, &Shooter::Pets_OnInvokePetForLevel);
    PetInvokeComponent::OnRecallPetForLevel.Add(this, &Shooter::Pets_OnRecallPetForLevel);
}

void Shooter::FinishGame() {
    weapon->UnsubscribeFromEvents();
    WeaponReload::OnWeaponReloadBegin.RemoveAll(this);
    WeaponReload::OnWeaponReloadEnd.RemoveAll(this);
    weapon->Deinitialize();
    // Must precede the reset of input below, from which it unsubscribes.
    ForbidShoot();
    // The member is emptied before Deinitialize runs, so a callback raised meanwhile already finds
    // no drawer.
    if (aimingDrawer) std::exchange(aimingDrawer, nullptr)->Deinitialize();
    DetachAimingAnimation();
    Level::OnLevelStateChanged.RemoveAll(this);
    shotModule->Deinitialize();
    pet->Deinitialize();
    GameServices::Instance()->LevelControllerService()->BonusLevelController()->OnUnstopObjects.RemoveAll(this);
    GameServices::Instance()->PetsService()->InvokeController()->OnInvokePetForLevel.RemoveAll(this);
    PetInvokeComponent::OnRecallPetForLevel.RemoveAll(this);
    input = nullptr;
    LevelTarget::FinishGame();
}

void Shooter::FinishStageChange(int stage) {
    // Does nothing if shooting is still allowed from the previous stage.
    AllowShoot();
    LevelTarget::FinishStageChange(stage);
}

Renderer* Shooter::GetRenderer() const {
    return currentSkinLink->currentRenderer;
}

SkeletonAnimation* Shooter::GetSkeletonAnimation() const {
    return currentSkinLink->skeletonAnimation;
}

SkeletonRagdoll2D* Shooter::Ragdoll2D() const {
    return currentSkinLink->ragdoll2D;
}

void Shooter::ApplyRagdoll() {
    // The skeleton is refreshed and given its ragdoll animation first, so that the base class
    // starts from that pose.
    SkeletonUtility::SafeRefreshSkeleton(GetSkeletonAnimation());
    SkeletonUtility::SafeSetAnimation(GetSkeletonAnimation(),
                                      IngameData::Settings().shooterAnimationSettings->ragdollAnimationName);
    LevelTarget::ApplyRagdoll();
    MarkHitted();
}

// In the aiming mode the figure has no colour, and Initialize passes None on to the weapon.
ShooterColorType Shooter::ColorType() const {
    return ShouldLoadColorData() ? LevelTarget::ColorType() : ShooterColorType::None;
}

bool Shooter::ShouldLoadColorData() const {
    return !IsAimingMode();
}

void Shooter::RefreshSkin(ShooterSkinType skinType) {
    RefreshSkinLink(skinType);
    // A swapped body brings its own renderer, which has not been coloured yet.
    RefreshVisualColor();
}

int Shooter::ProjectilesCount() const {
    return weapon->ProjectilesCount();
}

void Shooter::SetWeaponProjectiles(int count) {
    weapon->SetProjectilesCount(count);
}

// Like CurrentDirection, gives zero outside a game, when there is no drawer.
float Shooter::DrawingPathDistance() const {
    return aimingDrawer ? aimingDrawer->PathDistance() : 0;
}

Vector2 Shooter::CurrentDirection() const {
    return aimingDrawer ? aimingDrawer->CurrentDirection() : Vector2(0);
}

ShooterAimingAnimation* Shooter::AimingAnimation() const {
    return currentSkinLink->aimingAnimation;
}

SkinSkeletonType Shooter::GetSkinSkeletonType() const {
    return currentSkinLink->skinSkeletonType;
}

SkeletonRenderSeparator* Shooter::GetSkeletonRenderSeparator() const {
    return currentSkinLink->skeletonRenderSeparator;
}

Transform* Shooter::ProjectileSpawnTransform() const {
    return AimingAnimation()->ProjectileSpawnTransform();
}

Transform* Shooter::ProjectileEffectSpawnTransform() const {
    return AimingAnimation()->ProjectileEffectSpawnTransform();
}

CustomBoneFollower* Shooter::ProjectileEffectBoneFollower() const {
    return AimingAnimation()->ProjectileEffectBoneFollower();
}

Transform* Shooter::ForcemeterFxRoot() const {
    return currentSkinLink->forcemeterFxRoot;
}

Transform* Shooter::ForcemeterHammerFxRoot() const {
    return currentSkinLink->forcemeterHammerFxRoot;
}

// The colliders, limb parts and notifier passed here belong to the worn body, which is why a swap
// has to drop the components.
LevelTarget::Components Shooter::CreateComponents() {
    Components list{Make<LevelTargetImmortalityComponent>(),
                    Make<RagdollEffectsComponent>(),
                    Make<HittedLevelTargetComponent>(),
                    Make<RagdollLevelTargetComponent>(),
                    Make<LimbPartsImpulsLevelTargetComponent>(limbsParts),
                    Make<EnemySounds>()};
    // Read when the list is built, so a later change of the setting counts only for the next list.
    if (PlayerData::IsUaKillingShootersEnabled()) {
        list.push_back(Make<StandLevelTargetComponent>(standColliders));
        list.push_back(Make<LevelTargetPhysicalObjectRagdollComponent>(projectileLeftCollisionNotifier));
        list.push_back(Make<LimbsVisualDamageLevelTargetComponent>());
    }
    return list;
}

void Shooter::InitializeComponents() {
    LevelTarget::InitializeComponents();
    // These are made once and survive skin swaps, unlike the target's components; only their
    // Initialize runs each time.
    if (shootersComponents.empty()) {
        shootersComponents = {Make<ShotVfx>(), Make<ReloadVfxComponent>(),
                              Make<ShooterAnimation>(greetingSound, greetingSoundDelay)};
        std::ranges::move(ShooterComponentsFromAbove::MakeAll(), std::back_inserter(shootersComponents));
        shootersComponents.insert(
            shootersComponents.end(),
            {Make<ShooterSkinComponent>(), Make<ShooterFxsComponent>(), Make<ShooterIdleFxsComponent>(),
             Make<ShooterImmortalityConstComponent>(), Make<ShooterTapZoneDisableComponent>(shooterTapZone)});
    }
    for (const auto& component : shootersComponents) component->Initialize(this);
}

void Shooter::EnableComponents() {
    LevelTarget::EnableComponents();
    for (const auto& component : shootersComponents) component->StartGame();
}

void Shooter::DisableComponents() {
    LevelTarget::DisableComponents();
    for (const auto& component : shootersComponents) component->Deinitialize();
}

void Shooter::FinishReturnToInitialState() {
    // The reset has turned it back the way it was placed, in the middle of an aim that is to go on.
    if (!isSceneMode && aimingDrawer) {
        // A path long enough to shoot along decides the pose. A shorter one counts only while the
        // finger is drawing; otherwise the figure stays as the reset left it.
        if (aimingDrawer->IsEnoughtTrajectoryDrawed()) {
            AimAlong(aimingDrawer->StartDirection());
        } else if (input && input->IsDrawActive()) {
            AimAlong(aimingDrawer->CurrentDirection());
        }
    }
    LevelTarget::FinishReturnToInitialState();
}

void Shooter::RefreshVisualColor() {
    // Without colour data the body keeps the look that its skin gives it.
    if (ShouldLoadColorData()) LevelTarget::RefreshVisualColor();
}

void Shooter::RefreshSkinLink(ShooterSkinType skinType) {
    if (skinType == ShooterSkinType::None)
        skinType = GameServices::Instance()->PlayerStatisticService()->PlayerData()->CurrentSkin();
    const ShooterSkinsSettings& skins = *IngameData::Settings().shooterSkinsSettings;
    const SkinSkeletonType skeletonType = skins.FindSkinSkeletonType(skinType);
    const Ref<ShooterSkinLink> original = skins.GetSkinLink(skeletonType);
    // Skins with the same skeleton type share a body, so a change between two of them ends here,
    // as does a type without a link.
    if (!original || (currentSkinLink && currentSkinLink->skinSkeletonType == skeletonType)) return;

    // The target's components hold on to the limbs of the body that is replaced.
    const bool isInPlay = aimingDrawer != nullptr;
    if (isInPlay) LevelTarget::DisableComponents();
    // Dropped outside play too, so that none keeps parts of the body that is about to be
    // destroyed.
    DropComponents();
    WearSkinLink(original);
    if (isInPlay) {
        // The qualified calls reach only the target's components. The virtual ones would also
        // initialize and start shootersComponents, which were not deinitialized above.
        LevelTarget::InitializeComponents();
        LevelTarget::EnableComponents();
    }
}

void Shooter::WearSkinLink(ShooterSkinLink* original) {
    if (currentSkinLink) {
        // Has to happen while the old link is still current, because the animation is reached
        // through it.
        DetachAimingAnimation();
        Destroy(currentSkinLink->sceneObject);
    }
    currentSkinLink = Instantiate(original, transform);
    // Contact handlers find the figure through the owner of the part they touch, so each part,
    // inactive or not, must name this object.
    for (CollidableObject* part : currentSkinLink->GetComponentsInChildren<CollidableObject>(Inactive::Include))
        part->SetOwner(sceneObject);
    standColliders = currentSkinLink->standColliders;
    projectileLeftCollisionNotifier = currentSkinLink->standNotifier;
    limbsParts = currentSkinLink->limbsParts;
    limbs = currentSkinLink->limbs;
    AttachAimingAnimation();
}

void Shooter::AttachAimingAnimation() {
    ShooterAimingAnimation& aiming = *AimingAnimation();
    // Fetched anew for each body, since the point comes from that body's animation and depends on
    // the weapon type. A level context must exist by now.
    aimStartTransform = aiming.GetAimStartPosition(Context()->weaponType);
    // Lets this method be repeated on one body without doubling the subscriptions.
    DetachAimingAnimation();
    aiming.SetupShooter(this);
    aiming.Initialize();
    aiming.OnShouldTryFlip.Add(this, &Shooter::SetLookingSide);
    aiming.OnRootsChanged.Add(this, &Shooter::AimingAnimation_OnRootsChanged);
}

void Shooter::DetachAimingAnimation() {
    ShooterAimingAnimation& aiming = *AimingAnimation();
    aiming.OnShouldTryFlip.RemoveAll(this);
    aiming.OnRootsChanged.RemoveAll(this);
    aiming.Deinitialize();
}

void Shooter::SetLookingSide(ShooterLookSide side) {
    // An equal side returns early, so OnLookSideChanged is raised only on a real turn.
    if (side == currentLookSide) return;
    currentLookSide = side;
    // Turning by 180 about the vertical axis also reverses transform->Right(), which
    // Input_OnStartDraw takes as straight ahead.
    transform->SetEulerAngles({0, side == ShooterLookSide::Left ? 180 : 0, 0});
    OnLookSideChanged.Raise();
}

void Shooter::AllowShoot() {
    // Stage changes, reloads and level states all call this; the flag makes sure that the handlers
    // are added once.
    if (allowShoot || isSceneMode || !input) return;
    allowShoot = true;
    input->OnResetDraw.Add(this, &Shooter::Input_OnResetDraw);
    input->OnStartDraw.Add(this, &Shooter::Input_OnStartDraw);
    input->OnDraw.Add(this, &Shooter::Input_OnDraw);
    input->OnDrawFinish.Add(this, &Shooter::Input_OnDrawFinish);
    shotModule->OnShotReady.Add(this, &Shooter::Shot);
}

void Shooter::ForbidShoot() {
    // The flag is tested and cleared in one step. It is true only if AllowShoot subscribed to the
    // input, so input must not be replaced or cleared while shooting is allowed.
    if (!std::exchange(allowShoot, false)) return;
    input->OnResetDraw.RemoveAll(this);
    input->OnStartDraw.RemoveAll(this);
    input->OnDraw.RemoveAll(this);
    input->OnDrawFinish.RemoveAll(this);
    shotModule->OnShotReady.RemoveAll(this);
}

void Shooter::Shot() {
    if (!weapon->CanShoot()) return;
    const bool hasAim = aimingDrawer->IsEnoughtTrajectoryDrawed();
    const Vector2 direction = hasAim ? aimingDrawer->StartDirection() : aimingDrawer->CurrentDirection();
    // Before the shot, which may start at the muzzle: the arm trails the finger by one point.
    AimingAnimation()->Aim(direction);
    AimingAnimation()->SetShotAnimation();
    // Without a long enough path the arm plays its shot but the weapon does not fire.
    if (hasAim) weapon->Shot(aimingDrawer->CurrentAim(), aimingDrawer->CurrentProjectileTrajectory());
}

void Shooter::FadePath(float seconds) {
    // The duration is set first, so that the clear that follows already uses it.
    aimingDrawer->SetClearDuration(seconds);
    aimingDrawer->ClearDraw(false);
}

void Shooter::AimAlong(Vector2 direction) {
    AimingAnimation()->SetAnimation();
    AimingAnimation()->Aim(direction);
}

Event<Vector2>& Shooter::WeaponOnShot() const {
    return weapon->OnShot;
}

// Read from the transform at each call, so the start moves along with the body.
Vector2 Shooter::AimStart() const {
    return aimStartTransform->Position();
}

Vector2 Shooter::ToWorld(Vector2 screenPosition) const {
    return gameCamera->ScreenToWorldPoint(screenPosition);
}

void Shooter::Input_OnStartDraw(Vector2 position) {
    // Until the finger leaves the start zone it aims where it last shot, or else straight ahead.
    const Vector2 direction =
        aimingDrawer->IsEnoughtTrajectoryDrawed() ? aimingDrawer->StartDirection() : Vector2(transform->Right());
    AimAlong(direction);
    aimingDrawer->StartDrawing(ToWorld(position));
    // Stored because Input_OnDraw reads it back for the arm as long as the finger has not left the
    // zone.
    aimingDrawer->SetCurrentDirection(direction);
    OnStartAiming.Raise();
}

void Shooter::Input_OnDraw(Vector2 position, bool hasLeftZone) {
    // Uses the direction from before this point is drawn. If the finger moves from 30 to 40
    // degrees, this call still aims at 30, while listeners of OnAiming below already get the new
    // direction.
    AimingAnimation()->Aim(aimingDrawer->CurrentDirection());
    if (hasLeftZone) aimingDrawer->DrawShotDirection(AimStart(), ToWorld(position));
    OnAiming.Raise(AimStart(), aimingDrawer->CurrentDirection());
}

void Shooter::Input_OnDrawFinish(bool result, Vector2 position) {
    // A finished draw adds its last point and keeps the path for the shot; a failed one wipes it.
    if (result) {
        aimingDrawer->EndDrawShotDirection(AimStart(), ToWorld(position));
    } else {
        aimingDrawer->ClearDraw(true);
    }
}

void Shooter::Input_OnResetDraw() {
    aimingDrawer->ClearDraw(true);
}

void Shooter::AimingAnimation_OnRootsChanged() {
    // The first body is attached in PreSetData, before Initialize has made a weapon.
    if (weapon) weapon->SetupWeaponTransform(AimingAnimation()->WeaponRoot());
}

void Shooter::Level_OnLevelStateChanged(LevelState state) {
    // Outside a game there is no aim to allow or forbid.
    if (!aimingDrawer) return;
    isDisabledAiming = !IsControllable(state);
    if (isDisabledAiming) {
        ForbidShoot();
        // After the last target the path gets the same kind of clear as in FadePath; the other
        // blocking states, such as OutOfAmmo, use that of a failed draw.
        aimingDrawer->ClearDraw(state != LevelState::AllTargetsHitted);
    } else {
        AllowShoot();
    }
}

void Shooter::WeaponReload_OnBegin() {
    if (isDisabledAiming) return;
    aimingDrawer->SetReloadVisualEnabled(true);
    // Aiming goes on during the reload, so the handlers are added here if something has removed
    // them.
    AllowShoot();
}

void Shooter::WeaponReload_OnEnd() {
    // When aiming is disabled the reload visual is left as it was.
    if (!isDisabledAiming) aimingDrawer->SetReloadVisualEnabled(false);
}

void Shooter::Bonus_OnUnstopObjects() {
    FadePath(IngameData::Settings().bonusLevelSettings->lineClearDuration);
}

void Shooter::Pets_OnInvokePetForLevel() {
    FadePath(IngameData::Settings().trajectoryDrawSettings->petsTrajectoryClearDuration);
    ForbidShoot();
    // Removing the handlers is not enough: a reload that begins meanwhile would add them again
    // through AllowShoot.
    if (input) input->ForbidInput();
}

void Shooter::Pets_OnRecallPetForLevel() {
    // Opens only the input. Handlers removed by the pet's call come back with the next AllowShoot,
    // for example at a reload or a change of level state.
    if (input) input->AllowInput();
}

}  // namespace Inkvale
