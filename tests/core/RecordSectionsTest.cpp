/*
 * Checks records whose type can be given further sections at run time, which its Fields then
 * visits among its own fields. The list of sections belongs to the record's type and lasts for the
 * process, while the values belong to each object. A section is found by its type, sorted by its
 * order and written under its name. The tests write records as JSON, read them back and copy them
 * to see that these rules hold together.
 */
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/utils/RecordSections.h"

namespace Inkvale {
namespace {

struct Rules {
    void Fields(FieldVisitor& visit) {
        visit("points", points);
        visit("label", label);
    }

    int points = 3;
    std::string label = "plain";
};

struct Looks {
    void Fields(FieldVisitor& visit) { visit("scale", scale); }

    float scale = 1.0f;
};

// Is never added to a record, so that asking for it must fail.
struct Unadded {
    void Fields(FieldVisitor&) {}
};

// Each test has a record of its own, since the sections that a record has been given last for the process.
template <int Test>
struct Record : RecordSections<Record<Test>> {
    void Fields(FieldVisitor& visit) {
        visit("first", first);
        // The base depends on the template's parameter, so its method is found only through this.
        this->VisitSections(visit);
        visit("last", last);
    }

    int first = 1;
    int last = 2;
};

TEST(RecordSectionsTest, SectionsAreVisitedByOrderWhereTheRecordPutsThemWithTheirAddersDefaults) {
    using R = Record<1>;
    // Made while the type has no sections yet; they must turn up in it later all the same.
    const R madeBefore;
    // Added first but with the higher order, so it comes after the rules.
    R::AddSection<Looks>("looks", 200);
    // The value given here is the default for new records, in place of the 3 and "plain" that the
    // struct sets itself.
    R::AddSection<Rules>("rules", 100, {7, "seven"});

    const Json expected =
        Json::Parse(R"({"first": 1, "rules": {"points": 7, "label": "seven"}, "looks": {"scale": 1.0}, "last": 2})");
    EXPECT_EQ(ToJson(R()).Dump(), expected.Dump());
    // A record made before its sections were added has them too, as soon as it is asked.
    EXPECT_EQ(ToJson(madeBefore).Dump(), expected.Dump());
    EXPECT_EQ(madeBefore.Section<Rules>().label, "seven");

    R read;
    // Only the fields named are changed: the label is not among them and keeps "seven".
    ReadJson(read, Json::Parse(R"({"rules": {"points": 9}, "looks": {"scale": 2}, "last": 5})"),
             ReadOptions::Content());
    EXPECT_EQ(read.Section<Rules>().points, 9);
    EXPECT_EQ(read.Section<Rules>().label, "seven");
    EXPECT_EQ(read.Section<Looks>().scale, 2.0f);
    EXPECT_EQ(read.last, 5);
    // An unknown field is refused inside a section just as it is in the record itself.
    EXPECT_THROW(ReadJson(read, Json::Parse(R"({"rules": {"speed": 1}})"), ReadOptions::Content()), FieldError);
    EXPECT_THROW(ReadJson(read, Json::Parse(R"({"colours": {}})"), ReadOptions::Content()), FieldError);
}

// Sections in two places, each a range of orders, as the settings hub has: a plain field among the plain ones, the
// groups further on.
struct TwoPlaces : RecordSections<TwoPlaces> {
    void Fields(FieldVisitor& visit) {
        visit("first", first);
        // The upper bound is not included and the lower one below is, so a section falls in
        // exactly one place: order 99 comes before the middle field and 100 after it.
        VisitSections(visit, std::numeric_limits<int>::min(), 100);
        visit("middle", middle);
        VisitSections(visit, 100);
    }

    int first = 1;
    int middle = 2;
};

TEST(RecordSectionsTest, EachPlaceVisitsTheSectionsOfItsOrdersAndASectionMayBeAPlainField) {
    TwoPlaces::AddSection<Rules>("rules", 100);
    // A bare int shows as a plain field. Its type is still what it is looked up by.
    TwoPlaces::AddSection<int>("count", 0, 5);
    TwoPlaces::AddSection<Looks>("looks", 99);

    TwoPlaces record;
    EXPECT_EQ(ToJson(record).Dump(), Json::Parse(R"({"first": 1, "count": 5, "looks": {"scale": 1.0}, "middle": 2,
                              "rules": {"points": 3, "label": "plain"}})")
                                         .Dump());
    ReadJson(record, Json::Parse(R"({"count": 8})"), ReadOptions::Content());
    EXPECT_EQ(record.Section<int>(), 8);
}

TEST(RecordSectionsTest, EachRecordHoldsItsOwnSectionsAndACopyCopiesThem) {
    using R = Record<2>;
    R::AddSection<Rules>("rules", 0);

    R original;
    // The three values, 10, 20 and 30, are set after each copy, so a section shared by two records
    // would show the later number in both.
    original.Section<Rules>().points = 10;
    R copy = original;
    copy.Section<Rules>().points = 20;
    R assigned;
    // Assigning to a record that exists is another path than constructing a copy, so it is checked
    // too.
    assigned = copy;
    assigned.Section<Rules>().points = 30;
    // Made after all the changes, it still has 3: writing to a record does not touch the defaults.
    const R other;

    EXPECT_EQ(original.Section<Rules>().points, 10);
    EXPECT_EQ(copy.Section<Rules>().points, 20);
    EXPECT_EQ(assigned.Section<Rules>().points, 30);
    EXPECT_EQ(other.Section<Rules>().points, 3);

    // Copying through the visit, as cloning does, copies the value and not the section.
    R cloned;
    CloneMap clones;
    FieldCodec<R>::Copy(cloned, copy, clones);
    // If the clone shared its section, this 40 would show in copy in place of its 20.
    cloned.Section<Rules>().points = 40;
    EXPECT_EQ(copy.Section<Rules>().points, 20);
    EXPECT_EQ(cloned.Section<Rules>().points, 40);
}

TEST(RecordSectionsTest, AddingASectionAgainAsAtASecondBootKeepsOneAndItsPlace) {
    using R = Record<3>;
    R::AddSection<Rules>("rules", 100);
    R::AddSection<Looks>("looks", 200);
    R kept;
    kept.Section<Rules>().points = 11;
    // Adding a type again under its name replaces the default for new records, here 5 and "again",
    // and makes no second entry.
    R::AddSection<Rules>("rules", 100, {5, "again"});
    R::AddSection<Looks>("looks", 200);

    EXPECT_EQ(
        ToJson(R()).Dump(),
        Json::Parse(R"({"first": 1, "rules": {"points": 5, "label": "again"}, "looks": {"scale": 1.0}, "last": 2})")
            .Dump());
    // What a record already holds stays its own.
    EXPECT_EQ(kept.Section<Rules>().points, 11);
}

TEST(RecordSectionsTest, ASectionThatNoOneAddedIsRefusedByNameAndATypeHasOneName) {
    using R = Record<4>;
    R::AddSection<Rules>("rules", 0);
    const R record;
    // The exception is caught by hand because its text is checked: it has to name both the missing
    // section and the record.
    try {
        (void)record.Section<Unadded>();
        FAIL() << "a section that was never added was handed out";
    } catch (const std::logic_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("has no section Unadded"));
        EXPECT_THAT(error.what(), testing::HasSubstr("Record<4>"));
    }
    // A section is found by its type, so the same type may not come in under a second name. The
    // refused call leaves the record as it was, as the next check shows.
    EXPECT_THROW(R::AddSection<Rules>("otherRules", 0), std::logic_error);
    EXPECT_EQ(ToJson(record).Dump(),
              Json::Parse(R"({"first": 1, "rules": {"points": 3, "label": "plain"}, "last": 2})").Dump());
}

}  // namespace
}  // namespace Inkvale
