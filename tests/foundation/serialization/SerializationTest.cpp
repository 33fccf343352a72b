/*
 * Tests the serialized forms of dictionaries, tagged values and objects, and the carrying over of
 * changed fields. Most tests write to JSON and read it back, or compare the JSON itself.
 */
#include "foundation/FoundationTest.h"
#include "foundation/inspector/PropertyAttributes.h"
#include "foundation/serialization/JSONSerializedValue.h"
#include "foundation/serialization/SerializableDictionary.h"
#include "foundation/serialization/SerializeUtility.h"
#include "foundation/serialization/SerializedValue.h"

namespace Inkvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Lamp : Object, IMarkedFields {
    void Fields(FieldVisitor& visit) override {
        visit("watts", watts);
        visit("label", label);
    }
    // Only `watts` carries the mark, so differences in `label` are invisible to a comparison that
    // asks for it.
    bool HasAttribute(std::string_view field, std::type_index attribute) const override {
        return field == "watts" && attribute == typeid(OverrideAttribute);
    }
    int watts = 40;
    std::string label;
};

using SerializationTest = FoundationTest;

TEST_F(SerializationTest, ADictionaryIsBuiltFromItsListsAndNeverWrittenBack) {
    struct Scores : SerializableDictionary<std::string, int> {};
    const Json authored = Json::Parse(R"({"keysList": ["a", "b", "a", "c"], "valuesList": [1, 2, 3]})");
    auto scores = FromJson<Scores>(authored);
    // Pairs are read in order: "a" gets 1, "b" gets 2, then "a" is overwritten with 3 at its old
    // place. "c" has no value and is left out.
    EXPECT_THAT(scores.Keys(), ElementsAre("a", "b"));
    EXPECT_THAT(scores.Values(), ElementsAre(3, 2));
    EXPECT_THROW(scores.Add("a", 0), std::invalid_argument);
    // Changes the dictionary but not the two lists it was built from, and the lists are what gets
    // written.
    scores.Add("z", 9);
    EXPECT_EQ(ToJson(scores), authored);
}

TEST_F(SerializationTest, ValuesComeBackAsTheirOwnType) {
    const auto tagged = FromJson<SerializedValue>(ToJson(SerializedValue(Vector2(1, 2), "offset")));
    EXPECT_EQ(std::get<Vector2>(tagged.Value()), Vector2(1, 2));
    // A type that the value cannot hold is refused at construction, not when it is written.
    EXPECT_THROW(SerializedValue(typeid(double), "wide"), std::out_of_range);

    // The type needs a registered name, as reading has to create the object from what was written.
    TypeRegistry::Add<Lamp>("Lamp");
    const auto lamp = Make<Lamp>();
    JSONSerializedValue holder;
    holder.SetValue(lamp);
    // Changed after it was handed over, and 60 is read back: the holder keeps the object and
    // writes its state at that time.
    lamp->watts = 60;
    const auto read = FromJson<JSONSerializedValue>(ToJson(holder));
    EXPECT_EQ(dynamic_cast<Lamp&>(*std::get<std::shared_ptr<Object>>(read.Value())).watts, 60);
}

TEST_F(SerializationTest, OnlyMarkedDifferencesAreCarriedOver) {
    Lamp reference;
    Lamp changed;
    changed.label = "desk";
    EXPECT_THAT(SerializeUtility::DiffFields(reference, changed, typeid(OverrideAttribute)), IsEmpty());
    changed.watts = 75;
    for (const SerializedField& field : SerializeUtility::DiffFields(reference, changed, typeid(OverrideAttribute)))
        field.ApplyValue(&reference);
    // A field the object does not have is skipped without an error.
    SerializedField{"absent", "1"}.ApplyValue(&reference);
    EXPECT_EQ(ToJson(reference).Dump(), R"({"watts":75,"label":""})");
}

}  // namespace
}  // namespace Inkvale
