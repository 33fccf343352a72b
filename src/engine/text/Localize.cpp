/*
 * Puts the translation of a term into the label or picture on the same object. Enabling, a new
 * term, new parameters and a language change all end in Refresh, which looks the term up afresh.
 * The component listens for language changes only while enabled, and catches up when it is enabled
 * again.
 */
#include "engine/text/Localize.h"

#include "engine/assets/Assets.h"
#include "engine/base/Fields.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/text/Localization.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/graphics/Image.h"

namespace Inkvale {

void Localize::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("term", term);
}

void Localize::CheckContent() {
    const bool isLabel = GetComponent<TextLabel>();
    if (!isLabel && !FindPicture()) throw ContentError("Localize needs a text or a picture on its object");
    // An empty term is valid content: the object keeps what it has until SetTerm is called.
    if (term.empty()) return;
    if (!Localization::HasTerm(term)) throw ContentError(fmt::format("there is no term \"{}\"", term));
    // For a picture the translation is a sprite path, so the sprite is required here as well as
    // the term. This covers the language that is current during the check.
    if (!isLabel) Assets::Require<Sprite>(Localization::Translate(term));
}

void Localize::SetTerm(std::string_view value) {
    term = value;
    Refresh();
}

void Localize::OnEnable() {
    Localization::OnLanguageChanged.Add(this, &Localize::Refresh);
    // The language may have changed while this was not listening.
    Refresh();
}

void Localize::OnDisable() {
    Localization::OnLanguageChanged.Remove(this, &Localize::Refresh);
}

// A label takes precedence over a picture. With no parameters the translation skips FormatList, so
// placeholders and doubled braces appear exactly as written.
void Localize::Refresh() {
    if (term.empty()) return;
    const std::string translation = Localization::Translate(term);
    if (const Ref<TextLabel> label = GetComponent<TextLabel>()) {
        label->SetText(parameters.empty() ? translation : FormatList(translation, parameters));
    } else if (Ref<Sprite>* picture = FindPicture()) {
        *picture = Assets::Load<Sprite>(translation);
    }
}

// Returns the address of the sprite reference inside the component, so that Refresh can assign
// through it. An Image is preferred to a SpriteRenderer.
Ref<Sprite>* Localize::FindPicture() const {
    if (const Ref<Image> image = GetComponent<Image>()) return &image->sprite;
    if (const Ref<SpriteRenderer> renderer = GetComponent<SpriteRenderer>()) return &renderer->sprite;
    return nullptr;
}

}  // namespace Inkvale
