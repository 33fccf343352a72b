/*
 * Bakes small authored documents in a scratch project and compares the refusals, or the baked
 * files, with what is expected. A run yields its refusals as a set of texts, so an empty set means
 * success.
 */
#include "bake/documents/DocumentStep.h"
#include "tools/bake/BakeFolders.h"

namespace Inkvale {
namespace {

using testing::ElementsAre;

class DocumentStepTest : public BakeFolders {
protected:
    std::set<std::string> BakeAndCheck() {
        return Run([](BakeContext& context) {
            BakeDocuments(context);
            // The check reads what the bake produced, so it runs only after a bake without
            // refusals; otherwise one bad document could be reported twice.
            if (context.Refusals().empty()) CheckDocuments(context);
        });
    }
};

TEST_F(DocumentStepTest, EachRowOfATableBecomesAFile) {
    Author("templates/Dot.json", R"({"params":{"size":1},"scale":"$size"} // the base)");
    Author("templates/dots.table.json", R"({"$defaults":{"extends":"templates/Dot"},"Big":{"with":{"size":3}}})");

    EXPECT_THAT(BakeAndCheck(), testing::IsEmpty());
    // The row gives only "with"; "extends" comes from the table's "$defaults", and the row's key
    // "Big" names the file.
    EXPECT_EQ(Baked("templates/Big.json"), R"({"extends":"templates/Dot","with":{"size":3}})");
}

TEST_F(DocumentStepTest, RefusalsNameFilePlaceAndReason) {
    Author("settings/Layers.json", R"({"class":"LayerList","names":["Default"]})");
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"scale\": }", "line 2"},
        {R"({"children":[{"name":"Arm","Wing":{}}]})", "Bad/Arm: unknown component \"Wing\""},
        {R"({"children":[{"name":"Arm","colour":1}]})", "Bad/Arm: unknown field \"colour\""},
        {R"({"layer":"Moon"})", "Bad.layer: unknown layer \"Moon\""},
        {R"({"extends":"templates/Gone"})", "there is no file \"templates/Gone\""},
        {R"({"extends":"templates/Bad"})", "extends itself"},
        {R"({"extends":"settings/Layers","with":{"size":1}})", "has no parameter \"size\""},
    };
    // Each round overwrites the same Bad.json, so the previous fault is gone and exactly one
    // refusal must remain.
    for (const auto& [json, reason] : cases) {
        Author("templates/Bad.json", json);
        EXPECT_THAT(BakeAndCheck(),
                    ElementsAre(AllOf(testing::StartsWith("templates/Bad.json: "), testing::HasSubstr(reason))));
    }
}

}  // namespace
}  // namespace Inkvale
