#pragma once

#include "engine/scene/Behaviour.h"

namespace Inkvale {

/// Delivers the outcome of the privacy options form at the end of a frame, and then removes its object.
class SettingsCMPMainThreadCallbackDispatcher final : public Behaviour {
public:
    void SetCallback(Callback<bool> callback) { wasShownSuccessfullyCallback = std::move(callback); }
    void Signal(bool wasShown) { callbackResult = wasShown; }

private:
    void LateUpdate() override {
        if (!callbackResult) return;
        Destroy(sceneObject);
        wasShownSuccessfullyCallback(*callbackResult);
    }

    std::optional<bool> callbackResult;
    Callback<bool> wasShownSuccessfullyCallback;
};

}  // namespace Inkvale
