#include "foundation/services/InitializationQueueConfiguration.h"

#include "engine/base/Fields.h"
#include "foundation/services/ServiceClass.h"

namespace Inkvale {

void InitializationQueueConfiguration::ServiceBinding::Fields(FieldVisitor& visit) {
    visit("serviceClass", serviceClass);
    visit("serviceTemplate", serviceTemplate);
    visit("serviceAsset", serviceAsset);
}

void InitializationQueueConfiguration::Fields(FieldVisitor& visit) {
    visit("serviceBindings", serviceBindings);
    visit("serviceTimeout", serviceTimeout);
}

void InitializationQueueConfiguration::CheckContent() {
    for (const ServiceBinding& binding : serviceBindings) {
        if (!ServiceClass::Find(binding.serviceClass))
            throw ContentError(fmt::format("unknown service \"{}\"", binding.serviceClass));
    }
}

InitializationQueueConfiguration::ServiceBinding* InitializationQueueConfiguration::GetBinding(
    std::string_view serviceClass) {
    const auto found = std::ranges::find(serviceBindings, serviceClass, &ServiceBinding::serviceClass);
    return found == serviceBindings.end() ? nullptr : &*found;
}

void InitializationQueueConfiguration::AddBinding(std::string_view serviceClass, SceneObject* serviceTemplate,
                                                  Asset* serviceAsset) {
    if (serviceClass.empty()) return;
    ServiceBinding* existing = GetBinding(serviceClass);
    (existing ? *existing : serviceBindings.emplace_back()) = {std::string(serviceClass), serviceTemplate,
                                                               serviceAsset};
}

void InitializationQueueConfiguration::RemoveBinding(std::string_view serviceClass) {
    std::erase_if(serviceBindings, [&](const ServiceBinding& binding) { return binding.serviceClass == serviceClass; });
}

}  // namespace Inkvale
