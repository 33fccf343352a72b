#pragma once

/// The key that names nothing.
namespace Inkvale::EmptyKeys {

inline constexpr auto None = "";

}  // namespace Inkvale::EmptyKeys
