/*
 * Loads the layer names and finds the one that ids count from.
 */
#include "engine/render/SortingLayerList.h"

#include "engine/base/Fields.h"

namespace Inkvale {

const SortingLayerList& SortingLayerList::Get() {
    return Assets::Require<SortingLayerList>("settings/SortingLayers");
}

void SortingLayerList::Fields(FieldVisitor& visit) {
    visit("names", names);
}

void SortingLayerList::OnLoaded() {
    // When nothing is found this equals the size of the list, which the next line rejects.
    defaultIndex = int(std::ranges::find(names, "Default") - names.begin());
    if (defaultIndex == std::ssize(names)) throw ContentError("one layer must be \"Default\"");
}

}  // namespace Inkvale
