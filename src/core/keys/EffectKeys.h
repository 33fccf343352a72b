#pragma once

#include <span>
#include <string_view>

/// The names under which the effect manager finds its templates.
namespace Inkvale::EffectKeys {

inline constexpr auto None = "";

#define KEY(name) inline constexpr auto name = #name;
#include "core/keys/EffectKeys.inc"
#undef KEY

/// Every key but `None`.
std::span<const std::string_view> All();

}  // namespace Inkvale::EffectKeys
