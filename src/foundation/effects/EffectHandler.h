#pragma once

#include "engine/base/Event.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/Component.h"
#include "foundation/pools/IPoolCallback.h"

namespace Inkvale {

class ParticleSystem;
class Renderer;
class TrailRenderer;

/// The root of an effect: plays, stops, tints and sorts its particle systems and trails as one. Whatever a holder
/// changes is undone when the effect goes back to its pool. To keep one across frames, use a `HeldEffect`.
class EffectHandler final : public Component, public IPoolCallback {
public:
    struct RendererInfo {
        Ref<Renderer> renderer;
        int initialSortingOrder = 0;
        SortingLayer initialSortingLayer;
    };

    void Fields(FieldVisitor& visit) override;

    void Play(bool isPlayWithChildrens = true, bool withClear = true);
    /// Ends the emission; the particles live on.
    void Stop();
    void Pause();
    void Clear();
    /// Runs it ahead and leaves it paused.
    void Simulate(float time, bool isWithChildrens = true, bool isNeedRestart = true);
    void SetLoop(bool loop);
    void AddFxsDelay(float seconds);

    /// Trails do not count for these.
    bool IsPaused();
    bool IsPlaying();
    bool IsStopped();
    bool IsAlive();

    /// That of the first particle system; clear without one.
    Color GetColor();
    void SetColor(Color color);

    void SetSortingOrder(int value);
    void AddSortingOrder(int signedValue);
    void RemoveSortingOrder(int signedValue) { AddSortingOrder(-signedValue); }
    void ChangeSortingLayer(std::string_view layerName);

    /// Unless the lists are authored, they hold all that is at and below its object.
    const std::vector<Ref<ParticleSystem>>& ParticleSystems();
    const std::vector<Ref<TrailRenderer>>& TrailsRenderers();
    const std::vector<RendererInfo>& ParticlesRenderers();
    void FillAllFields();

    template <class Visitor>
    void VisitAllParticleSystems(Visitor visitor) {
        Visit(ParticleSystems(), visitor);
    }
    template <class Visitor>
    void VisitAllTrailsRenderers(Visitor visitor) {
        Visit(TrailsRenderers(), visitor);
    }

    bool InPool() const override { return inPool; }
    void OnPop() override;
    void OnPush() override;
    /// How often it has gone back to its pool, which tells one holder's turn from the next.
    unsigned PushCount() const { return pushCount; }
    Vector3 InitialScale() const { return initialScale; }

    Event<EffectHandler*> OnPushed;
    /// A note for its holder; the effect system does not read it.
    bool shouldReturnToPoolOnFinish = false;

    /// Takes back an effect that was handed out, once the object that held it is destroyed. The pools set it; while
    /// it is unset, such an effect dies with that object.
    static inline void (*returnHandedOut)(EffectHandler& effect) = nullptr;

private:
    template <class T, class Visitor>
    static void Visit(const std::vector<Ref<T>>& list, Visitor& visitor) {
        for (std::size_t i = 0, count = list.size(); i < count; ++i) {
            if (T* element = list[i]) visitor(element);
        }
    }

    void Awake() override { CaptureOnce(); }
    void OnParentDestroyed() override;
    /// Also for an effect that is authored inside a screen and used before it was ever active.
    void CaptureOnce();
    void Capture();
    void Restore();
    void SetTrailsActive(bool isActive);

    std::vector<Ref<ParticleSystem>> particleSystems;
    std::vector<Ref<TrailRenderer>> trailsRenderers;
    std::vector<RendererInfo> particlesRenderers;
    /// One for each of `particleSystems`.
    std::vector<ParticleSettings> initialSettings;
    Vector3 initialScale{1.0f};
    unsigned pushCount = 0;
    bool isCaptured = false;
    bool inPool = false;
    bool isHandedOut = false;
};

}  // namespace Inkvale
