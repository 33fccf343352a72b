#pragma once

#include <vector>

#include "foundation/singletons/AssetSingleton.h"

namespace Inkvale {

class SceneObject;

/// Lists the framework services that the game starts. Each class's own order decides the sequence.
class InitializationQueueConfiguration final : public AssetSingleton<InitializationQueueConfiguration> {
public:
    struct ServiceBinding {
        void Fields(FieldVisitor& visit);

        /// As given to ServiceClass::Register.
        std::string serviceClass;
        Ref<SceneObject> serviceTemplate;
        Ref<Asset> serviceAsset;
    };

    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;

    ServiceBinding* GetBinding(std::string_view serviceClass);
    /// Replaces the binding of that class, if there is one.
    void AddBinding(std::string_view serviceClass, SceneObject* serviceTemplate = nullptr,
                    Asset* serviceAsset = nullptr);
    void RemoveBinding(std::string_view serviceClass);

    std::vector<ServiceBinding> serviceBindings;
    /// Unscaled seconds after which a service that has not reported counts as failed.
    float serviceTimeout = 10;
};

}  // namespace Inkvale
