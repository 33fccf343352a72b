#pragma once

#include <string>
#include <vector>

#include "core/animation/ValueAnimation.h"
#include "engine/animation/Curve.h"
#include "engine/assets/Asset.h"
#include "engine/base/Ref.h"
#include "levels/perfects/PerfectType.h"
#include "pets/announcers/Announcer.h"

namespace Inkvale {

/// How the announcements of a level look and move.
class AnnouncerSettings final : public Asset {
public:
    struct PerfectsData {
        void Fields(FieldVisitor& visit);

        PerfectType type = PerfectType::None;
        /// Its translation is the path of the picture.
        std::string spriteLocalizationKey;
    };

    void Fields(FieldVisitor& visit) override;

    /// Logs a type without a row, and gives an empty term.
    std::string FindSpriteLocalizationKey(PerfectType type) const;

    Ref<Levels::Announcer> announcerTemplate;
    /// Seconds between the pictures of one figure.
    float announcersMinDelay = 0;
    std::vector<PerfectsData> visualData;
    /// How far a picture rises in its life.
    float offsetY = 0;
    float lifeTime = 0;
    Curve moveCurve;
    Curve alphaCurve;

    /// The scales of the in-level screen's banners. A banner hides when its animation ends, so each rises, holds and
    /// falls.
    VectorAnimation commonAnnouncer;
    VectorAnimation bonusLevelAnnouncer;
    VectorAnimation bossLevelAnnouncer;
    VectorAnimation bossDefeatAnnouncer;
    VectorAnimation bonusLevelStartDrawAnnouncer;
    VectorAnimation bonusLevelFinishedAnnouncer;
    VectorAnimation fastHideAnimation;
};

}  // namespace Inkvale
