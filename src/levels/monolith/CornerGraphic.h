#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace Inkvale {

class Sprite;
class SpriteRenderer;

/// The pooled sprite on a corner of a wall.
class CornerGraphic final : public Component {
public:
    void Fields(FieldVisitor& visit) override;

    void Initialize(Sprite* newSprite, Color color);

private:
    Ref<SpriteRenderer> spriteRenderer;
};

}  // namespace Inkvale
