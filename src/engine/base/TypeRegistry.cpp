/*
 * Keeps the entries in a map by name and a second map that points into it by type, so that a class
 * can be found either way.
 */
#include "engine/base/TypeRegistry.h"

#include <typeindex>

namespace Inkvale::TypeRegistry {
namespace {

/// Outlives a reset of the class-wide state: it describes the program, not a run.
struct Registry {
    std::map<std::string, Entry, std::less<>> byName;
    // Points into byName, whose nodes stay put as it grows.
    std::map<std::type_index, const Entry*> byType;
};

Registry& State() {
    static Registry registry;
    return registry;
}

}  // namespace

void Add(Entry entry) {
    // An existing entry is kept, so a repeated name is checked against the first class.
    const Entry& stored = State().byName.try_emplace(entry.name, entry).first->second;
    if (*stored.type != *entry.type) throw std::logic_error("Two classes are registered as " + entry.name);
    State().byType.try_emplace(*stored.type, &stored);
}

const Entry* Find(std::string_view name) {
    const auto found = State().byName.find(name);
    return found != State().byName.end() ? &found->second : nullptr;
}

const Entry* Find(const std::type_info& type) {
    const auto found = State().byType.find(type);
    return found != State().byType.end() ? found->second : nullptr;
}

std::shared_ptr<Object> MakeShared(const Entry& entry) {
    std::unique_ptr<Object> owned = entry.create();
    Object* object = owned.get();
    // Shares ownership with what Adopt returns while pointing at the object itself.
    return {Object::Adopt(std::move(owned)), object};
}

}  // namespace Inkvale::TypeRegistry
