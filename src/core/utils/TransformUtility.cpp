/*
 * Keeps the two cameras class-wide and converts a position by projecting it to the viewport with
 * one camera and back into a world with the other. The conversions dereference both cameras, so
 * `Initialize` must come first.
 */
#include "core/utils/TransformUtility.h"

#include "engine/base/ClassWide.h"
#include "engine/render/Camera.h"

namespace Inkvale {

namespace {

struct Cameras {
    Ref<Camera> ui;
    Ref<Camera> game;
};

}  // namespace

void TransformUtility::Initialize(Camera* uiCamera, Camera* gameCamera) {
    ClassWide<Cameras>() = {uiCamera, gameCamera};
}

Ref<Camera> TransformUtility::UiCamera() {
    return ClassWide<Cameras>().ui;
}

Vector3 TransformUtility::UiToWorldPosition(Vector3 position) {
    return ClassWide<Cameras>().game->ViewportToWorldPoint(UiCamera()->WorldToViewportPoint(position));
}

Vector3 TransformUtility::WorldToUiPosition(Vector3 position) {
    return UiCamera()->ViewportToWorldPoint(ClassWide<Cameras>().game->WorldToViewportPoint(position));
}

}  // namespace Inkvale
