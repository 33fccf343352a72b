/*
 * Tests how rigs are read from documents and how skins work once loaded. Small rigs written here
 * cover refusals and the text form of keys; the shipped humanoid rig covers tinting, merging and
 * changing skins. Several checks compare attachment pointers, because what a slot shows has to be
 * one particular attachment of a skin and not just one with the same name.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/data/SkeletonData.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

using SkeletonDataTest = EngineTest;

TEST_F(SkeletonDataTest, BadRigsAreRefusedWithPlaceAndReason) {
    // Valid by itself, with one bone, one slot and one palette colour, so that a case below needs
    // only the member that is wrong.
    AddDocument("rigs/base", R"({"bones": {"arm": {}}, "slots": {"arm": {}}, "palette": {"main": "#fff"}})");
    // Pairs the members that are added to the base rig with a part of the expected message. A slot
    // without a bone of its own takes the one with its name, hence the unknown bone "hat". The
    // first word of a key is its time, so in "0 1, 1 2 3" the key at 0 has one value and the next
    // has two.
    const std::pair<std::string, std::string> cases[] = {
        {R"("bones": {"hand": {"parent": "wrist"}})", R"(bones.hand: unknown bone "wrist")"},
        {R"("bones": {"leg": {"reach": {"tip": "arm", "target": "arm"}}})", "not its grandchild"},
        {R"("slots": {"hat": {}})", R"(slots.hat: unknown bone "hat")"},
        {R"("parts": {"arm": "no/picture"})", "parts.arm: no/picture"},
        {R"("skins": {"a": {"palette": {"mian": "#fff"}}})", R"(skins.a: the rig's palette has no "mian")"},
        {R"("skins": {"a": {"palette": {"main": "main"}}})", "no colour"},
        {R"("clips": {"a": {"uses": ["a"]}})", "clips.a: it uses itself"},
        {R"("clips": {"a": {"arm.spin": 1}})", "clips.a.arm.spin: unknown property"},
        {R"("clips": {"a": {"arm.rotate": "1 0, 0 5"}})", "out of order"},
        {R"("clips": {"a": {"arm.rotate": "0 0, 1 5x"}})", R"("5x" is no number)"},
        {R"("clips": {"a": {"arm.rotate": "0 0, 1 5 Quick"}})", "unknown ease"},
        {R"("clips": {"a": {"arm.move": "0 1, 1 2 3"}})", "the key at 0 has 1 values"},
        {R"("clips": {"a": {"arm.rotate": "0 0,, 1 5"}})", "a key needs a time and a value"},
        {R"("clips": {"a": {"arm.rotate": " "}})", "a key needs a time and a value"},
        {R"("clips": {"a": {"arm.show": "fist"}})", R"(no skin has the attachment "fist")"},
        {R"("clips": {"a": {"arm.reach": 1}})", "no reach"},
        {R"("clips": {"a": {"length": 1, "events": "2 late"}})", "cuts off an event"},
    };
    for (const auto& [members, reason] : cases) {
        // The same path serves all cases, so the rig must be read anew each time; a failure kept
        // from the last case would show the wrong reason.
        AddDocument("rigs/bad", R"({"extends": "rigs/base", )" + members + "}");
        // Only part of the message is compared, but the exception must be a ContentError.
        EXPECT_THAT([] { Assets::Require<SkeletonData>("rigs/bad"); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(reason)));
    }
}

TEST_F(SkeletonDataTest, KeysAreReadWhateverTheSpacesBetweenTheirWords) {
    // Being a raw string, it hands \t and \n on as JSON escapes, which the parser turns into a
    // real tab and line break inside the keys.
    AddDocument("rigs/spaced", R"({
        "bones": {"arm": {}}, "slots": {"arm": {}},
        "clips": {
            "tight": {"arm.move": "0 1 2,0.5 3 4 Linear,1 5 6"},
            "loose": {"arm.move": "  0\t1 2 ,\n 0.5  3 4   Linear,1 5 6  "}
        }
    })");
    const SkeletonData& rig = Assets::Require<SkeletonData>("rigs/spaced");
    for (const char* name : {"tight", "loose"}) {
        SCOPED_TRACE(name);
        const std::vector<Timeline::Key>& keys = rig.FindAnimation(name)->timelines.at(0).keys;
        ASSERT_EQ(keys.size(), 3u);
        EXPECT_EQ(keys[1].time, 0.5f);
        // A move has two values; the rest of the vector is filled with zeros.
        EXPECT_EQ(keys[1].value, Vector4(3, 4, 0, 0));
        EXPECT_EQ(keys[1].ease, Ease::Linear);
        EXPECT_EQ(keys[2].value, Vector4(5, 6, 0, 0));
        // The last key names no ease and gets the default, although the key before it says Linear:
        // an ease does not carry over.
        EXPECT_EQ(keys[2].ease, Ease::InOutSine);
    }
    // No length is given, so the time of the last key decides.
    EXPECT_EQ(rig.FindAnimation("tight")->duration, 1);
}

TEST_F(SkeletonDataTest, APartIsTintedByTheFlatsOfThoseColoursThatItHasOne) {
    // The palette runs main, trim, skin, hair, top, sleeves, hands, legs, boots; the arm has a flat for the sleeves
    // only, and the boot for the boots.
    const SkeletonData& rig = Assets::Require<SkeletonData>("rigs/humanoid");
    // The index counts the palette from 0: sleeves are at 5 and boots at 8.
    const struct {
        const char* slot;
        std::size_t colorIndex;
        std::string flat;
    } parts[] = {{"arm_front", 5, "figures/body/arm-sleeves"}, {"foot_back", 8, "figures/body/boot-boots"}};
    for (const auto& [slot, colorIndex, flat] : parts) {
        // The default skin names these attachments like their slots, so one name serves for both
        // lookups.
        const Attachment* part = rig.DefaultSkin().FindAttachment(rig.FindSlotIndex(slot), slot);
        ASSERT_TRUE(part) << slot;
        // Nine colours could tint the part, but those without a picture of their own must leave no
        // entry.
        ASSERT_EQ(part->flats.size(), 1u) << slot;
        EXPECT_EQ(part->flats[0].colorIndex, colorIndex) << slot;
        EXPECT_EQ(part->flats[0].sprite->Path(), flat);
    }
}

TEST_F(SkeletonDataTest, AMergedSkinShowsBothAndKeepsTheOutfitsColours) {
    const SkeletonData& rig = Assets::Require<SkeletonData>("rigs/humanoid");
    const SkinPointer outfit = rig.FindSkin("archer_red");
    const SkinPointer weapon = rig.FindSkin("bow_blue");
    const auto both = std::make_shared<Skin>("both");
    // The outfit goes in first, and the merged skin is expected to keep its palette rather than
    // the weapon's.
    both->AddSkin(*outfit);
    both->AddSkin(*weapon);
    Skeleton skeleton(rig);
    skeleton.SetSkin(both);

    for (const char* slot : {"headgear", "weapon", "foot_front"}) EXPECT_TRUE(skeleton.FindSlot(slot)->GetAttachment());
    EXPECT_EQ(both->GetPalette()->front(), Color::FromHex("#f04a52"));
    // The weapon's attachment carries its own palette, so it stays blue while the rest of the
    // figure is red.
    EXPECT_EQ(skeleton.FindAttachment("ammo", "loaded")->palette->front(), Color::FromHex("#4aafff"));
    EXPECT_TRUE(both->Includes(*outfit));
    EXPECT_TRUE(both->Includes(*weapon));
    // Includes has to look at the colours too, not only at the attachments' names and pictures.
    EXPECT_FALSE(both->Includes(*rig.FindSkin("archer_blue"))) << "the same parts in other colours";
    EXPECT_FALSE(outfit->Includes(*both));
    // The plain sum holds because outfit and weapon have no attachment in common that would be
    // counted once.
    EXPECT_EQ(both->AttachmentCount(), outfit->AttachmentCount() + weapon->AttachmentCount());
}

TEST_F(SkeletonDataTest, SlotsKeepWhatTheyShowThroughAChangeOfSkin) {
    Skeleton skeleton(Assets::Require<SkeletonData>("rigs/humanoid"));
    skeleton.SetSkin("enemy_red");
    skeleton.SetAttachment("face", "out");
    // An empty name empties the slot. That choice must last through a change of skin just like a
    // named attachment.
    skeleton.SetAttachment("hand_front", "");
    // Kept as a pointer, to tell this skin's "out" face from whatever another skin shows there.
    const Attachment* maskedFace = skeleton.FindSlot("face")->GetAttachment();

    skeleton.SetSkin("bounds");
    EXPECT_NE(skeleton.FindSlot("face")->GetAttachment(), maskedFace);
    skeleton.SetSkin("enemy_red");
    // An unknown skin is reported by false and leaves the current one on, as the next two checks
    // show.
    EXPECT_FALSE(skeleton.SetSkin("no_such_skin"));
    EXPECT_EQ(skeleton.FindSlot("face")->GetAttachment(), maskedFace);
    EXPECT_FALSE(skeleton.FindSlot("hand_front")->GetAttachment());
}

}  // namespace
}  // namespace Inkvale
