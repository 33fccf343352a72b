/*
 * Fills the consent popup for one language and wires its buttons. Initialize first lets
 * ApplyScript choose fonts and, for Hindi, re-encode the strings, then sets the labels and adds
 * the click handlers. Contents is taken by value, so these rewrites stay local. When a link can't
 * be opened, the popup shows where to find the page instead.
 */
#include "foundation/consent/popup/GDPRWindowController.h"

#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/UiText.h"
#include "engine/text/font/Font.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/appinfo/BuildInfo.h"
#include "foundation/assets/ContentLink.h"
#include "foundation/consent/popup/HindiBlockController.h"
#include "foundation/consent/texts/TextConverters.h"

namespace Inkvale {

void GDPRWindowController::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("headerText", headerText);
    visit("gdprText", gdprText);
    visit("termsText", termsText);
    visit("privacyText", privacyText);
    visit("acceptText", acceptText);
    visit("acceptButton", acceptButton);
    visit("termsButton", termsButton);
    visit("privacyButton", privacyButton);
    visit("thaiFont", thaiFont);
    visit("hindiFontChankaya", hindiFontChankaya);
    visit("defaultFont", defaultFont);
    visit("hindiBlockController", hindiBlockController);
    visit("logoImage", logoImage);
    visit("sharkImage", sharkImage);
    visit("isoIosText", isoIosText);
    visit("pageWhereText", pageWhereText);
}

void GDPRWindowController::Initialize(Callback<> onAccept, Contents contents) {
    logoImage->sprite = contents.companyLogo;
    sharkImage->sprite = contents.sharkLogo;
    // The second logo is optional, and its object is hidden when there is none.
    sharkImage->sceneObject->SetActive(contents.sharkLogo != nullptr);

    // Must come before the SetText calls, since it changes the strings they use.
    ApplyScript(contents);
    headerText->SetText(contents.headerText);
    gdprText->SetText(contents.mainText);
    termsText->SetText(contents.termsButton);
    privacyText->SetText(contents.privacyButton);
    acceptText->SetText(contents.accept);

    AddOnClickListener(std::move(onAccept));
    // Copied after ApplyScript, so for Hindi it is already in the encoding its label's font
    // expects when Open uses it.
    pageWhere = contents.pageWhere;
    // The handler keeps its own copy of the link, because contents is gone once this method
    // returns.
    privacyButton->OnClick.Add(this, [this, link = contents.linkPrivacy] { Open(link); });
    termsButton->OnClick.Add(this, [this, link = contents.linkTerms] { Open(link); });
    if (BuildInfo::IsDebugBuild()) isoIosText->sceneObject->SetActive(false);
}

void GDPRWindowController::AddOnClickListener(Callback<> onConfirmed) {
    // Adds to the button's handlers and replaces none, so the action given to Initialize stays in
    // place beside later ones.
    acceptButton->OnClick.Add(this, [onConfirmed] { onConfirmed(); });
}

Button* GDPRWindowController::AcceptButton() const {
    return acceptButton;
}

void GDPRWindowController::Open(const std::string& link) {
    const bool isOpen = ContentLink::Open(link);
    // The label is optional; without it a failed link goes unreported.
    if (!pageWhereText) return;
    // Only the page of the last press is meant. In the popup's language, which is the device's, not the game's.
    if (!isOpen) pageWhereText->SetText(pageWhere + ContentLink::Target(link));
    // A later press that succeeds hides the hint again.
    pageWhereText->sceneObject->SetActive(!isOpen);
}

void GDPRWindowController::ApplyScript(Contents& contents) {
    for (const Ref<UiText>& label : {headerText, gdprText, termsText, privacyText, acceptText, pageWhereText}) {
        // Skips labels the template leaves out, such as pageWhereText, which Open also treats as
        // optional.
        if (!label) continue;
        // Hindi takes precedence if both flags are set.
        label->SetFont(contents.isHindi ? hindiFontChankaya : contents.isThai ? thaiFont : defaultFont);
        label->SetPreShaped(contents.goesOverflow);
    }
    if (contents.goesOverflow) gdprText->SetWrap(false);

    if (contents.isHindi) {
        // The main text is not converted because its label is hidden below and
        // hindiBlockController's object is shown in its place.
        for (std::string* text : {&contents.headerText, &contents.termsButton, &contents.privacyButton,
                                  &contents.accept, &contents.pageWhere})
            *text = TextConverters::ToKrutiDev(*text);
        hindiBlockController->sceneObject->SetActive(true);
        hindiBlockController->SetCompanyName(contents.companyName);
        gdprText->sceneObject->SetActive(false);
    } else if (contents.isThai) {
        gdprText->SetFontSize(60);
        for (const Ref<UiText>& label : {headerText, acceptText, termsText, privacyText}) label->SetFontSize(80);
        // Auto-sizing could override the size of 80 just set.
        termsText->SetAutoSize(false);
        privacyText->SetAutoSize(false);
    }
}

}  // namespace Inkvale
