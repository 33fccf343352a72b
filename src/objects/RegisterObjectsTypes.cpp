/*
 * Registers the level object types under text names, so that a type can be asked for by name. Each
 * entry pairs a class with a string that repeats its name, and each needs the full class from one
 * of the headers above. No entry uses the result of another. The list mixes objects, the
 * components that act on them and the settings they share, grouped by theme rather than strictly
 * by folder.
 */
#include "objects/RegisterObjectsTypes.h"

#include "engine/base/TypeRegistry.h"
#include "objects/bonus/BonusLevelAnimationComponent.h"
#include "objects/bonus/BonusLevelTrailComponent.h"
#include "objects/bonus/BonusLevelVisualComponent.h"
#include "objects/bonus/RewardCollectComponent.h"
#include "objects/bonus/RewardCollectVisualComponent.h"
#include "objects/damage/DestroyVfxComponent.h"
#include "objects/damage/FixedJointObjectComponent.h"
#include "objects/damage/MonolithImpulsDestroyComponent.h"
#include "objects/damage/PhysicalObjectImpulsDestroyComponent.h"
#include "objects/damage/RagdollTriggerComponent.h"
#include "objects/damage/WeaponAnimatedDestroy.h"
#include "objects/damage/WeaponDestroy.h"
#include "objects/decor/CommonVisualObjectsSettings.h"
#include "objects/decor/Marker.h"
#include "objects/decor/SellerLevelObject.h"
#include "objects/decor/VisualLevelObject.h"
#include "objects/dynamite/DynamiteExplosion.h"
#include "objects/dynamite/DynamiteSettings.h"
#include "objects/liquids/LiquidBackgroundIdleComponent.h"
#include "objects/liquids/LiquidLevelObject.h"
#include "objects/liquids/LiquidObjectsFullyCoveredComponent.h"
#include "objects/liquids/LiquidProjectileEffectComponent.h"
#include "objects/liquids/LiquidSettings.h"
#include "objects/liquids/LiquidShapeGraphicsComponent.h"
#include "objects/liquids/LiquidSlowdownComponent.h"
#include "objects/monolith/CommonMonolithSettings.h"
#include "objects/monolith/LevelObjectMonolith.h"
#include "objects/monolith/MonolithCollisionSoundComponent.h"
#include "objects/monolith/MonolithHitSound.h"
#include "objects/physical/CommonPhysicalObjectsSettings.h"
#include "objects/physical/LevelFieldComponent.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "objects/physical/PhysicalLevelObjectData.h"
#include "objects/physical/PullPhysicalObjectEffectComponent.h"
#include "objects/planks/DynamicPlank.h"
#include "objects/portals/PortalObject.h"
#include "objects/portals/PortalsSettings.h"
#include "objects/ropes/PhysicalObjectRopeConnectComponent.h"
#include "objects/ropes/Rope.h"
#include "objects/ropes/RopeSegment.h"
#include "objects/spikes/CollidersFitSpikesComponent.h"
#include "objects/spikes/CommonSpikesSettings.h"
#include "objects/spikes/ConnectedObjectComponent.h"
#include "objects/spikes/DamageSpikesComponent.h"
#include "objects/spikes/LevelTargetSlowSpikesComponent.h"
#include "objects/spikes/Spikes.h"
#include "objects/spikes/VisualDecalSpikesComponent.h"

namespace Inkvale {

// To add a type, include its header and add one line here. Each class and each name occurs once,
// and the compiler does not compare the two: a misspelt string would still build and register the
// class under the wrong name.
void RegisterObjectsTypes() {
    // Physical objects come with their data type and shared settings, which are registered in the
    // same way as the components.
    TypeRegistry::Add<PhysicalLevelObject>("PhysicalLevelObject");
    TypeRegistry::Add<PhysicalLevelObjectData>("PhysicalLevelObjectData");
    TypeRegistry::Add<CommonPhysicalObjectsSettings>("CommonPhysicalObjectsSettings");
    TypeRegistry::Add<LevelFieldComponent>("LevelFieldComponent");
    TypeRegistry::Add<PullPhysicalObjectEffectComponent>("PullPhysicalObjectEffectComponent");

    // The things that break, burst or hurt. The two dynamite types stand here although their
    // headers lie in a folder of their own.
    TypeRegistry::Add<PhysicalObjectImpulsDestroyComponent>("PhysicalObjectImpulsDestroyComponent");
    TypeRegistry::Add<MonolithImpulsDestroyComponent>("MonolithImpulsDestroyComponent");
    TypeRegistry::Add<WeaponDestroy>("WeaponDestroy");
    TypeRegistry::Add<DestroyVfxComponent>("DestroyVfxComponent");
    TypeRegistry::Add<FixedJointObjectComponent>("FixedJointObjectComponent");
    TypeRegistry::Add<RagdollTriggerComponent>("RagdollTriggerComponent");
    TypeRegistry::Add<DynamiteExplosion>("DynamiteExplosion");
    TypeRegistry::Add<DynamiteSettings>("DynamiteSettings");

    // The wall group. MonolithImpulsDestroyComponent is not among these, as it is registered with
    // the damage types above.
    TypeRegistry::Add<LevelObjectMonolith>("LevelObjectMonolith");
    TypeRegistry::Add<CommonMonolithSettings>("CommonMonolithSettings");
    TypeRegistry::Add<MonolithCollisionSoundComponent>("MonolithCollisionSoundComponent");
    TypeRegistry::Add<MonolithHitSound>("MonolithHitSound");

    // The liquid object, its settings and the components that handle slowing, covering, shape,
    // idle background and projectile effects each have their own entry, so registering
    // LiquidLevelObject alone would not make the others known.
    TypeRegistry::Add<LiquidLevelObject>("LiquidLevelObject");
    TypeRegistry::Add<LiquidSettings>("LiquidSettings");
    TypeRegistry::Add<LiquidSlowdownComponent>("LiquidSlowdownComponent");
    TypeRegistry::Add<LiquidObjectsFullyCoveredComponent>("LiquidObjectsFullyCoveredComponent");
    TypeRegistry::Add<LiquidShapeGraphicsComponent>("LiquidShapeGraphicsComponent");
    TypeRegistry::Add<LiquidBackgroundIdleComponent>("LiquidBackgroundIdleComponent");
    TypeRegistry::Add<LiquidProjectileEffectComponent>("LiquidProjectileEffectComponent");

    // Three small families share this block: ropes, planks and portals.
    // PhysicalObjectRopeConnectComponent is listed with the ropes, not with the physical objects
    // its name starts with.
    TypeRegistry::Add<Rope>("Rope");
    TypeRegistry::Add<RopeSegment>("RopeSegment");
    TypeRegistry::Add<PhysicalObjectRopeConnectComponent>("PhysicalObjectRopeConnectComponent");
    TypeRegistry::Add<DynamicPlank>("DynamicPlank");
    TypeRegistry::Add<PortalObject>("PortalObject");
    TypeRegistry::Add<PortalsSettings>("PortalsSettings");

    // ConnectedObjectComponent belongs to this group by its folder, although its name does not
    // mention spikes.
    TypeRegistry::Add<Spikes>("Spikes");
    TypeRegistry::Add<CommonSpikesSettings>("CommonSpikesSettings");
    TypeRegistry::Add<CollidersFitSpikesComponent>("CollidersFitSpikesComponent");
    TypeRegistry::Add<DamageSpikesComponent>("DamageSpikesComponent");
    TypeRegistry::Add<LevelTargetSlowSpikesComponent>("LevelTargetSlowSpikesComponent");
    TypeRegistry::Add<VisualDecalSpikesComponent>("VisualDecalSpikesComponent");
    TypeRegistry::Add<ConnectedObjectComponent>("ConnectedObjectComponent");

    // The bonus level types. BonusLevelBehaviourComponent has no entry in this function, while
    // WeaponAnimatedDestroy closes the block although its header is in the damage folder.
    TypeRegistry::Add<BonusLevelTrailComponent>("BonusLevelTrailComponent");
    TypeRegistry::Add<BonusLevelAnimationComponent>("BonusLevelAnimationComponent");
    TypeRegistry::Add<BonusLevelVisualComponent>("BonusLevelVisualComponent");
    TypeRegistry::Add<RewardCollectComponent>("RewardCollectComponent");
    TypeRegistry::Add<RewardCollectVisualComponent>("RewardCollectVisualComponent");
    TypeRegistry::Add<WeaponAnimatedDestroy>("WeaponAnimatedDestroy");

    // What remains is decor, again with its shared settings beside the objects.
    TypeRegistry::Add<Marker>("Marker");
    TypeRegistry::Add<VisualLevelObject>("VisualLevelObject");
    TypeRegistry::Add<CommonVisualObjectsSettings>("CommonVisualObjectsSettings");
    TypeRegistry::Add<SellerLevelObject>("SellerLevelObject");
}

}  // namespace Inkvale
