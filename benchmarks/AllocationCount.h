#pragma once

#include <cstddef>

namespace Inkvale {

/// How often this thread has called `operator new`.
std::size_t AllocationCount();

}  // namespace Inkvale
