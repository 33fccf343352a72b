#include "foundation/services/Services.h"

#include "foundation/ioc/ServiceContainer.h"

namespace Inkvale {
namespace {

struct Registry {
    ~Registry() { container.Dispose(); }

    ServiceContainer container;
};

}  // namespace

IServiceContainer& Services::Container() {
    return ClassWide<Registry>().container;
}

}  // namespace Inkvale
