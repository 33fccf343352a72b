/*
 * Sends one small struct, Purse, through ToJson and FromJson to fix its stored form, the way
 * stored values meet defaults, and the errors for bad input. Purse names its members once, in
 * Fields, and both directions go through that listing. Reading starts from a default Purse, so its
 * initial values remain wherever the stored text does not replace them.
 */
#include "engine/base/Fields.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

using testing::HasSubstr;

// Gold is 8 rather than 2, so a mix-up of a member's value with its position would show.
INKVALE_ENUM(Coin, None = 0, Copper, Gold = 1 << 3);

struct Purse {
    // The names given here are the stored keys, and their order is the order of writing.
    void Fields(FieldVisitor& visit) {
        visit("weight", weight);
        visit("ticks", ticks);
        visit("favourite", favourite);
        visit("counts", counts);
        visit("notes", notes);
        visit("place", place);
    }

    float weight = 50.0f;
    // Beyond 2^53, so a detour through a double would lose the final 1.
    std::int64_t ticks = 638712864000000001;
    Coin favourite = Coin::Gold;
    OrderedMap<Coin, int> counts{{Coin::Gold, 1}, {Coin::Copper, 2}};
    std::vector<std::string> notes{"first"};
    Vector2 place{0.1f, 2.0f};
};

TEST(FieldsTest, WritesTheStoredForm) {
    // An enum is written as its number when it is a value, but by name when it is a key. 0.1f is
    // written as 0.1, not with the extra digits it has as a double.
    EXPECT_EQ(ToJson(Purse()).Dump(), R"({"weight":50.0,"ticks":638712864000000001,"favourite":8,)"
                                      R"("counts":{"Gold":1,"Copper":2},"notes":["first"],"place":{"x":0.1,"y":2.0}})");
}

TEST(FieldsTest, ReadingMergesOrReplacesCollections) {
    // The key "1" is Copper by number, so keys are read in that form as well as by name. Purse has
    // no field "later", which the default options pass over.
    const Json stored = Json::Parse(R"({"counts":{"1":7},"notes":["second"],"later":true})");
    const auto merged = FromJson<Purse>(stored);
    // Merging keeps Gold's 1 and sets Copper from 2 to 7 in its old place, while a list is added
    // to at its end.
    EXPECT_EQ(ToJson(merged.counts).Dump(), R"({"Gold":1,"Copper":7})");
    EXPECT_THAT(merged.notes, testing::ElementsAre("first", "second"));

    const auto replaced = FromJson<Purse>(stored, {.replacesCollections = true});
    EXPECT_EQ(ToJson(replaced.counts).Dump(), R"({"Copper":7})");
    EXPECT_THAT(replaced.notes, testing::ElementsAre("second"));
}

TEST(FieldsTest, ANaNCostsOnlyItsOwnField) {
    Purse purse;
    purse.weight = std::nanf("");
    purse.ticks = 5;
    // The default of ticks is not 5 and it is stored after weight, so a 5 shows that reading went
    // on past the NaN.
    EXPECT_EQ(FromJson<Purse>(Json::Parse(ToJson(purse).Dump())).ticks, 5);
    EXPECT_EQ(FromJson<Purse>(Json::FromBson(ToJson(purse).ToBson())).ticks, 5);
}

TEST(FieldsTest, BadContentIsRefusedWithPlaceAndReason) {
    // Each text has one mistake, and the message leads to it by path, such as notes[1] for the
    // second note. 3000000000 is above 2147483647, the most a 32-bit int holds. Content options
    // also refuse the unknown field that the default ones ignore.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"wieght":1})", "unknown field \"wieght\""},
        {R"({"favourite":"Tin"})", "favourite: \"Tin\" is no member of Coin"},
        {R"({"notes":["a",3]})", "notes[1]: expected a text"},
        {R"({"counts":{"Gold":3000000000}})", "counts.Gold: 3000000000 is out of range"},
        {R"({"place":[1,2,3]})", "place: expected 2"},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT([&] { FromJson<Purse>(Json::Parse(entry.first), ReadOptions::Content()); },
                    testing::ThrowsMessage<FieldError>(HasSubstr(entry.second)));
    }
}

TEST(FieldsTest, DamagedJsonIsAnErrorAndNeverACrash) {
    // Nesting this deep could exhaust the stack of a parser that recursed without a limit.
    EXPECT_THROW(Json::Parse(std::string(100000, '[')), JsonError);
    const std::string text = ToJson(Purse()).Dump();
    const std::string bson = ToJson(Purse()).ToBson();
    // Tries every cut from the empty text to one character short. The closing brace comes last, so
    // none of them is complete.
    for (std::size_t length = 0; length < text.size(); ++length) {
        EXPECT_THROW(Json::Parse(text.substr(0, length)), JsonError);
    }
    for (std::size_t length = 0; length < bson.size(); ++length) {
        EXPECT_THROW(Json::FromBson(bson.substr(0, length)), JsonError);
    }
}

}  // namespace
}  // namespace Inkvale
