/*
 * Runs the import of skin tables against a local HTTP server and a temporary project folder, then
 * reads the written settings back as the types that use them. Import sets the server's answer,
 * waits for the import and parses the resulting file, so the tests judge what reached the disk.
 * The enumeration sources are compared as text. The last tests cover the downloader and the cell
 * parser by themselves.
 */
#include <cstdlib>

#include "bake/BakeFiles.h"
#include "core/import/CSVDownloader.h"
#include "core/import/CSVParseUtility.h"
#include "core/import/CommonContentSettings.h"
#include "core/skins/PetWeaponSkinSettings.h"
#include "core/skins/WeaponSkinSettings.h"
#include "engine/base/Fields.h"
#include "engine/base/FileBytes.h"
#include "foundation/http/HttpFixture.h"
#include "import/ContentImport.h"
#include "pets/actor/PetSkinsSettings.h"
#include "platform/desktop/TemporaryFolder.h"
#include "shooting/skins/ShooterSkinsSettings.h"

namespace Inkvale {

namespace {

using testing::HasSubstr;

class ContentImportTest : public HttpFixture {
protected:
    ContentImportTest() {
        // Both hosts must point at the local server before a test makes its first request. The
        // base class is constructed first, so the server's address is known here.
        setenv("INKVALE_SHEETS_TOKEN_HOST", server.Url().c_str(), 1);
        setenv("INKVALE_SHEETS_DOCUMENT_HOST", server.Url().c_str(), 1);
        // Each catalogue starts from an empty settings object, and from a small enumeration if it
        // names a file for one, so a test can import any of them without further setup.
        for (const SkinCatalogue& catalogue : SkinCatalogue::All()) {
            BakeFiles::Write(FileOf(catalogue), "{}");
            if (!catalogue.enumerationFile.empty())
                BakeFiles::Write(project.Path() / catalogue.enumerationFile, Header);
        }
    }

    std::filesystem::path FileOf(const SkinCatalogue& catalogue) const {
        return project.Path() / fmt::format("content/settings/skins/{}.json", catalogue.name);
    }

    template <class T>
    T Import(const SkinCatalogue& catalogue, std::string_view tab, int code = 200) {
        server.Answer(code, tab);
        // Waits for the import to end before the file is read; a failure inside it is thrown here,
        // and the read below is then skipped.
        Await(Make<ContentImport>(catalogue, project.Path())->ReimportContent());
        return FromJson<T>(Json::Parse(BakeFiles::ReadWritten(FileOf(catalogue))), ReadOptions::Content());
    }

    static constexpr std::string_view Header = "INKVALE_ENUM(Skin, None = 0,\n Archer = 2, Wendy = 74);";
    TemporaryFolder project;
    const SkinCatalogue& shooters = SkinCatalogue::All()[0];
};

TEST_F(ContentImportTest, FillsTheOutfitsAndAppendsNewOnesToTheEnumeration) {
    // This answer is for the token request, so the refresh must finish before Import replaces it
    // with the table. The table's request then has to carry "Bearer fresh".
    server.Answer(200, R"({"access_token": "fresh"})");
    Await(CommonContentSettings::Instance().RefreshGoogleToken());
    BakeFiles::Write(FileOf(shooters), R"({"progressReachInfo": [{"skinType": "Lara"}], "skinsData": [{}]})");
    // The first row is a heading, Newcomer has a name but no cells, and the blank row ends the
    // table, so "Ignored" is not taken up.
    const auto settings =
        Import<ShooterSkinsSettings>(shooters, "head\r\nNewcomer\r\nArcher,Fat,x,Female,r,b,g,d,,\r\n\r\nIgnored");

    EXPECT_THAT(server.Requests().back(), testing::AllOf(HasSubstr("gid=1566311688"), HasSubstr("Bearer fresh")));
    // The blank entry authored above has given way to the Archer's, while progressReachInfo, which
    // the table does not supply, is kept.
    EXPECT_EQ(settings.skinsData.size(), 1u);
    EXPECT_EQ(settings.progressReachInfo.size(), 1u);
    EXPECT_EQ(settings.GetAssetSkin(ShooterSkinType::Archer, ShooterColorType::None), "r");
    EXPECT_EQ(TimesLogged("Can't find shooter skin type Newcomer"), 1);
    // Newcomer gets 75, one past Wendy's 74, and not 3, the first gap after Archer. The pattern
    // ends right behind it, so it also shows that nothing was appended for "Ignored".
    EXPECT_THAT(ReadFileBytes(project.Path() / shooters.enumerationFile),
                testing::Optional(testing::ContainsRegex("Wendy = 74,\n +Newcomer = 75.;$")));
}

TEST_F(ContentImportTest, ABadRowOrAFailedDownloadChangesNoFile) {
    // An unknown word, a number in place of a word, a row with too few cells, and a name that is
    // no identifier and would spoil the enumeration's source.
    for (const std::string row :
         {"Archer,Huge,x,Male,r,b,g,d,,", "Archer,1,x,Male,r,b,g,d,,", "Archer,Fat", "A); int b("}) {
        // Newcomer stands before the bad row and could be appended by itself. The unchanged
        // enumeration below thus shows that no name is written until the whole table has been
        // read.
        EXPECT_THROW(Import<ShooterSkinsSettings>(shooters, "head\nNewcomer\n" + row), std::runtime_error) << row;
    }
    EXPECT_THROW(Import<ShooterSkinsSettings>(shooters, "", 401), std::runtime_error);
    EXPECT_EQ(ReadFileBytes(FileOf(shooters)), "{}");
    EXPECT_EQ(ReadFileBytes(project.Path() / shooters.enumerationFile), Header);
}

TEST_F(ContentImportTest, WeaponsAndPetsLoadAsTheirSettings) {
    const std::string rest(13, ',');
    // Both rows name the same skin: they must end as one entry, and the later row's Throw replaces
    // Hand.
    const auto weapons = Import<WeaponSkinSettings>(
        SkinCatalogue::All()[1],
        fmt::format("head\nBowDefault,,,,,,,,Sniper,Hand,Bow{0}\nBowDefault,,,,,,,,Sniper,Throw,Bow{0}", rest));
    EXPECT_EQ(weapons.data.size(), 1u);
    EXPECT_EQ(weapons.GetAimingType(WeaponSkinType::BowDefault), ShooterAimingType::Throw);

    std::string row = "head\nPartyCat";
    // Cells carry their column number, counted from the name as 0, so a wrong column shows up in
    // the result: the expected "c22" is column 22.
    for (int cell = 1; cell <= 28; ++cell) row += fmt::format(",c{}", cell);
    const auto pets = Import<PetSkinsSettings>(SkinCatalogue::All()[2], row);
    EXPECT_EQ(pets.GetIdleFxsKey(PetSkinType::PartyCat, ShooterColorType::None), "c22");

    // This table has two heading rows, where the others have one.
    const auto attacks =
        Import<PetWeaponSkinSettings>(SkinCatalogue::All()[3], "a\nb\nPartyCat,bolt_red,nothing,,t,p,a,d,i");
    EXPECT_TRUE(attacks.FindProjectileSprite(PetSkinType::PartyCat, ShooterColorType::Default));
    EXPECT_EQ(attacks.FindPetInvokeFxKey(PetSkinType::PartyCat), "i");
}

TEST_F(ContentImportTest, AFailedDownloadIsReportedAndKeepsTheOldFile) {
    const auto file = project.Path() / "tab.csv";
    server.Answer(200, "a,b");
    Await(CSVDownloader::DownloadDataAsync("doc", file, 1));
    server.Answer(500, "broken");
    // The second download goes to the same path, so the check below shows that the error's body
    // "broken" did not overwrite the earlier table.
    EXPECT_THROW(Await(CSVDownloader::DownloadDataAsync("doc", file, 1)), std::runtime_error);
    EXPECT_EQ(ReadFileBytes(file), "a,b");
}

TEST(CSVParseUtilityTest, KeepsEmptyCellsAndRefusesItemsThatAreNoIntegers) {
    // Two commas make three cells; dropping the empty ones at the end would shift or shorten a
    // row.
    EXPECT_THAT(CSVParseUtility::ParseRowsToArray("a,,"), testing::ElementsAre("a", "", ""));
    EXPECT_THAT(CSVParseUtility::ParseToIntArray("1/ 2 /3"), testing::ElementsAre(1, 2, 3));
    // A leading digit is not enough: "2x" is refused as a whole and not read as 2, whereas spaces
    // around an item are accepted above.
    EXPECT_THROW(CSVParseUtility::ParseToIntArray("1/2x"), std::invalid_argument);
}

}  // namespace

}  // namespace Inkvale
