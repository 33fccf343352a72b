/*
 * Holds one figure's bones, slots and skin, and turns local poses into something that can be
 * drawn. `UpdateWorldTransform` walks the bones once, parents first, solving reaches and stretches
 * on the way, and `Draw` then places each slot's attachment by its bone's world placement. Changes
 * to local poses therefore show only after the next update.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/base/Log.h"
#include "engine/render/MeshBatch.h"
#include "engine/render/Sprite.h"

namespace Inkvale {

Skeleton::Skeleton(const SkeletonData& data) : data(data) {
    // Required, not just faster: children and slots point at elements of `bones`, and growth would
    // move them.
    bones.reserve(data.Bones().size());
    for (const BoneData& bone : data.Bones())
        bones.emplace_back(bone, bone.parent >= 0 ? &bones[bone.parent] : nullptr);
    for (const SlotData& slot : data.Slots())
        slots.emplace_back(*this, static_cast<int>(slots.size()), bones[slot.bone]);
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    const int index = data.FindBoneIndex(name);
    return index >= 0 ? &bones[index] : nullptr;
}

Slot* Skeleton::FindSlot(std::string_view name) {
    const int index = data.FindSlotIndex(name);
    return index >= 0 ? &slots[index] : nullptr;
}

void Skeleton::SetSkin(SkinPointer value) {
    skin = std::move(value);
    // The same attachment name may lead to another attachment in the new skin.
    for (Slot& slot : slots) slot.LookUpAttachment();
}

bool Skeleton::SetSkin(std::string_view name) {
    SkinPointer found = data.FindSkin(name);
    if (!found && !name.empty()) {
        Log::Warning("{} has no skin \"{}\"", data.Path(), name);
        return false;
    }
    SetSkin(std::move(found));
    return true;
}

const Attachment* Skeleton::FindAttachment(std::string_view slotName, std::string_view attachmentName) const {
    const int slot = data.FindSlotIndex(slotName);
    return slot >= 0 ? FindAttachment(slot, attachmentName) : nullptr;
}

const Attachment* Skeleton::FindAttachment(int slot, std::string_view attachmentName) const {
    // The skin need not be complete: whatever it lacks is taken from the default skin.
    const Attachment* worn = skin ? skin->FindAttachment(slot, attachmentName) : nullptr;
    return worn ? worn : data.DefaultSkin().FindAttachment(slot, attachmentName);
}

void Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    if (Slot* slot = FindSlot(slotName)) slot->SetAttachment(attachmentName);
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& bone : bones) bone.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    for (Slot& slot : slots) slot.SetToSetupPose();
}

// Reaches and stretches read their target's `world` as it stands, so a target that comes later in
// the list still has its placement from the previous update.
void Skeleton::UpdateWorldTransform() {
    const Affine2 top = Affine2::FromPose({0, 0}, 0, scale);
    for (Bone& bone : bones) {
        // A pinned limb keeps its last reach, so that its hand or foot does not jump as the figure goes limp.
        if (bone.pinnedWorld) {
            bone.world = *bone.pinnedWorld;
            continue;
        }
        const Affine2& parentWorld = bone.parent ? bone.parent->world : top;
        // Comes before `LocalPose`, which reads the turn written here. The joint and the tip get
        // theirs too, and use them when the loop arrives at them.
        if (const std::optional<BoneData::Reach>& reach = bone.data->reach) SolveReach(bone, *reach, parentWorld);
        bone.world = parentWorld * LocalPose(bone, parentWorld);
    }
}

Affine2 Skeleton::LocalPose(const Bone& bone, const Affine2& parentWorld) const {
    const std::optional<BoneData::Stretch>& stretch = bone.data->stretch;
    if (!stretch) return Affine2::FromPose(bone.position, bone.rotation + bone.reachTurn, bone.scale);
    // The way from the bone to its target, in the parent's space. The bone turns along it and
    // scales its x axis to cover it: a length of 50 and a span of (60, 80) give a scale of 2. The
    // keyed rotation and x scale play no part.
    const Vector2 span = parentWorld.Inverse().Point(bones[stretch->target].WorldPosition()) - bone.position;
    return Affine2::FromPose(bone.position, Heading(span), {glm::length(span) / stretch->length, bone.scale.y});
}

// Bends a limb of two bones so that its tip lands on the target, using the law of cosines. The
// positions of joint and tip serve as the two lengths, so the joint must be a child of `upper` and
// the tip a child of the joint. The results are turns added to the keyed rotations, which stay
// untouched.
void Skeleton::SolveReach(Bone& upper, const BoneData::Reach& reach, const Affine2& parentWorld) {
    Bone& joint = bones[reach.joint];
    Bone& tip = bones[reach.tip];
    // Cleared first, so that no turn from an earlier solution remains after one of the early
    // returns.
    upper.reachTurn = joint.reachTurn = tip.reachTurn = 0;
    if (upper.reachWeight == 0) return;

    const Affine2 target = parentWorld.Inverse() * bones[reach.target].world;
    const Vector2 span = target.origin - upper.position;
    const float upperLength = glm::length(joint.position);
    const float lowerLength = glm::length(tip.position);
    const float divisor = 2 * upperLength * glm::length(span);
    // Without an upper length, or with the target right on the upper bone, there is no triangle to
    // solve.
    if (divisor == 0) return;

    const float cosine = (upperLength * upperLength + glm::dot(span, span) - lowerLength * lowerLength) / divisor;
    // Lengths 3 and 4 with a target 5 away give a cosine of 0.6 and an opening of about 53
    // degrees. At a distance of 10 the cosine would be 1.55; clamped to 1, it stretches the limb
    // straight towards the target.
    const float opening = std::acos(std::clamp(cosine, -1.0f, 1.0f)) * RadiansToDegrees;
    const float upperAngle = Heading(span) + opening * Sign(reach.bend * upper.reachWeight) - Heading(joint.position);
    // The lower bone points from where the joint ends up to the target.
    const float lowerAngle = Heading(span - Rotated(joint.position, upperAngle)) - Heading(tip.position);
    const float weight = std::abs(upper.reachWeight);
    // Each turn leads from the keyed rotation to the solved one, so a weight of 0.5 goes half the
    // way. The sign of the weight has already chosen the side of the bend.
    upper.reachTurn = DeltaAngle(upper.rotation, upperAngle) * weight;
    joint.reachTurn = DeltaAngle(joint.rotation, lowerAngle - upperAngle) * weight;
    // The tip takes over the target's heading.
    tip.reachTurn = DeltaAngle(tip.rotation, Heading(target.xAxis) - lowerAngle) * weight;
}

void Skeleton::Draw(MeshBatch& batch, std::span<const Slot> slotRange, Color tint, float unitSize) const {
    const Palette* worn = skin && skin->GetPalette() ? skin->GetPalette() : data.DefaultSkin().GetPalette();
    for (const Slot& slot : slotRange) {
        const Attachment* attachment = slot.attachment;
        const Affine2& world = slot.bone->world;
        const Color color = slot.color * slot.data->tint * tint;
        // A placement whose axes are parallel, or of no length, has no area to draw.
        if (!attachment || !attachment->art || color.a <= 0 || Cross(world.xAxis, world.yAxis) == 0) continue;

        const auto add = [&](const Sprite& sprite, Color spriteColor) {
            batch.AddSprite(sprite, world.origin * unitSize, world.xAxis * unitSize, world.yAxis * unitSize,
                            spriteColor);
        };
        // An attachment's own palette goes before the one of the skin.
        const Palette& palette = attachment->palette ? *attachment->palette : *worn;
        // The flats are coloured from the palette and lie beneath the art, which is drawn after
        // them.
        for (const Attachment::Flat& flat : attachment->flats) add(*flat.sprite, color * palette.at(flat.colorIndex));
        add(*attachment->art, color);
    }
}

}  // namespace Inkvale
