#pragma once

#include "engine/base/Fields.h"
#include "engine/scene/Template.h"
#include "foundation/ioc/IServiceContainer.h"

namespace Inkvale {

/// Builds the registration of a service that is a scene object, a component or an asset. Unless told otherwise, the
/// service is a copy of the referenced object or of the one at the path.
template <class T>
class EngineFluentDescriptor final : public FluentDescriptorBase<EngineFluentDescriptor<T>> {
public:
    explicit EngineFluentDescriptor(IServiceContainer& container)
        : FluentDescriptorBase<EngineFluentDescriptor>(container) {
        this->descriptor.implementationType = ServiceType::Of<T>();
        this->descriptor.implementationFactory = [source = source](IServiceProvider&) {
            return source->CreateInstance();
        };
    }

    EngineFluentDescriptor& SetPathToResource(std::string path) {
        source->path = std::move(path);
        return *this;
    }

    EngineFluentDescriptor& SetReferenceToResource(T* reference) {
        source->reference = reference;
        return *this;
    }

    EngineFluentDescriptor& SetKeepReferenceToResource(bool keep) {
        source->shouldKeepReference = keep;
        return *this;
    }

    EngineFluentDescriptor& SetInstantiateOnDemand(bool instantiate) {
        source->shouldInstantiate = instantiate;
        return *this;
    }

    /// The service is the one given to SetImplementationInstance.
    EngineFluentDescriptor& SetUseInstance() {
        this->descriptor.implementationFactory = {};
        return *this;
    }

    const ServiceDescriptor& Build() const { return this->descriptor; }

private:
    struct Source {
        ServiceInstance CreateInstance() {
            T* const original = reference ? reference.Get() : Load();
            if (shouldKeepReference) reference = original;
            if (!shouldInstantiate) return original;
            if constexpr (std::is_base_of_v<Asset, T>) {
                const auto copy = Make<T>();
                CloneMap clones;
                CopyField(*copy, *original, clones);
                return copy;
            } else {
                return Instantiate(original);
            }
        }

        T* Load() const {
            if constexpr (std::is_base_of_v<Asset, T>) {
                return &Assets::Require<T>(path);
            } else {
                return &dynamic_cast<T&>(Assets::Require<Template>(path).RootAs(ReferenceTypeOf<T>()));
            }
        }

        std::string path;
        Ref<T> reference;
        bool shouldKeepReference = false;
        bool shouldInstantiate = true;
    };

    std::shared_ptr<Source> source = std::make_shared<Source>();
};

}  // namespace Inkvale
