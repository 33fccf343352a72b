#pragma once

#include <span>

#include "engine/skeleton/Bone.h"
#include "engine/skeleton/Slot.h"
#include "engine/skeleton/data/SkeletonData.h"

namespace Inkvale {

class MeshBatch;

/// One figure's pose and skin. Its bones and slots keep their addresses for as long as it lives.
class Skeleton final : public Object {
public:
    explicit Skeleton(const SkeletonData& data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& Data() const { return data; }
    /// Parents come before their children.
    std::span<Bone> Bones() { return bones; }
    /// In drawing order, back to front.
    std::span<Slot> Slots() { return slots; }
    /// These give null for an unknown name.
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);

    /// Null while only the default skin is worn.
    const SkinPointer& GetSkin() const { return skin; }
    void SetSkin(SkinPointer value);
    /// The empty name leaves only the default skin. An unknown one is logged, changes nothing and gives false.
    bool SetSkin(std::string_view name);

    /// Looks in the skin, then in the default skin.
    const Attachment* FindAttachment(std::string_view slotName, std::string_view attachmentName) const;
    const Attachment* FindAttachment(int slot, std::string_view attachmentName) const;
    /// The empty attachment name shows nothing. An unknown slot is left alone.
    void SetAttachment(std::string_view slotName, std::string_view attachmentName);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    void UpdateWorldTransform();

    /// Draws `slotRange`, which is part of `Slots`, with each unit of the rig `unitSize` long.
    void Draw(MeshBatch& batch, std::span<const Slot> slotRange, Color tint, float unitSize) const;

    /// Applied above the root bones.
    Vector2 scale{1, 1};

private:
    void SolveReach(Bone& upper, const BoneData::Reach& reach, const Affine2& parentWorld);
    Affine2 LocalPose(const Bone& bone, const Affine2& parentWorld) const;

    const SkeletonData& data;
    SkinPointer skin;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
};

}  // namespace Inkvale
