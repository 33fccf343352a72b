#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Future.h"
#include "foundation/sheets/SheetEnvironment.h"

namespace Inkvale {

/// What the content import reads the spreadsheets with. The credentials come from the environment and the token stays
/// in memory, so there is no file of it and a shipped game carries none.
class CommonContentSettings final : public Asset {
public:
    static CommonContentSettings& Instance();

    const std::string& AccessToken() const { return accessToken; }
    /// A failure leaves the token as it was.
    Future<std::string> RefreshGoogleToken();

private:
    std::string accessToken;
};

}  // namespace Inkvale
