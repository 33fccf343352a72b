/*
 * Keeps a table from effect names to templates, pops copies from a pool built on that table, and
 * places them under a parent. Initialize fills the table and the monitors, so it belongs before
 * the first CreateSystem. A copy is bound to the alive handler, which CustomUpdate drives, unless
 * it was forced to loop, and to a level monitor if one was asked for. The sorting and layer calls
 * share one scratch list, refilled on each use.
 */
#include "presentation/effects/EffectManager.h"

#include "core/keys/EffectKeys.h"
#include "engine/base/Fields.h"
#include "engine/base/Journal.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "presentation/effects/LevelUnloadEffectMonitorHelper.h"

namespace Inkvale {

void EffectManager::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("systemHandlersAssetsLink", systemHandlersAssetsLink);
    visit("effectsFolder", effectsFolder);
}

// Rebuilds the table itself, so the check does not depend on Initialize. The first bad key ends
// it.
void EffectManager::CheckContent() {
    FillParticlesDictionary();
    for (const std::string_view key : EffectKeys::All()) {
        const auto found = cachedSystemAssetsLink.find(key);
        if (found == cachedSystemAssetsLink.end() || !found->second.GetAsset<EffectHandler>()) {
            throw ContentError(fmt::format("the effect key \"{}\" has no template with an EffectHandler", key));
        }
    }
}

void EffectManager::Initialize() {
    FillParticlesDictionary();
    // A type without an entry here, such as None, gets no monitor in CreateSystem.
    monitors[MonitorEffectType::LevelUnload] = Make<LevelUnloadEffectMonitorHelper>();
}

Ref<EffectHandler> EffectManager::CreateSystem(std::string_view effectName, bool isLooped, Vector3 position,
                                               Quaternion rotation, Transform* parent, TransformMode transformMode,
                                               bool shouldOverrideLoops, MonitorEffectType monitorEffectType) {
    if (effectName.empty()) return nullptr;

    const Ref<EffectHandler> effect = poolHelper.PopObject(effectName);
    if (!effect) {
        CustomDebug::LogFormat("No EffectHandler on effect with name {0}", effectName);
        return nullptr;
    }
    // Comes after the null check, so a name that gave no effect is not recorded.
    Journal::Record(JournalKind::Effect, effectName);

    // Without the override the copy keeps its own loop settings, whatever isLooped says.
    if (shouldOverrideLoops) effect->SetLoop(isLooped);
    Place(*effect, position, rotation, parent ? parent : transform, transformMode);

    // An effect forced to loop is left out, so its holder or a monitor has to return it. One that
    // loops by its own settings is still bound.
    if (!(shouldOverrideLoops && isLooped)) aliveHandler.BindComponent(effect);
    if (const auto monitor = monitors.find(monitorEffectType); monitor != monitors.end()) {
        monitor->second->BindComponent(effect);
    }
    return effect;
}

Ref<EffectHandler> EffectManager::PlaySystemOnce(std::string_view name, Vector3 position, Quaternion rotation,
                                                 Transform* parent, TransformMode transformMode,
                                                 MonitorEffectType monitorEffectType) {
    const Ref<EffectHandler> effect =
        CreateSystem(name, false, position, rotation, parent, transformMode, false, monitorEffectType);
    if (effect) {
        // Runs after Place, so it wins over the initial scale set there under a canvas.
        effect->transform->SetLocalScale(1.0f);
        effect->Play();
    }
    return effect;
}

void EffectManager::PlaySystemOnce(std::string_view name, Vector3 position, Quaternion rotation,
                                   SortingLayer sortingLayer, int order, Transform* parent,
                                   TransformMode transformMode) {
    // A null result passes through: the sorting list stays empty and nothing is changed.
    SortSystem(PlaySystemOnce(name, position, rotation, parent, transformMode), sortingLayer, order);
}

void EffectManager::ReturnHandlerToPool(EffectHandler* handler) {
    // Pushing a copy twice could hand the same one to two holders.
    if (handler != nullptr && !handler->InPool()) poolHelper.PushObject(handler);
}

void EffectManager::SortSystem(Component* effect, int order) {
    FillSortingList(effect);
    // The sort is stable, so equal orders keep their sequence. Orders 5, 2, 2 with a start of 10
    // become 12, 10, 11.
    std::ranges::stable_sort(sortingList, {}, &ParticleSystem::sortingOrder);
    for (ParticleSystem* system : sortingList) system->sortingOrder = order++;
}

void EffectManager::SortSystem(Component* effect, SortingLayer sortingLayer, int order) {
    SortSystem(effect, order);
    SetLayer(effect, sortingLayer);
}

void EffectManager::SetLayer(Component* effect, SortingLayer sortingLayer) {
    // An invalid layer leaves the layers as they are, though SortSystem has by then renumbered the
    // orders.
    if (!sortingLayer.IsValid()) return;
    FillSortingList(effect);
    for (ParticleSystem* system : sortingList) system->sortingLayer = sortingLayer;
}

void EffectManager::SetLoop(ParticleSystem* system, bool loop) {
    for (ParticleSystem* each : system->GetComponentsInChildren<ParticleSystem>()) each->settings.loops = loop;
}

void EffectManager::FillParticlesDictionary() {
    cachedSystemAssetsLink.clear();
    for (const auto& links : {systemHandlersAssetsLink, AssetLink::InFolder(effectsFolder)}) {
        for (const AssetLink& link : links) {
            if (link.IsAssetExists()) {
                // The first link of a name is kept, so one listed by hand beats a template of the
                // same name in the folder.
                cachedSystemAssetsLink.try_emplace(link.Name(), link);
            } else {
                // A broken link is logged and skipped, and the others still load.
                CustomDebug::LogWarning("Check particles system " + link.AssetGUID());
            }
        }
    }
}

void EffectManager::Place(EffectHandler& effect, Vector3 position, Quaternion rotation, Transform* parent,
                          TransformMode mode) {
    Transform& placed = *effect.transform;
    placed.SetParent(parent);
    // Under a canvas, particles are measured in its units, so the effect must not undo the canvas's scale.
    if (Canvas::Of(*parent) != nullptr) placed.SetLocalScale(effect.InitialScale());

    // The pose comes after the parent, since a local pose is measured in the new parent's space.
    // With None neither branch runs and the given pose is unused.
    if (mode == TransformMode::World) {
        placed.SetPosition(position);
        placed.SetRotation(rotation);
    } else if (mode == TransformMode::Local) {
        placed.SetLocalPosition(position);
        placed.SetLocalRotation(rotation);
    }
}

void EffectManager::FillSortingList(Component* effect) {
    sortingList.clear();
    const auto add = [this](ParticleSystem* system) {
        // Disabled systems are skipped, so they keep their order and layer.
        if (system->IsEnabled()) sortingList.push_back(system);
    };
    // A handler visits its own systems, while another component is searched through its children.
    // Null leaves the list empty.
    if (auto* handler = dynamic_cast<EffectHandler*>(effect)) {
        handler->VisitAllParticleSystems(add);
    } else if (effect != nullptr) {
        std::ranges::for_each(effect->GetComponentsInChildren<ParticleSystem>(), add);
    }
}

}  // namespace Inkvale
