#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Fields.h"

namespace Inkvale {

struct UTUDLocalization {
    void Fields(FieldVisitor& visit) {
        visit("Code", Code);
        visit("LocalizedText", LocalizedText);
    }

    std::string Code;
    std::string LocalizedText;
};

/// One text in several languages, for a notice that only other platforms show.
class UTUDLocalizationSettings final : public Asset {
public:
    void Fields(FieldVisitor& visit) override { visit("localizations", localizations); }

    std::vector<UTUDLocalization> localizations;
};

}  // namespace Inkvale
