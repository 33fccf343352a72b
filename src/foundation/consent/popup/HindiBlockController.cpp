/*
 * Shows one of two authored layouts of a notice, picked by the length of the company name, and
 * writes the name into that layout's label.
 */
#include "foundation/consent/popup/HindiBlockController.h"

#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/UiText.h"
#include "engine/text/Utf8.h"

namespace Inkvale {

void HindiBlockController::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("shortCompanyNameBlock", shortCompanyNameBlock);
    visit("longCompanyNameBlock", longCompanyNameBlock);
    visit("shortCompanyNameTextView", shortCompanyNameTextView);
    visit("longCompanyNameTextView", longCompanyNameTextView);
}

void HindiBlockController::SetCompanyName(const std::string& companyName) {
    // The limit is in characters, not bytes: a name of 11 takes the short block, one of 12 the
    // long block.
    const bool isLong = Utf8::Length(companyName) >= 12;
    (isLong ? longCompanyNameBlock : shortCompanyNameBlock)->SetActive(true);
    (isLong ? longCompanyNameTextView : shortCompanyNameTextView)->SetText(companyName);
}

}  // namespace Inkvale
