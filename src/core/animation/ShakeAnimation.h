#pragma once

#include "core/animation/CameraShakeSettings.h"
#include "engine/animation/tween/Tween.h"

namespace Inkvale {

class Transform;

/// A shake of an object's position that a settings file describes.
struct ShakeAnimation {
    void Fields(FieldVisitor& visit);

    Tween Play(Transform* shakeTransform, TweenKey shakeId, Callback<> callback = nullptr) const;
    /// Jumps to the end, with the callback.
    static void Stop(TweenKey shakeId);

    CameraShakeSettings::Shake settings;
};

}  // namespace Inkvale
