#include "core/content/ContentManagement.h"

#include <stdexcept>

namespace Inkvale {

namespace {

/// Set once by the program, and kept for the whole process.
constinit ContentManagement::Maker maker = nullptr;

}  // namespace

void ContentManagement::SetMaker(Maker next) {
    maker = next;
}

std::shared_ptr<ContentManagement> ContentManagement::MakeFor(ContentStorage* storage) {
    if (maker == nullptr)
        throw std::logic_error("The content was asked for a factory before the program set its maker");
    return maker(storage);
}

void ContentManagement::DestroyObject(SceneObject* object, float time) {
    std::abs(time) < 1e-6f ? Destroy(object) : Destroy(object, time);
}

}  // namespace Inkvale
