#pragma once

#include "core/content/TemplateCopies.h"

namespace Inkvale {

class Button;

/// The mansion's pieces that the catalogue holds by `CustomTemplateType`: the lock of a room.
class MansionElements final {
public:
    explicit MansionElements(ContentStorage* storage) : templates(storage) {}

    /// A fresh copy under `parent`, as its button; null without the template, or when it has no button.
    Ref<Button> CreateMansionLock(Transform* parent) const;

private:
    TemplateCopies templates;
};

}  // namespace Inkvale
