/*
 * Hands out the catalogue and its factory through the singleton instance, and makes the factory
 * from the catalogue when the manager is initialized.
 */
#include "core/content/Content.h"

#include "engine/base/Fields.h"

namespace Inkvale {

Ref<ContentStorage> Content::Storage() {
    const Ref<Content> content = InstanceIfExist();
    return content ? content->contentStorage : nullptr;
}

Ref<ContentManagement> Content::Management() {
    const Ref<Content> content = InstanceIfExist();
    return content ? content->contentManagement : nullptr;
}

void Content::Fields(FieldVisitor& visit) {
    SingletonBehaviour::Fields(visit);
    visit("contentStorage", contentStorage);
}

void Content::Initialize() {
    // Throws when no maker is set. Until this has run, `Management` gives null even if the
    // instance exists.
    contentManagement = ContentManagement::MakeFor(contentStorage.Get());
}

}  // namespace Inkvale
