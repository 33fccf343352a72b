#include "foundation/services/ServiceClass.h"

#include <map>

namespace Inkvale {
namespace {

/// Outlives a reset of the class-wide state: it describes the program, not a run.
std::map<std::string, ServiceClass, std::less<>>& Registered() {
    static std::map<std::string, ServiceClass, std::less<>> classes;
    return classes;
}

}  // namespace

void ServiceClass::Register(std::string name, ServiceClass serviceClass) {
    Registered().insert_or_assign(std::move(name), std::move(serviceClass));
}

const ServiceClass* ServiceClass::Find(std::string_view name) {
    const auto found = Registered().find(name);
    return found == Registered().end() ? nullptr : &found->second;
}

}  // namespace Inkvale
