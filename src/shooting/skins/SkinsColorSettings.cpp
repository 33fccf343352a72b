/*
 * Finds which attachment a slot shows in a given colour, in two steps: the rig leads to its
 * groups, one for each slot, and a group then leads from colour to attachment name.
 */
#include "shooting/skins/SkinsColorSettings.h"

#include "core/settings/FindRow.h"
#include "engine/base/Fields.h"
#include "engine/skeleton/data/SkeletonData.h"

namespace Inkvale {

void AttachmentsGroups::AttachmentsColors::Fields(FieldVisitor& visit) {
    visit("colorType", colorType);
    visit("attachmentName", attachmentName);
}

void AttachmentsGroups::Fields(FieldVisitor& visit) {
    visit("slotName", slotName);
    visit("attachmentsData", attachmentsData);
}

std::string AttachmentsGroups::FindAttachmentName(ShooterColorType colorType) const {
    // The first row with the colour wins.
    return ValueOf(FindRow(attachmentsData, &AttachmentsColors::colorType, colorType),
                   &AttachmentsColors::attachmentName);
}

void SkinsColorData::Fields(FieldVisitor& visit) {
    // The base part has to be visited too, as it is shared by settings rows of this kind.
    SettingsAssetBaseData::Fields(visit);
    visit("attachmentsGroups", attachmentsGroups);
}

void SkinsColorSettings::Fields(FieldVisitor& visit) {
    SettingsAssetData::Fields(visit);
    visit("skeletonRenderer", skeletonRenderer);
}

const std::vector<AttachmentsGroups>* SkinsColorSettings::FindAttachmentsGroups(SkeletonData* dataAsset) const {
    const SkinsColorData* row = FindData(dataAsset);
    // Points into the row itself and copies nothing, so it must not outlive the row or a change to
    // the table.
    return row ? &row->attachmentsGroups : nullptr;
}

}  // namespace Inkvale
