#pragma once

#include "engine/assets/Asset.h"
#include "engine/skeleton/data/BoneData.h"
#include "engine/skeleton/data/SkeletonClip.h"
#include "engine/skeleton/data/Skin.h"
#include "engine/skeleton/data/SlotData.h"

namespace Inkvale {

class FieldReader;

/// A rig from content/rigs: the bones, slots, skins and clips that all its skeletons share.
class SkeletonData final : public Asset {
public:
    void Read(const Json& json) override;

    const std::vector<BoneData>& Bones() const { return bones; }
    /// In drawing order, back to front.
    const std::vector<SlotData>& Slots() const { return slots; }
    const Skin& DefaultSkin() const { return *defaultSkin; }
    const std::vector<SkinPointer>& Skins() const { return skins; }
    const std::vector<SkeletonClip>& Animations() const { return clips; }

    /// These give -1 or null for an unknown name.
    int FindBoneIndex(std::string_view name) const;
    int FindSlotIndex(std::string_view name) const;
    SkinPointer FindSkin(std::string_view name) const;
    const SkeletonClip* FindAnimation(std::string_view name) const;

    /// For reading and checking content: these throw `ContentError` for an unknown name.
    int RequireBone(std::string_view name) const;
    int RequireSlot(std::string_view name) const;

private:
    void ReadBones(const Json& json, FieldReader& reader);
    void ReadSlots(const Json& json, FieldReader& reader);

    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    SkinPointer defaultSkin;
    std::vector<SkinPointer> skins;
    std::vector<SkeletonClip> clips;
};

}  // namespace Inkvale
