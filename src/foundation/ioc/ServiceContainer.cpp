#include "foundation/ioc/ServiceContainer.h"

#include "foundation/ioc/resolution/ServiceProviderEngine.h"

namespace Inkvale {

ServiceContainer::ServiceContainer(ServiceContainerOptions options) {
    if (options.mode != ServiceContainerMode::RuntimeMultiThread) throw std::invalid_argument("Mode");
    engine = Make<ServiceProviderEngine>(options);
}

}  // namespace Inkvale
