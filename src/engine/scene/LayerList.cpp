/*
 * Loads the layer names and checks the two rules that `Layer` and `LayerMask` build on.
 */
#include "engine/scene/LayerList.h"

#include "engine/base/Fields.h"
#include "engine/scene/Layer.h"

namespace Inkvale {

const LayerList& LayerList::Get() {
    return Assets::Require<LayerList>("settings/Layers");
}

void LayerList::Fields(FieldVisitor& visit) {
    visit("names", names);
}

void LayerList::OnLoaded() {
    // A default `Layer` has index 0.
    if (names.empty() || names.front() != "Default") throw ContentError("the first layer must be \"Default\"");
    // A mask has one bit for each index, 0 to 31.
    if (names.size() > Layer::MaxCount) throw ContentError("there are too many layers");
}

}  // namespace Inkvale
