/*
 * Declares the base for banners whose trigger is their screen being shown.
 */
#pragma once

#include "ui/level/announcers/Announcer.h"

namespace Inkvale {

class AnimatorView;

/// A banner that comes with its screen.
class ScreenAnnouncer : public Announcer {
public:
    void Deinitialize() override;

protected:
    enum class Moment { ShowBegin, ShowEnd };

    // With `isEnabled` false or a null screen, the banner is built but never becomes ready.
    ScreenAnnouncer(bool isEnabled, AnimatorView* screen, Moment moment, Transform* animatable,
                    const VectorAnimation& animation, std::string_view effectKey = {});

private:
    Ref<AnimatorView> screen;
};

}  // namespace Inkvale
