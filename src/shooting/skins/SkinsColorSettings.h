#pragma once

#include <string>
#include <vector>

#include "core/enums/ShooterColorType.h"
#include "core/settings/SettingsAssetData.h"

namespace Inkvale {

class SkeletonData;

/// The attachments that one slot shows in each colour.
struct AttachmentsGroups {
    struct AttachmentsColors {
        void Fields(FieldVisitor& visit);

        ShooterColorType colorType = ShooterColorType::None;
        std::string attachmentName;
    };

    void Fields(FieldVisitor& visit);
    /// Empty for a colour that is not listed.
    std::string FindAttachmentName(ShooterColorType colorType) const;

    std::string slotName;
    std::vector<AttachmentsColors> attachmentsData;
};

struct SkinsColorData : SettingsAssetBaseData<Ref<SkeletonData>> {
    void Fields(FieldVisitor& visit);

    std::vector<AttachmentsGroups> attachmentsGroups;
};

/// For each rig, the slots that show a figure's colour by an attachment of their own.
class SkinsColorSettings final : public SettingsAssetData<SkinsColorData, Ref<SkeletonData>> {
public:
    void Fields(FieldVisitor& visit) override;

    /// Null for a rig without a row.
    const std::vector<AttachmentsGroups>* FindAttachmentsGroups(SkeletonData* dataAsset) const;

private:
    Ref<SkeletonData> skeletonRenderer;
};

}  // namespace Inkvale
