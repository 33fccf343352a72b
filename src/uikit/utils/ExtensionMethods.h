#pragma once

#include <algorithm>

#include "engine/render/Sprite.h"
#include "foundation/assets/AssetLink.h"

namespace Inkvale::UiKit::ExtensionMethods {

/// Null when the link leads to anything but a picture.
inline Ref<Sprite> GetSprite(const AssetLink& link) {
    return link.GetAsset<Sprite>();
}

/// Always calls back, if need be with null.
inline void GetSpriteAsync(const AssetLink& link, Callback<Sprite*> callback) {
    link.GetAssetAsync([callback](Object* asset) { callback(dynamic_cast<Sprite*>(asset)); });
}

/// `comparison` gives a number above 0 where its first argument is the greater.
bool IsSorted(const auto& list, auto comparison) {
    return std::ranges::is_sorted(
        list, [&](const auto& later, const auto& earlier) { return comparison(earlier, later) > 0; });
}

}  // namespace Inkvale::UiKit::ExtensionMethods
