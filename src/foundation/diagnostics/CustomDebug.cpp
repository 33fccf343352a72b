/*
 * Writes a message to the engine's log, followed in parentheses by a description of the context
 * object where one is given.
 */
#include "foundation/diagnostics/CustomDebug.h"

#include "engine/assets/Asset.h"
#include "engine/base/TypeName.h"
#include "engine/scene/SceneObject.h"

namespace Inkvale {
namespace {

std::string Describe(const Object& context) {
    if (const auto* object = dynamic_cast<const SceneObject*>(&context)) return object->Path();
    if (const auto* component = dynamic_cast<const Component*>(&context)) return component->sceneObject->Path();
    if (const auto* asset = dynamic_cast<const Asset*>(&context)) return asset->Path();
    // Other objects have no path here, so their type name stands in.
    return TypeName(typeid(context));
}

}  // namespace

void CustomDebug::Write(LogLevel level, const std::string& text, const Object* context) {
    // Qualified, because inside this class plain Log means the method.
    Inkvale::Log::Write(level, context ? fmt::format("{} ({})", text, Describe(*context)) : text);
}

}  // namespace Inkvale
