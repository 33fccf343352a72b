/*
 * Checks how a player's consent is asked for, kept under the preference cons and passed on, how
 * the privacy form goes, and in which language and layout the popup's texts come. Most tests boot
 * the game and mix text commands with direct calls on UserConsentManager. Services are replaced
 * after the boot, and the replacement answers the commands that follow. The tests of
 * ConsentTextsTest need no game and call the text code directly.
 */
#include "app/GameTest.h"
#include "engine/text/Utf8.h"
#include "foundation/consent/NetworkStatusProvider.h"
#include "foundation/consent/UserConsentManager.h"
#include "foundation/consent/texts/TextConverters.h"
#include "foundation/consent/texts/UserConsentLocalization.h"
#include "foundation/http/HttpOutboundRequests.h"
#include "platform/ISystemShell.h"
#include "platform/NetworkState.h"
#include "platform/PreferenceStore.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/sdks/SimulatedConsent.h"
#include "platform/sdks/IMediationSdk.h"
#include "support/LoopbackServer.h"

namespace Inkvale {
namespace {

using testing::ElementsAre;

class ConsentTest : public GameTest {
protected:
    // Looked up at each call, so no reference is kept over a boot. The cast throws std::bad_cast
    // if another kind of service is in place.
    static SimulatedConsent& Sdk() { return dynamic_cast<SimulatedConsent&>(Platform::Consent()); }

    // Gives back each answer that the callback got, so a caller can tell no answer from false and
    // from an answer given twice. It also compares the object counts of before and after, to find
    // anything that the form left in the scene.
    std::vector<bool> ShowPrivacyOptions() {
        std::vector<bool> answers;
        const Json objects = Run("state").At("counts").At("objects");
        // The callback writes to a local by reference, so the wait below has to span the whole
        // course of the form.
        UserConsentManager::Instance()->ShowCMPFromSettings([&](bool wasShown) { answers.push_back(wasShown); });
        EXPECT_EQ(Run("wait 0.2\nstate").At("counts").At("objects"), objects);
        return answers;
    }
};

TEST_F(ConsentTest, TheFirstStartWaitsForThePlayerAndTheNextDoesNot) {
    Boot("--consent manual");
    // No receiver hears of a consent while the player has not answered.
    const std::string heard = Run("wait 120\nevents").Dump();
    EXPECT_THAT(heard, testing::Not(testing::HasSubstr("attribution_consent")));
    EXPECT_THAT(heard, testing::Not(testing::HasSubstr("backend_collection")));
    EXPECT_FALSE(Platform::Mediation().HasUserConsent());
    // The answer is stored as soon as Accept is pressed, but the level comes later: there is none
    // after a wait of 1.5, and draw_001 is there after 1 more.
    Run(R"(pref cons
           expect /value null
           press Accept
           pref cons
           expect /value 1
           wait 1.5
           state
           expect /level null
           wait 1
           state
           expect /level/title "draw_001"
           events
           expect /events {"name": "attribution_consent", "data": true})");

    // Consent is manual again and nobody presses Accept, so only the stored answer can let this
    // start get through.
    Boot("--consent manual");
    Run("until state Initialized");
}

TEST_F(ConsentTest, AWithdrawnConsentIsPassedOnAsRefusedAndTheNoticeDoesNotRenewIt) {
    // Starts with the refusal already stored, as -1.
    Boot("--pref cons=-1");
    std::vector<Json> heard;
    for (const Json& entry : Events()) {
        if (entry.At("name") == "attribution_consent" || entry.At("name") == "backend_collection")
            heard.push_back(entry.At("data"));
    }
    // Exactly two entries, both false: a missing event fails here just as one sent twice does.
    EXPECT_THAT(heard, ElementsAre(false, false));
    EXPECT_FALSE(Platform::Mediation().HasUserConsent());

    UserConsentManager::Instance()->ShowGdprFromSettings();
    // Accept on the notice opened from the settings leaves the stored -1 as it was.
    Run("wait 1\npress Accept\npref cons\nexpect /value -1");
}

TEST_F(ConsentTest, TheFormIsRememberedOnlyWhenItCouldBeAskedFor) {
    // Each row gives the boot options, the form's status and whether it fails, then what is
    // expected. A required form is remembered online even when it fails, as in the second row, but
    // not offline, as in the last. The button is absent after a failure and when no form is
    // required.
    const struct {
        const char* options;
        ConsentStatus status;
        bool fails;
        bool isRemembered;
        bool hasButton;
    } cases[] = {{"", ConsentStatus::Required, false, true, true},
                 {"", ConsentStatus::Required, true, true, false},
                 {"", ConsentStatus::Obtained, false, false, true},
                 {"", ConsentStatus::NotRequired, false, false, false},
                 {"--offline", ConsentStatus::Required, false, false, true}};
    for (const auto& row : cases) {
        // The distance from the start of the array is the row's index, 0 to 4, which a failure
        // then names.
        SCOPED_TRACE(&row - cases);
        // A new player for each row, or a cmpwas stored by one row would still be there in the
        // next.
        BootNewPlayer(std::string("--consent manual ") + row.options);
        // Set while the popup still holds up the start: the form is reached only after Accept, so
        // status and error must be in place before that press.
        Sdk().status = row.status;
        if (row.fails) Sdk().formError = FormError{3, "no form"};
        Run("wait 0.5\npress Accept\nuntil state Playing");
        EXPECT_EQ(Platform::Preferences().HasKey("cmpwas"), row.isRemembered);
        EXPECT_EQ(UserConsentManager::Instance()->NeedShowCMPButton(), row.hasButton);
    }
}

TEST_F(ConsentTest, ThePrivacyOptionsAnswerAsTheFormWentAndLeaveNothingBehind) {
    BootScene("{}");
    // With the status as it is after the boot the callback is not called at all, which is not the
    // same as an answer of false.
    EXPECT_THAT(ShowPrivacyOptions(), ElementsAre());
    Sdk().status = ConsentStatus::Obtained;
    EXPECT_THAT(ShowPrivacyOptions(), ElementsAre(true));
    // An error without any details still counts as a failure: what matters is that the optional is
    // filled.
    Sdk().formError = FormError{};
    EXPECT_THAT(ShowPrivacyOptions(), ElementsAre(false));
    // Cleared first, so that the next false can come only from the lost network.
    Sdk().formError.reset();
    Platform::Network().Report(NetworkReachability::NotReachable);
    EXPECT_THAT(ShowPrivacyOptions(), ElementsAre(false));
}

TEST_F(ConsentTest, TheProbeWantsASuccessStatus) {
    BootScene("{}");
    // Requests have to go out over HTTP here, since the probe is to reach the loopback server.
    Platform::Services().requests = std::make_shared<HttpOutboundRequests>();
    LoopbackServer server;
    const auto probe = Make<NetworkStatusProvider>();
    probe->probeUrl = server.Url("/");
    // Both codes are answers from a server that was reached, but only 204 lies in the success
    // range, so 503 must not count as connected.
    for (const int code : {204, 503}) {
        server.Answer(code);
        // The result arrives in a later frame, so the loop below runs frames until it is there.
        const auto status = probe->CheckConnection();
        while (!status.IsDone()) driver->RunFrame();
        EXPECT_EQ(status.Get() == InternetConnectionStatus::Connected, code == 204);
    }
    EXPECT_THAT(server.Requests().at(0), testing::StartsWith("HEAD / "));
}

TEST_F(ConsentTest, TheDevicesLocaleChoosesTheLanguageAndEnglishIsTheFallBack) {
    BootScene("{}");
    const auto texts = Make<UserConsentLocalization>();
    texts->localizations = {{"pt-PT"}, {"pt-BR"}, {"iw-IL"}, {"en-US"}};
    // Each row is system, language, country and the expected choice. Portuguese with BR finds
    // pt-BR, while a country without an entry gives pt-PT. Hebrew comes as "he" but is listed
    // under its older code "iw". Japanese has no entry and ends in English. The last row ends
    // there too, although pt-BR exists, because its system string names no API level.
    const std::array<std::string, 4> cases[] = {{"Linux API-33", "pt", "BR", "pt-BR"},
                                                {"api-21", "pt", "AO-x", "pt-PT"},
                                                {"api-33", "he", "", "iw-IL"},
                                                {"api-33", "ja", "JP", "en-US"},
                                                {"Linux", "pt", "BR", "en-US"}};
    for (const auto& [system, language, country, expected] : cases) {
        Platform::Services().device = std::make_shared<DesktopDevice>(
            DeviceFacts{.operatingSystem = system, .language = language, .country = country});
        // The device is replaced in each turn, so the language has to be detected anew.
        texts->DetectLanguage();
        EXPECT_EQ(texts->GetLocalization().languageIso, expected);
    }
    texts->SetLanguage("xx");
    EXPECT_EQ(texts->GetLocalization().languageIso, "en-US");
}

/// Opens nothing, and answers as a machine with or without a program to open pages would.
class PageShell final : public ISystemShell {
public:
    bool OpenUrl(const std::string& url) override {
        // Noted before the answer, so a page that could not be opened is in the list too.
        opened.push_back(url);
        return canOpen;
    }
    std::string Clipboard() const override { return {}; }
    void SetClipboard(const std::string&) override {}
    void SetScreenAlwaysOn(bool) override {}

    bool canOpen = true;
    std::vector<std::string> opened;
};

TEST_F(ConsentTest, TheLinksOpenTheGamesOwnPagesOrSayWhereTheyAre) {
    Boot("--consent manual");
    // The test keeps a share of the object it hands to the game, so it can change canOpen and read
    // opened between commands.
    const auto shell = std::make_shared<PageShell>();
    Platform::Services().shell = shell;
    const auto texts = [&] { return Run("state").At("texts").Dump(); };
    for (const auto& [button, page] : {std::pair{"Terms", "legal/terms.html"}, {"Privacy", "legal/privacy.html"}}) {
        SCOPED_TRACE(button);
        const std::filesystem::path expected = Platform::Folders().shippedFiles / page;
        // A link is worth something only if the page was shipped, so the file itself is checked
        // and not just its path.
        EXPECT_TRUE(std::filesystem::is_regular_file(expected));
        // Emptied in each turn, because exactly one page is expected. After the turn of Terms the
        // list holds two, the refused one included.
        shell->opened.clear();
        shell->canOpen = true;
        Run(std::string("press ") + button);
        EXPECT_THAT(shell->opened, ElementsAre(expected.string()));
        EXPECT_THAT(texts(), testing::Not(testing::HasSubstr("Nothing on this computer")));

        shell->canOpen = false;
        Run(std::string("press ") + button);
        // The texts are dumped as JSON, where a line break is written as a backslash and an n,
        // hence the doubled backslashes.
        EXPECT_THAT(texts(), testing::HasSubstr("Nothing on this computer can open the page.\\nIt is here:\\n" +
                                                expected.string()));
    }
    // A page that opens takes the message of the last one away.
    shell->canOpen = true;
    Run("press Terms");
    EXPECT_THAT(texts(), testing::Not(testing::HasSubstr("Nothing on this computer")));
    // The message does not stand in the way of the answer.
    Run("press Accept\npref cons\nexpect /value 1");
}

TEST_F(ConsentTest, WhereAPageIsIsSaidInThePopupsLanguageWhateverTheGamesIs) {
    // The game speaks German, and the popup the device's language.
    Boot("--pref language=German");
    const auto shell = std::make_shared<PageShell>();
    shell->canOpen = false;
    Platform::Services().shell = shell;
    const std::string page = (Platform::Folders().shippedFiles / "legal/terms.html").string();
    struct Case {
        const char* device;
        std::string said;
    };
    const Case cases[] = {
        {"en-US", "Nothing on this computer can open the page.\nIt is here:\n" + page},
        {"fr-FR", "Rien sur cet ordinateur ne peut ouvrir la page.\nElle se trouve ici :\n" + page},
        {"pt-BR", "Nada neste computador consegue abrir a página.\nEla está aqui:\n" + page},
        // Each line in visual order on its own, and the path as it stands.
        {"iw-IL", ".ףדה תא חותפל לוכי אל הזה בשחמב רבד םוש\n:ןאכ אצמנ אוה\n" + page},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        // Opens the popup anew in the language of the case, within the same boot.
        UserConsentManager::Instance()->ShowGdprWithoutConsentWithLanguage(c.device);
        const Json texts = Run("wait 0.5\npress Terms\nstate").At("texts");
        // The expected text goes through the same dump, which escapes it alike and puts it in
        // quotes, so it must match a whole text and not a part of one.
        EXPECT_THAT(texts.Dump(), testing::HasSubstr(Json(c.said).Dump()));
        // These words would show if the message followed the game's German.
        EXPECT_THAT(texts.Dump(), testing::Not(testing::HasSubstr("Auf diesem Computer")));
        // Closes the popup, so that the next language starts without it.
        Run("press Accept\nwait 0.5");
    }
}

TEST(ConsentTextsTest, LabelsAreCountedAndReversedInCharacters) {
    const UserConsentLanguage french{"fr"};
    // These 17 characters, spaces included, stay on one line, though they take 32 bytes in UTF-8.
    // One letter more, as in the next check, and the label breaks at its last space.
    EXPECT_EQ(french.LinkLabel("éééééééé éééé ééé"), "éééééééé éééé ééé");
    EXPECT_EQ(french.LinkLabel("éééééééé éééé éééé"), "éééééééé éééé\néééé");
    EXPECT_EQ(UserConsentLanguage{"iw-IL"}.Label("\u05D0\u05D1"), "\u05D1\u05D0");
}

TEST(ConsentTextsTest, ArabicIsJoinedAndLaidOutFromTheRight) {
    // "salaam" with a diacritic, a Latin name and a number.
    EXPECT_EQ(TextConverters::ShapeArabic(U"\u0633\u064E\u0644\u0627\u0645 Big Ink \u064A 12"),
              U"\u0661\u0662 \uFEF1 Big Ink \uFEE1\uFEFC\uFEB3");

    UserConsentLanguage arabic{"ar", "\u0628\u0637 <companyname> \u0645"};
    // The company's name gets a line of its own between the parts around it, and each line ends in
    // a break. The space that closed the first part stands in front once that line is reversed.
    EXPECT_EQ(Utf8::Decode(arabic.Description("Ink")), U" \uFEC2\uFE91\n Ink\n\uFEE1\n");
    // Without the placeholder the name does not appear, and one line is left.
    arabic.GDPRDescription = "\u0645";
    EXPECT_EQ(Utf8::Decode(arabic.Description("Ink")), U"\uFEE1\n");
}

}  // namespace
}  // namespace Inkvale
