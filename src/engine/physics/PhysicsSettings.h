/*
 * Holds the loaded physics settings and answers from a prepared table whether two layers meet.
 */
#pragma once

#include <array>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/scene/Layer.h"

namespace Inkvale {

/// The world's gravity, the solver's effort, and which layers meet.
class PhysicsSettings final : public Asset {
public:
    static const PhysicsSettings& Get();

    void Fields(FieldVisitor& visit) override;
    void OnLoaded() override;

    // One lookup is enough, since `Separate` keeps the table symmetric.
    bool LayersMeet(Layer a, Layer b) const { return !ignored[a.index].Contains(b); }

    Vector2 gravity;
    int velocityIterations = 0;
    int positionIterations = 0;
    PhysicsMaterial2D defaultMaterial;

private:
    void Separate(Layer layer, LayerMask others);

    // Both maps go from a layer's name to other layers, and are read only in `OnLoaded`.
    OrderedMap<std::string, LayerMask> ignores;
    OrderedMap<std::string, LayerMask> meetsOnly;
    // Indexed by layer; an empty mask meets everything.
    std::array<LayerMask, Layer::MaxCount> ignored;
};

}  // namespace Inkvale
