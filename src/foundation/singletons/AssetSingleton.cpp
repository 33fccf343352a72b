/*
 * Finds the name that a settings asset goes by and warns when defaults replace it.
 */
#include "foundation/singletons/AssetSingleton.h"

#include "engine/base/TypeName.h"
#include "engine/base/TypeRegistry.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

std::string AssetSingletonDetail::FileNameOf(const std::type_info& type) {
    const TypeRegistry::Entry* entry = TypeRegistry::Find(type);
    // The registered name wins; the plain type name serves types without an entry.
    return entry ? entry->name : TypeName(type);
}

void AssetSingletonDetail::WarnOfDefaults(const std::type_info& type) {
    CustomDebug::LogWarningFormat("No instance of {0} found, using default values", FileNameOf(type));
}

}  // namespace Inkvale
