#pragma once

#include "presentation/widgets/CommonAnnouncer.h"

namespace Inkvale {

class Image;
class Sprite;
class UiText;

/// A floating label of an icon and a text, such as an amount that was paid.
class MonopolyCurrencyAnnouncer final : public CommonAnnouncer {
public:
    void Fields(FieldVisitor& visit) override;

    /// `targetText` is a term if the label is localised. Without a sprite there is no icon.
    void SetupValues(Sprite* sprite, std::string_view targetText);

private:
    Ref<Image> iconImage;
    Ref<UiText> text;
};

}  // namespace Inkvale
