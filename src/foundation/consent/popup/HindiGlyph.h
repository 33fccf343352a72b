#pragma once

#include "engine/base/Fields.h"
#include "engine/scene/Behaviour.h"
#include "engine/text/UiText.h"
#include "foundation/consent/texts/TextConverters.h"

namespace Inkvale {

/// Converts an authored Hindi text for the popup's font.
class HindiGlyph final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override {
        Behaviour::Fields(visit);
        visit("hindiText", hindiText);
    }

private:
    void Start() override { hindiText->SetText(TextConverters::ToKrutiDev(hindiText->Text())); }

    Ref<UiText> hindiText;
};

}  // namespace Inkvale
