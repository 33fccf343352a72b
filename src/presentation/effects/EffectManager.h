#pragma once

#include "core/lifecycle/IInitializable.h"
#include "core/pool/CommonPoolHelper.h"
#include "foundation/effects/EffectHandler.h"
#include "presentation/effects/EffectAliveHandler.h"

namespace Inkvale {

/// Whether the pose given for a new effect is ignored, is in its parent's space, or is in the world.
INKVALE_ENUM(TransformMode, None = 0, Local = 1, World = 2);
/// What else, besides the death of its particles, takes an effect away.
INKVALE_ENUM(MonitorEffectType, None = 0, LevelUnload = 1);

/// Turns the name of an effect (see `EffectKeys`) into a pooled, placed copy, and takes it back some seconds after its
/// particles have died. An empty or unknown name gives null.
class EffectManager final : public SingletonBehaviour<EffectManager>, public IInitializable, public IUpdatable {
public:
    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;
    void Initialize() override;
    void CustomUpdate(float deltaTime) override { aliveHandler.CustomUpdate(deltaTime); }

    /// For an effect that the caller holds and stops. `isLooped` counts only with `shouldOverrideLoops`.
    Ref<EffectHandler> CreateSystem(std::string_view effectName, bool isLooped = false, Vector3 position = {},
                                    Quaternion rotation = {}, Transform* parent = nullptr,
                                    TransformMode transformMode = TransformMode::World,
                                    bool shouldOverrideLoops = false,
                                    MonitorEffectType monitorEffectType = MonitorEffectType::None);
    Ref<EffectHandler> PlaySystemOnce(std::string_view name, Vector3 position = {}, Quaternion rotation = {},
                                      Transform* parent = nullptr, TransformMode transformMode = TransformMode::World,
                                      MonitorEffectType monitorEffectType = MonitorEffectType::None);
    /// Drawn on that layer, from `order` upwards.
    void PlaySystemOnce(std::string_view name, Vector3 position, Quaternion rotation, SortingLayer sortingLayer,
                        int order, Transform* parent = nullptr, TransformMode transformMode = TransformMode::World);
    /// Null, and one that is in its pool already, are harmless.
    void ReturnHandlerToPool(EffectHandler* handler);

    /// These take the handler of an effect, or a bare particle system with those below it. `SortSystem` numbers the
    /// systems from `order` upwards and keeps their sequence.
    void SortSystem(Component* effect, int order);
    void SortSystem(Component* effect, SortingLayer sortingLayer, int order);
    void SetLayer(Component* effect, SortingLayer sortingLayer);
    void SetLoop(ParticleSystem* system, bool loop);

private:
    static constexpr float AliveCheckDelay = 5.0f;

    void FillParticlesDictionary();
    void Place(EffectHandler& effect, Vector3 position, Quaternion rotation, Transform* parent, TransformMode mode);
    void FillSortingList(Component* effect);

    std::vector<AssetLink> systemHandlersAssetsLink;
    /// Every template directly in this folder is an effect too.
    std::string effectsFolder;
    CommonPoolHelper<std::string, EffectHandler>::AssetTable cachedSystemAssetsLink;
    CommonPoolHelper<std::string, EffectHandler> poolHelper{cachedSystemAssetsLink};
    EffectAliveHandler aliveHandler{AliveCheckDelay};
    std::map<MonitorEffectType, std::shared_ptr<IEffectBindable>> monitors;
    std::vector<ParticleSystem*> sortingList;
};

}  // namespace Inkvale
