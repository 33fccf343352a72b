/*
 * Throws the error for using a dead reference, naming the pointer type it had.
 */
#include "engine/base/Ref.h"

#include <stdexcept>

#include "engine/base/TypeName.h"

namespace Inkvale {

void ThrowNullReference(const std::type_info& pointerType) {
    throw std::logic_error("Used a null or destroyed reference to " + TypeName(pointerType));
}

}  // namespace Inkvale
