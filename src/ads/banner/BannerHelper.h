#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Inkvale {

class RectTransform;

/// Keeps a strip behind the advertising banner, and tells others whether the banner is up.
class BannerHelper final : public Component {
public:
    static inline Event<> OnBannerShown;
    static inline Event<> OnBannerHidden;

    static bool BannerIsShown();
    /// In canvas units, as of the last time that a helper was enabled.
    static float BannerHeight();

    void Fields(FieldVisitor& visit) override;
    void OnShowBanner();
    void OnHideBanner();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<RectTransform> bannerBg;
};

}  // namespace Inkvale
