/*
 * Keeps a slot's attachment by name, next to the picture that the skeleton last found for it.
 */
#include "engine/skeleton/Slot.h"

#include "engine/skeleton/Skeleton.h"

namespace Inkvale {

Slot::Slot(const Skeleton& skeleton, int index, Bone& bone)
    : skeleton(&skeleton), index(index), data(&skeleton.Data().Slots()[index]), bone(&bone) {
    SetToSetupPose();
}

void Slot::SetAttachment(std::string_view name) {
    // An unchanged name does not look the picture up again, so a change of skin has to go through
    // `LookUpAttachment` instead.
    if (name == attachmentName) return;
    attachmentName = name;
    LookUpAttachment();
}

void Slot::SetToSetupPose() {
    color = data->color;
    SetAttachment(data->attachmentName);
}

void Slot::LookUpAttachment() {
    attachment = skeleton->FindAttachment(index, attachmentName);
}

}  // namespace Inkvale
