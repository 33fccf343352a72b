#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

namespace Inkvale {

class Button;
class Font;
class HindiBlockController;
class Image;
class Sprite;
class UiText;

/// The consent popup. Its only way out is the accept button.
class GDPRWindowController final : public Component {
public:
    struct Contents {
        std::string headerText;
        std::string mainText;
        std::string termsButton;
        std::string privacyButton;
        std::string linkTerms;
        std::string linkPrivacy;
        std::string accept;
        /// Said before the place of a page that nothing on the machine can open; ends in a line break.
        std::string pageWhere;
        bool isHindi = false;
        /// The texts are right-to-left ones, already in visual order and broken into lines.
        bool goesOverflow = false;
        bool isThai = false;
        std::string companyName;
        Ref<Sprite> companyLogo;
        Ref<Sprite> sharkLogo;
    };

    void Fields(FieldVisitor& visit) override;

    void Initialize(Callback<> onAccept, Contents contents);
    void AddOnClickListener(Callback<> onConfirmed);
    Button* AcceptButton() const;

private:
    void ApplyScript(Contents& contents);
    /// Opens the page, or, where nothing on the machine can, says in the popup where it is.
    void Open(const std::string& link);

    Ref<UiText> headerText;
    Ref<UiText> gdprText;
    Ref<UiText> termsText;
    Ref<UiText> privacyText;
    Ref<UiText> acceptText;
    Ref<Button> acceptButton;
    Ref<Button> termsButton;
    Ref<Button> privacyButton;
    Ref<Font> thaiFont;
    Ref<Font> hindiFontChankaya;
    Ref<Font> defaultFont;
    Ref<HindiBlockController> hindiBlockController;
    Ref<Image> logoImage;
    Ref<Image> sharkImage;
    Ref<UiText> isoIosText;
    /// Hidden until a page cannot be opened.
    Ref<UiText> pageWhereText;
    std::string pageWhere;
};

}  // namespace Inkvale
