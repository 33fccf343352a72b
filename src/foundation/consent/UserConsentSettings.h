#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/DateTime.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class SceneObject;
class Sprite;

/// Who asks for consent, with what popup, and from when the consent form is part of it.
class UserConsentSettings final : public Asset {
public:
    static constexpr bool IsUnderAgeOfConsent = false;

    void Fields(FieldVisitor& visit) override;

    bool IgnoreCmpDate() const;
    DateTime CMPDate() const { return DateTime(cmpYear, cmpMonth, cmpDay); }

    bool isCmpEnabled = false;
    bool ignoreCMPDate = false;
    std::string termsLink;
    std::string privacyLink;
    std::string companyName;
    Ref<Sprite> companyLogo;
    /// A second logo; optional.
    Ref<Sprite> sharkLogo;
    Ref<SceneObject> popupTemplate;
    int cmpDay = 1;
    int cmpMonth = 1;
    int cmpYear = 1;
};

}  // namespace Inkvale
