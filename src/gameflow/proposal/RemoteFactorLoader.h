#pragma once

#include "core/abtest/AbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "engine/base/Ref.h"

namespace Inkvale {

/// One of several sources that may have a value.
template <class T>
class IAnyLoader {
public:
    virtual ~IAnyLoader() = default;
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual T LoadedObject() const = 0;
};

/// Takes the outfit bar's step from the A/B data.
class RemoteFactorLoader final : public IAnyLoader<float> {
public:
    explicit RemoteFactorLoader(IAbTestService* abTestService) : abTestService(abTestService) {}

    void Load() override { factor = abTestService->CommonData().reachSkinFactor; }
    bool IsLoaded() const override { return factor.has_value(); }
    float LoadedObject() const override { return factor.value_or(0.0f); }

private:
    Ref<IAbTestService> abTestService;
    std::optional<float> factor;
};

}  // namespace Inkvale
