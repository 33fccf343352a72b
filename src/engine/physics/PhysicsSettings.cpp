/*
 * Reads the physics settings and, once they are loaded, folds both lists of layer rules into one
 * table of ignored pairs.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/assets/Assets.h"
#include "engine/base/Fields.h"

namespace Inkvale {

const PhysicsSettings& PhysicsSettings::Get() {
    return Assets::Require<PhysicsSettings>("settings/PhysicsSettings");
}

void PhysicsSettings::Fields(FieldVisitor& visit) {
    visit("gravity", gravity);
    visit("velocityIterations", velocityIterations);
    visit("positionIterations", positionIterations);
    visit("defaultMaterial", defaultMaterial);
    visit("ignores", ignores);
    visit("meetsOnly", meetsOnly);
}

void PhysicsSettings::OnLoaded() {
    if (velocityIterations < 1 || positionIterations < 1) throw ContentError("the solver needs at least one iteration");
    for (const auto& [name, others] : ignores) Separate(Layer::Named(name), others);
    // Meeting only some layers is ignoring all others, the layer itself included unless it is
    // listed.
    for (const auto& [name, others] : meetsOnly) Separate(Layer::Named(name), ~others);
}

// Adds to earlier rules and writes both directions: separating layer 3 from 5 marks 5 in row 3 and
// 3 in row 5.
void PhysicsSettings::Separate(Layer layer, LayerMask others) {
    ignored[layer.index] = ignored[layer.index] | others;
    for (int index = 0; index < Layer::MaxCount; ++index) {
        if (others.Contains({index})) ignored[index] = ignored[index] | LayerMask::Of(layer);
    }
}

}  // namespace Inkvale
