/*
 * Holds the configuration that makes the service usable: RunAsync stores it, and Config hands it
 * to the hub and factory getters.
 */
#include "framework/storage/StorageServiceBase.h"

#include <stdexcept>

#include "foundation/diagnostics/NotImplementedException.h"

namespace Inkvale::Framework {

// `/data` with Local gives `/data/Local`; Undefined has no folder and ends in the default case.
std::filesystem::path StorageServiceBase::GetScopeDefaultLocation(const std::filesystem::path& rootPath,
                                                                  StorageScope scope) {
    switch (scope) {
        case StorageScope::Roaming: return rootPath / "Roaming";
        case StorageScope::Local: return rootPath / "Local";
        case StorageScope::Cache: return rootPath / "Cache";
        default:
            throw NotImplementedException(
                fmt::format("Unable to determine a root path for storage scope '${0}'", scope));
    }
}

const StorageServiceConfig& StorageServiceBase::Config() const {
    if (!config) throw std::logic_error("The storage service has not been run");
    return *config;
}

Future<> StorageServiceBase::RunAsync(const StorageServiceConfig& value) {
    // The copy shares the caller's hub and factory. A const member rules out assignment, hence
    // emplace.
    config.emplace(value);
    return Future<>::Completed();
}

}  // namespace Inkvale::Framework
