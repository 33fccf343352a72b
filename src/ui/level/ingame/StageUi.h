#pragma once

#include "core/animation/ValueAnimation.h"
#include "engine/scene/Component.h"

namespace Inkvale {

class Image;

/// The mark of one sublevel.
class StageUi final : public Component {
public:
    void Fields(FieldVisitor& visit) override;

    void Initialize(bool isCompleted);
    void Deinitialize();
    void PlayCompleteAnimation();

private:
    Ref<Image> completedImage;
    FactorAnimation levelWinScaleAnimation;
    FactorAnimation levelWinAlphaAnimation;
};

}  // namespace Inkvale
