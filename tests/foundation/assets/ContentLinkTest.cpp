#include "foundation/FoundationTest.h"
#include "foundation/assets/ContentLink.h"
#include "platform/Platform.h"

namespace Inkvale {
namespace {

using ContentLinkTest = FoundationTest;

TEST_F(ContentLinkTest, AnAddressStandsAndAnythingElseIsAShippedPage) {
    const std::filesystem::path shipped = Platform::Folders().shippedFiles;
    const std::pair<std::string_view, std::string> cases[] = {
        {"https://example.com/terms", "https://example.com/terms"},
        {"market://details?id=org.inkvale.game", "market://details?id=org.inkvale.game"},
        {"mailto:someone@example.com", "mailto:someone@example.com"},
        {"legal/terms.html", (shipped / "legal/terms.html").string()},
        // A colon after a folder, or after something that cannot begin a scheme, is part of a path.
        {"legal/../legal/a:b.html", (shipped / "legal/a:b.html").string()},
        {"1legal:terms.html", (shipped / "1legal:terms.html").string()},
    };
    for (const auto& [link, target] : cases) EXPECT_EQ(ContentLink::Target(link), target) << link;
}

}  // namespace
}  // namespace Inkvale
