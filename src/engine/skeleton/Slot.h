#pragma once

#include <string_view>

#include "engine/skeleton/data/SlotData.h"

namespace Inkvale {

class Bone;
class Skeleton;
struct Attachment;

/// A slot of one skeleton. It holds its attachment by name, so a change of skin changes only the picture.
class Slot {
public:
    Slot(const Skeleton& skeleton, int index, Bone& bone);

    const SlotData& Data() const { return *data; }
    const std::string& Name() const { return data->name; }
    Bone& GetBone() const { return *bone; }

    /// Null when it shows nothing.
    const Attachment* GetAttachment() const { return attachment; }
    /// The empty name shows nothing, and so does one that the skins lack.
    void SetAttachment(std::string_view name);
    void SetToSetupPose();

    Color color;

private:
    friend class Skeleton;

    void LookUpAttachment();

    const Skeleton* skeleton;
    int index;
    const SlotData* data;
    Bone* bone;
    std::string attachmentName;
    const Attachment* attachment = nullptr;
};

}  // namespace Inkvale
