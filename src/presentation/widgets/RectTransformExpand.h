#pragma once

#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace Inkvale {

class RectTransform;
class UiText;

/// Keeps a rectangle sized after the text that it frames, between `Initialize` and `Deinitialize`.
class RectTransformExpand final : public Behaviour, public IInitializable, public IDeinitializable {
public:
    void Fields(FieldVisitor& visit) override;
    void Initialize() override;
    void Deinitialize() override { isFollowing = false; }

    void Refresh();

private:
    void LateUpdate() override;

    /// Its own when not set.
    Ref<RectTransform> currentRectTransform;
    Ref<UiText> textToCheck;
    Vector2 expandFactor{1.0f};
    bool isFollowing = false;
};

}  // namespace Inkvale
