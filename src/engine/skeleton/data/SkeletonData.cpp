/*
 * Turns the JSON of a rig into bones, slots, skins and clips, and looks them up by name. Reading
 * first splits the file into raw tables and then builds from them in a fixed order: slots name
 * bones, skins name both, and the skin and clip readers are handed this object with those lists
 * filled. Names turn into indices into the vectors on the way, so the order of the rows decides
 * what an index means. The Find methods report an unknown name by their result and the Require
 * methods by throwing.
 */
#include "engine/skeleton/data/SkeletonData.h"

#include "engine/base/Fields.h"
#include "engine/skeleton/data/ClipReader.h"
#include "engine/skeleton/data/RigRows.h"
#include "engine/skeleton/data/SkinReader.h"

namespace Inkvale {
namespace {

// The names stay as text here, because the tip comes later in the table than the bone that reaches
// and has no index yet.
struct ReachRow {
    void Fields(FieldVisitor& visit) {
        visit("tip", tip);
        visit("target", target);
        visit("bend", bend);
        visit("weight", weight);
    }

    std::string tip;
    std::string target;
    float bend = 1;
    float weight = 1;
};

struct StretchRow {
    void Fields(FieldVisitor& visit) {
        visit("target", target);
        visit("length", length);
    }

    std::string target;
    float length = 1;
};

// Gives the first item of that name, or -1.
template <class T>
int IndexOf(const std::vector<T>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::name);
    return found != items.end() ? static_cast<int>(found - items.begin()) : -1;
}

}  // namespace

void SkeletonData::Read(const Json& json) {
    Json boneRows, slotRows, skinRows, clipRows, poses, parts;
    SkinReader::Tables skinTables;
    float mixDuration = 0.1f;
    FieldReader reader(ReadOptions::Content());
    reader.ReadRecord(json, [&](FieldVisitor& visit) {
        visit("bones", boneRows);
        visit("slots", slotRows);
        visit("sprites", skinTables.spriteFolder);
        visit("palette", skinTables.palette);
        visit("parts", parts);
        visit("kits", skinTables.kits);
        visit("variants", skinTables.variants);
        visit("skins", skinRows);
        visit("mix", mixDuration);
        visit("poses", poses);
        visit("clips", clipRows);
    });
    ReadBones(boneRows, reader);
    ReadSlots(slotRows, reader);

    // The skin reader keeps a reference to this rig and looks up its bones and slots, so both
    // lists must be complete by now. The tables are moved into it and are not used here again.
    SkinReader skinReader(*this, std::move(skinTables), reader);
    reader.Locate([&] { defaultSkin = skinReader.ReadDefault(parts); });
    RigRows::ForEach("skins", skinRows, reader, [&](const std::string& name, const Json& row) {
        // A row with variants gives several skins, so the count of skins can exceed the count of
        // rows.
        std::ranges::move(skinReader.Read(name, row), std::back_inserter(skins));
    });
    RigRows::ForEach("clips", clipRows, reader, [&](const std::string& name, const Json& row) {
        // A name in "uses" is sought among the poses before the clips. The whole clip table is
        // passed, so a clip can also build on a row further down.
        clips.push_back(ClipReader(*this, reader).Read(name, RigRows::Compose(row, {&poses, &clipRows}), mixDuration));
    });
}

void SkeletonData::ReadBones(const Json& json, FieldReader& reader) {
    // Reaches wait here for a second pass, when the index of every bone is known.
    OrderedMap<std::string, ReachRow> reaches;
    // Only the bones read so far can be named, which is what puts parents and targets first.
    RigRows::ForEach("bones", json, reader, [&](const std::string& name, const Json& row) {
        BoneData bone;
        bone.name = name;
        std::string parent;
        std::optional<ReachRow> reach;
        std::optional<StretchRow> stretch;
        reader.ReadRecord(row, [&](FieldVisitor& visit) {
            visit("parent", parent);
            visit("at", bone.position);
            visit("rotation", bone.rotation);
            visit("scale", bone.scale);
            visit("reach", reach);
            visit("stretch", stretch);
        });
        // The bone itself is not in the list yet, so it cannot be its own parent, and a parent's
        // index is lower than its child's.
        if (!parent.empty()) bone.parent = RequireBone(parent);
        if (stretch) {
            if (stretch->length <= 0) throw ContentError("a stretch needs a length");
            bone.stretch = {RequireBone(stretch->target), stretch->length};
        }
        if (reach) {
            // Tip and joint are left for the second pass below.
            bone.reach = {.target = RequireBone(reach->target), .bend = reach->bend, .weight = reach->weight};
            reaches[name] = *reach;
        }
        bones.push_back(std::move(bone));
    });

    for (const auto& [name, row] : reaches) {
        const int index = RequireBone(name);
        BoneData::Reach& reach = *bones[index].reach;
        reach.tip = RequireBone(row.tip);
        reach.joint = bones[reach.tip].parent;
        // The chain must be bone, joint, tip. With an arm at 3, a forearm at 4 on it and a hand at
        // 5 on that, a reach of bone 3 with tip 5 gets joint 4, whose parent is 3. The test for a
        // negative joint comes first, since a tip without a parent has no joint to index.
        if (reach.joint < 0 || bones[reach.joint].parent != index) {
            throw ContentError(fmt::format("bones.{}: the tip \"{}\" is not its grandchild", name, row.tip));
        }
    }
}

void SkeletonData::ReadSlots(const Json& json, FieldReader& reader) {
    RigRows::ForEach("slots", json, reader, [&](const std::string& name, const Json& row) {
        SlotData slot;
        // An empty row is enough for the plain case: slot "head" then sits on bone "head" and
        // shows the attachment "head".
        slot.name = slot.attachmentName = name;
        std::string bone = name;
        reader.ReadRecord(row, [&](FieldVisitor& visit) {
            visit("bone", bone);
            visit("show", slot.attachmentName);
            visit("color", slot.color);
            visit("tint", slot.tint);
        });
        slot.bone = RequireBone(bone);
        // Later code tests for an empty name, so the mark for nothing is not kept.
        if (slot.attachmentName == RigRows::Nothing) slot.attachmentName.clear();
        slots.push_back(std::move(slot));
    });
}

int SkeletonData::FindBoneIndex(std::string_view name) const {
    return IndexOf(bones, name);
}

int SkeletonData::FindSlotIndex(std::string_view name) const {
    return IndexOf(slots, name);
}

// The default skin is held apart from this list and is not searched.
SkinPointer SkeletonData::FindSkin(std::string_view name) const {
    const auto found = std::ranges::find(skins, name, &Skin::Name);
    return found != skins.end() ? *found : nullptr;
}

const SkeletonClip* SkeletonData::FindAnimation(std::string_view name) const {
    const int index = IndexOf(clips, name);
    // Points into the vector, so it holds for as long as the list of clips is unchanged.
    return index >= 0 ? &clips[index] : nullptr;
}

// While bones are being read, this sees just the rows above the current one.
int SkeletonData::RequireBone(std::string_view name) const {
    const int index = FindBoneIndex(name);
    if (index < 0) throw ContentError(fmt::format("unknown bone \"{}\"", name));
    return index;
}

int SkeletonData::RequireSlot(std::string_view name) const {
    const int index = FindSlotIndex(name);
    if (index < 0) throw ContentError(fmt::format("unknown slot \"{}\"", name));
    return index;
}

}  // namespace Inkvale
