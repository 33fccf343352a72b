#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "presentation/effects/HeldEffect.h"

namespace Inkvale {

class Transform;

/// Stretches a pooled effect along a ray. It holds the effect from `Initialize` to `Deinitialize`.
class LineFx final : public Object {
public:
    struct Settings {
        void Fields(FieldVisitor& visit);

        std::string effectKey;
        /// For each unit of the ray: the x scale of the systems of the first list, and the emitter radius of those of
        /// the second.
        float fxScalePerUnit = 0.02f;
        float fxShapeScalePerUnit = 0.0002458988f;
        std::vector<int> effectIndexesToScale;
        std::vector<int> effectIndexesToScaleShape;
    };

    void Initialize(std::string_view effectKey, Transform* parent) { Initialize(effectKey, {}, {}, parent); }
    void Initialize(std::string_view effectKey, std::vector<int> effectIndexesToScale,
                    std::vector<int> effectIndexesToScaleShape, Transform* parent);
    void Initialize(const Settings& value, Transform* parent);
    void Deinitialize();

    void SetFxScalePerUnit(float value) { settings.fxScalePerUnit = value; }
    /// Null without an effect.
    Transform* EffectHandlerTransform() const;

    void Play();
    void StopDrawing();
    void RecalculateDistance(float rayDistance);

private:
    Settings settings;
    HeldEffect effectHandler;
};

}  // namespace Inkvale
