/*
 * Offers one number from the A/B service's common data through the loader interface; Load finishes
 * before it returns.
 */
#pragma once

#include "core/abtest/AbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "engine/base/Ref.h"
#include "levels/order/IAnyLoader.h"

namespace Inkvale {

/// Takes the outfit bar's step from the A/B data.
class RemoteFactorLoader final : public IAnyLoader<float> {
public:
    explicit RemoteFactorLoader(IAbTestService* abTestService) : abTestService(abTestService) {}

    bool IsLoaded() const override { return isLoaded; }
    /// 0 until loaded.
    const float& LoadedObject() const override { return factor; }
    void Load() override {
        // Copies the number, so a later change in the A/B data shows after another Load and not
        // before.
        factor = abTestService->CommonData().reachSkinFactor;
        isLoaded = true;
    }

private:
    Ref<IAbTestService> abTestService;
    float factor = 0.0f;
    bool isLoaded = false;
};

}  // namespace Inkvale
