#pragma once

#include <string_view>

namespace Inkvale {

/// The pools' diagnostics; see `PoolManager::Log`.
namespace PoolLog {
void Write(std::string_view message);
}  // namespace PoolLog

}  // namespace Inkvale
