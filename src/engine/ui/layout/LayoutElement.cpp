/*
 * Only loads the settings; layout groups read them again whenever they measure, so changes need no
 * notice.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void LayoutElement::Fields(FieldVisitor& visit) {
    UiBehaviour::Fields(visit);
    visit("ignoreLayout", ignoreLayout);
    visit("preferredWidth", preferredWidth);
    visit("preferredHeight", preferredHeight);
    visit("flexibleWidth", flexibleWidth);
    visit("flexibleHeight", flexibleHeight);
}

}  // namespace Inkvale
