#pragma once

#include <span>
#include <string_view>

/// The texts by which the sound module finds a sound, by category. `All` lists a category's keys but `NONE`.
namespace Inkvale::AudioKeys {

#define KEY(name, text) inline constexpr auto name = text;

namespace Ui {
inline constexpr auto NONE = "";
#include "core/keys/UiAudioKeys.inc"
std::span<const std::string_view> All();
}  // namespace Ui

namespace Ingame {
inline constexpr auto NONE = "";
#include "core/keys/IngameAudioKeys.inc"
std::span<const std::string_view> All();
}  // namespace Ingame

namespace Music {
inline constexpr auto NONE = "";
#include "core/keys/MusicAudioKeys.inc"
std::span<const std::string_view> All();
}  // namespace Music

#undef KEY

}  // namespace Inkvale::AudioKeys
