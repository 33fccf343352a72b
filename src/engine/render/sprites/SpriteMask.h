#pragma once

#include "engine/scene/Component.h"

namespace Inkvale {

class MeshBatch;
class Sprite;

/// An unseen sprite that decides where the sprite renderers with a `maskInteraction` show. All masks act together.
class SpriteMask final : public Component {
public:
    SpriteMask();
    void Fields(FieldVisitor& visit) override;

    void AddShape(MeshBatch& batch) const;

    Ref<Sprite> sprite;
};

}  // namespace Inkvale
