#pragma once

#include <string>

namespace Inkvale {

class FieldVisitor;
class SkeletonAnimation;

/// An attachment that marks damage on a limb.
struct DecalInfo {
    void Fields(FieldVisitor& visit);
    /// Does nothing unless the skeleton has that attachment for that slot.
    void ChangeAttachment(SkeletonAnimation* workAnimation) const;

    std::string slotName;
    std::string attachmentName;
};

}  // namespace Inkvale
