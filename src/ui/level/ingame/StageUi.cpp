#include "ui/level/ingame/StageUi.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"

namespace Inkvale {

void StageUi::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("completedImage", completedImage);
    visit("levelWinScaleAnimation", levelWinScaleAnimation);
    visit("levelWinAlphaAnimation", levelWinAlphaAnimation);
}

void StageUi::Initialize(bool isCompleted) {
    completedImage->SetAlpha(isCompleted ? 1.0f : 0.0f);
}

void StageUi::Deinitialize() {
    Tweens::Kill(this, true);
}

void StageUi::PlayCompleteAnimation() {
    levelWinScaleAnimation.Play({this, [this](float scale) { transform->SetLocalScale(scale); }}, this);
    levelWinAlphaAnimation.Play({completedImage.Get(), &Image::SetAlpha}, this);
}

}  // namespace Inkvale
