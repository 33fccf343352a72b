/*
 * Fills the announcer's icon and text before it is played; the movement itself comes from the base
 * class.
 */
#include "presentation/widgets/MonopolyCurrencyAnnouncer.h"

#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/text/Localize.h"
#include "engine/text/UiText.h"
#include "engine/ui/graphics/Image.h"

namespace Inkvale {

void MonopolyCurrencyAnnouncer::Fields(FieldVisitor& visit) {
    CommonAnnouncer::Fields(visit);
    visit("iconImage", iconImage);
    visit("text", text);
}

void MonopolyCurrencyAnnouncer::SetupValues(Sprite* sprite, std::string_view targetText) {
    iconImage->sprite = sprite;
    iconImage->SetEnabled(sprite != nullptr);
    iconImage->SetNativeSize();
    // A text with a Localize component gets its string as a term through that component; otherwise
    // the string is shown directly.
    if (const Ref<Localize> localize = text->GetComponent<Localize>()) {
        localize->SetTerm(targetText);
    } else {
        text->SetText(targetText);
    }
}

}  // namespace Inkvale
