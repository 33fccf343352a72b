#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Future.h"

namespace Inkvale {

/// Tries one tab of the SheetEnvironment's document by hand. Only the tab's number is content; what is fetched stays in
/// memory, and a step that fails leaves it as it was.
class GoogleApiSheetAccessSettings final : public Asset {
public:
    void Fields(FieldVisitor& visit) override;

    Future<> RefreshToken();
    Future<> AccessGoogleSheet();

    int googleSheetGId = 0;
    std::string accessToken;
    std::string googleSheetOutput;
};

}  // namespace Inkvale
