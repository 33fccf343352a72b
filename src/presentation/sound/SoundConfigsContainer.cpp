/*
 * Joins the listed links and the folder's links anew on each call, keeping duplicates and leaving
 * the stored list unchanged.
 */
#include "presentation/sound/SoundConfigsContainer.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void SoundConfigsContainer::Fields(FieldVisitor& visit) {
    visit("links", links);
    visit("folder", folder);
}

std::vector<AssetLink> SoundConfigsContainer::Links() const {
    std::vector<AssetLink> all = links;
    std::ranges::copy(AssetLink::InFolder(folder), std::back_inserter(all));
    return all;
}

}  // namespace Inkvale
