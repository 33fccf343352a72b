/*
 * Keeps a skin's attachments in one list per slot index and finds them there by name. Skins share
 * attachments through pointers, so adding a skin to another copies no attachment, and Includes can
 * compare by identity.
 */
#include "engine/skeleton/data/Skin.h"

namespace Inkvale {

Skin::Skin(std::string name, std::shared_ptr<const Palette> palette)
    : name(std::move(name)), palette(std::move(palette)) {}

const Attachment* Skin::FindAttachment(int slot, std::string_view attachmentName) const {
    // The outer list reaches no further than the highest slot that was ever set, so a slot past
    // its end has nothing here.
    if (slot >= std::ssize(attachmentsBySlot)) return nullptr;
    for (const auto& attachment : attachmentsBySlot[slot]) {
        if (attachment->name == attachmentName) return attachment.get();
    }
    return nullptr;
}

int Skin::AttachmentCount() const {
    int count = 0;
    for (const auto& attachments : attachmentsBySlot) count += static_cast<int>(attachments.size());
    return count;
}

bool Skin::Includes(const Skin& other) const {
    for (int slot = 0; slot < std::ssize(other.attachmentsBySlot); ++slot) {
        for (const auto& attachment : other.attachmentsBySlot[slot]) {
            // An equal name is not enough: a different attachment under the same name counts as
            // missing.
            if (FindAttachment(slot, attachment->name) != attachment.get()) return false;
        }
    }
    return true;
}

void Skin::AddSkin(const Skin& other) {
    if (!palette) palette = other.palette;
    for (int slot = 0; slot < std::ssize(other.attachmentsBySlot); ++slot) {
        for (const auto& attachment : other.attachmentsBySlot[slot]) SetAttachment(slot, attachment);
    }
    boundingBoxes.insert(boundingBoxes.end(), other.boundingBoxes.begin(), other.boundingBoxes.end());
}

void Skin::SetAttachment(int slot, std::shared_ptr<const Attachment> attachment) {
    // Setting slot 5 of an empty skin makes six lists, of which the first five stay empty.
    if (slot >= std::ssize(attachmentsBySlot)) attachmentsBySlot.resize(slot + 1);
    auto& attachments = attachmentsBySlot[slot];
    // Keeps names unique within a slot, so the newest attachment replaces its namesake.
    std::erase_if(attachments, [&](const auto& other) { return other->name == attachment->name; });
    attachments.push_back(std::move(attachment));
}

}  // namespace Inkvale
