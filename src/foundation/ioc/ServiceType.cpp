/*
 * Spells a service type for messages, with "[]" after a collection's element type.
 */
#include "foundation/ioc/ServiceType.h"

#include "foundation/ioc/TypeNameHelper.h"

namespace Inkvale {

std::string ServiceType::DisplayName() const {
    return TypeNameHelper::GetTypeDisplayName(id) + (isCollection ? "[]" : "");
}

}  // namespace Inkvale
