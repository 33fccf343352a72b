#pragma once

#include <string_view>

#include "engine/base/Math.h"
#include "engine/skeleton/data/Attachment.h"

namespace Inkvale {

/// A convex outline in a bone's space, which a ragdoll turns into a collider.
struct BoundingBox {
    int bone = 0;
    std::vector<Vector2> points;
};

/// Attachments and bounding boxes that a skeleton wears over its default skin. Skins are held as `SkinPointer`, so one
/// made at run time lives for as long as it is worn:
///
///     auto both = std::make_shared<Skin>("both");
///     both->AddSkin(*outfit);
///     both->AddSkin(*weapon);
///     skeleton->SetSkin(both);
class Skin {
public:
    explicit Skin(std::string name, std::shared_ptr<const Palette> palette = nullptr);

    const std::string& Name() const { return name; }
    /// The colours of the default skin's parts; null when this skin has none to give.
    const Palette* GetPalette() const { return palette.get(); }
    const std::vector<BoundingBox>& BoundingBoxes() const { return boundingBoxes; }
    const Attachment* FindAttachment(int slot, std::string_view attachmentName) const;
    int AttachmentCount() const;
    /// Whether every attachment of the other skin is also this one's, in the same slot.
    bool Includes(const Skin& other) const;

    /// The other skin's attachments win and keep their own colours. The first palette added stays the skin's.
    void AddSkin(const Skin& other);
    void SetAttachment(int slot, std::shared_ptr<const Attachment> attachment);
    void AddBoundingBox(BoundingBox box) { boundingBoxes.push_back(std::move(box)); }

private:
    std::string name;
    std::shared_ptr<const Palette> palette;
    std::vector<std::vector<std::shared_ptr<const Attachment>>> attachmentsBySlot;
    std::vector<BoundingBox> boundingBoxes;
};

using SkinPointer = std::shared_ptr<const Skin>;

}  // namespace Inkvale
