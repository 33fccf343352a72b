/*
 * Looks up the render orders for a pet's animation in two steps: first the row for pet and
 * animation, then the entry for the shooter's skeleton within it.
 */
#include "pets/actor/PetRenderSeparatorSettings.h"

#include "core/settings/FindRow.h"
#include "engine/base/Fields.h"
#include "engine/skeleton/data/SkeletonData.h"

namespace Inkvale {

void PetRenderSeparatorSettings::ShooterData::Fields(FieldVisitor& visit) {
    visit("shooterSkinType", shooterSkinType);
    visit("renderOrders", renderOrders);
}

void PetRenderSeparatorSettings::Data::Fields(FieldVisitor& visit) {
    visit("dataAsset", dataAsset);
    visit("type", type);
    visit("animationName", animationName);
    visit("shooterDatas", shooterDatas);
}

void PetRenderSeparatorSettings::Fields(FieldVisitor& visit) {
    visit("animations", animations);
}

std::vector<int> PetRenderSeparatorSettings::FindAnimation(PetSkinType petType, SkinSkeletonType shooterType,
                                                           std::string_view animationName) const {
    for (const Data& row : animations) {
        // The first row that matches pet and animation decides. If it lacks the shooter's type the
        // result is empty, even when a later duplicate row has it, so keep all shooters of one
        // animation in one row.
        if (row.type == petType && row.animationName == animationName)
            return ValueOf(FindRow(row.shooterDatas, &ShooterData::shooterSkinType, shooterType),
                           &ShooterData::renderOrders);
    }

    return {};
}

}  // namespace Inkvale
