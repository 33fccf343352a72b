#pragma once

#include "engine/scene/Component.h"

namespace Inkvale {

class Mesh;

/// Holds the mesh that the object's `MeshRenderer` draws.
class MeshFilter final : public Component {
public:
    void Fields(FieldVisitor& visit) override;

    Ref<Mesh> mesh;
};

}  // namespace Inkvale
