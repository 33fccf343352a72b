/*
 * Bakes a catalogue of level objects together with one level, and looks at which catalogue entries
 * are refused. Documents are baked first, then levels, and the level check follows only if neither
 * step refused anything.
 */
#include "bake/documents/DocumentStep.h"
#include "bake/levels/LevelStep.h"
#include "tools/bake/BakeFolders.h"

namespace Inkvale {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

using LevelStepTest = BakeFolders;

TEST_F(LevelStepTest, TheCatalogueIsRefusedForATemplateThatIsNoLevelObjectAlsoWhereNoLevelPlacesIt) {
    Author("settings/core/ContentStorage.json", R"({"levelObjects": [
        {"Index": 0, "name": "Plain", "Link": "templates/Plain"},
        {"Index": 1, "name": "Crate", "Link": "templates/Crate"},
        {"Index": 2, "name": "Background", "Link": "templates/Crate"}
    ]})");
    Author("templates/Plain.json", "{}");
    Author("templates/Crate.json", R"({"PhysicalLevelObject": {}})");
    // The level places only the Crate, so a refusal of "Plain" must come from checking the
    // catalogue itself and not from converting a level.
    Author("levels/test/OneCrate.json", R"({"objects": [{"object": "Crate"}]})");

    const std::set<std::string> refusals = Run([](BakeContext& context) {
        BakeDocuments(context);
        BakeLevels(context);
        if (context.Refusals().empty()) CheckLevels(context);
    });
    EXPECT_THAT(refusals, Contains(AllOf(testing::StartsWith("settings/core/ContentStorage.json"),
                                         HasSubstr("\"Plain\" has no LevelObject on its root"))));
    // The Crate's root carries PhysicalLevelObject and not LevelObject by name, and that must be
    // accepted as well.
    EXPECT_THAT(refusals, Not(Contains(HasSubstr("\"Crate\""))));
}

}  // namespace
}  // namespace Inkvale
