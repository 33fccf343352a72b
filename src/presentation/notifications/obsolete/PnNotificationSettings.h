#pragma once

#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"
#include "foundation/singletons/AssetSingleton.h"

namespace Inkvale {

/// The look of the native helper library's notifications, which finds its pictures by their names.
class PnNotificationSettings final : public AssetSingleton<PnNotificationSettings> {
public:
    void Fields(FieldVisitor& visit) override {
        visit("notificationIconTexture", notificationIconTexture);
        visit("viewIconTexture", viewIconTexture);
        visit("viewBackgroundTexture", viewBackgroundTexture);
        visit("titleColor", titleColor);
        visit("descriptionColor", descriptionColor);
    }

    Ref<Sprite> notificationIconTexture;
    Ref<Sprite> viewIconTexture;
    Ref<Sprite> viewBackgroundTexture;
    Color titleColor = Color::Black();
    Color descriptionColor = Color::Black();
};

}  // namespace Inkvale
