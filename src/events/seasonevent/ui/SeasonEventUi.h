#pragma once

#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace Inkvale {

class Transform;

/// What the season's widgets share.
namespace SeasonEventUi {

/// The height of the screen in canvas units, from the root canvas of the object.
float CanvasHeight(const Transform& transform);
/// Plays an effect once at the object, in the world, until the level unloads.
void PlayFxOnce(std::string_view key, const Transform* at, float scale = 1.0f);
void PlayFxOnce(std::string_view key, const Transform* at, Vector3 scale);
/// Clamped to 0..1 and rounded to 8 bits a channel, halves to even, as outline colours are stored.
Color ToOutlineColor(Color color);

}  // namespace SeasonEventUi

}  // namespace Inkvale
