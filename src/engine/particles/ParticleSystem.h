#pragma once

#include <optional>
#include <span>

#include "engine/particles/ParticleCloud.h"
#include "engine/render/Renderer.h"

namespace Inkvale {

class Canvas;
class ParticleAttractor;

/// Emits and draws particles, and is its own renderer. It plays when enabled, but emits nothing before its next update,
/// so it can be activated first and placed afterwards. Disabling stops and clears it.
///
/// Under a canvas it runs on real time, takes the canvas's camera and sorting layer, and fades with the canvas groups.
/// There it is drawn in its place among the graphics, and masked like them, unless its `sortingOrder` is above the
/// canvas's: then it is drawn at that order.
class ParticleSystem final : public Renderer {
public:
    ParticleSystem();
    void Fields(FieldVisitor& visit) override;
    void Draw(MeshBatch& batch) override;
    bool IsSeenBy(const Camera& camera) const override;

    /// Starts emitting anew, or goes on after `Pause`; while it is emitting, nothing changes. `withChildren` does the
    /// same for the systems below it.
    void Play(bool withChildren = true);
    /// Ends the emission; the particles live on.
    void Stop(bool withChildren = true);
    void Pause(bool withChildren = true);
    /// Removes the live particles.
    void Clear(bool withChildren = true);
    /// Runs it ahead by that long, from its start unless told otherwise, and leaves it paused.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    /// Emitting or waiting to, or with particles still in flight; not while paused.
    bool IsPlaying() const { return !isPaused && IsAlive(false); }
    bool IsPaused() const { return isPaused; }
    bool IsStopped() const { return !IsAlive(false); }
    /// Also true while it is looping, delayed or paused with no particle.
    bool IsAlive(bool withChildren = true) const;

    /// These three are in the object's local units (times `canvasScale` under a canvas), whatever `settings.scale` is.
    void SetShapeRadius(float radius) { settings.radius = radius / settings.scale; }
    void SetShapePosition(Vector2 position) { settings.offset = position / settings.scale; }
    Vector2 ShapePosition() const { return settings.offset * settings.scale; }

    /// The live ones, oldest first. They may be changed; the span is good until the next update.
    std::span<Particle> Particles() { return cloud.particles; }

    ParticleSettings settings;
    Ref<ParticleAttractor> attractor;

private:
    friend class ParticleGraphic;
    friend class ParticleSystemList;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    template <class Action>
    void ForEachSystem(bool withChildren, Action action);
    void BeginEmission();
    void Tick();
    void RunAhead(float seconds);
    void Advance(float seconds);
    void EmitOverTime(const Matrix4& placement, float seconds);
    void EmitAlongTheWay(Matrix4 placement, float seconds);
    void FindCanvas();
    bool IsDrawnByCanvas() const;
    void DrawParticles(MeshBatch& batch, float alpha) const;

    ParticleCloud cloud;
    Ref<Canvas> canvas;
    /// Its sorting layer from before it came under a canvas.
    std::optional<SortingLayer> ownLayer;
    std::optional<Vector3> lastPosition;
    /// Since the emission began, with the delay.
    double time = 0;
    int roundsBegun = 0;
    float owedByTime = 0;
    float owedByDistance = 0;
    bool isEmitting = false;
    bool isPaused = false;
    bool isCanvasKnown = false;
    bool needsPrewarm = false;
};

}  // namespace Inkvale
