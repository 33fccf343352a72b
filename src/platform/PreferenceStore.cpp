/*
 * Keeps typed values in a map and notes which keys changed since the last successful flush. Set
 * and the deletions record the keys and move the revision; Flush hands the collected keys to
 * Commit and forgets them only when it succeeds.
 */
#include "platform/PreferenceStore.h"

namespace Inkvale {

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    // get_if answers null for a null pointer as well as for another type, so one test covers both:
    // after SetInt("a", 1), GetFloat("a", 5) gives 5.
    const auto* value = std::get_if<std::int64_t>(Find(key));
    return value ? static_cast<int>(*value) : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    const auto* value = std::get_if<double>(Find(key));
    return value ? static_cast<float>(*value) : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = std::get_if<std::string>(Find(key));
    return value ? *value : std::string(fallback);
}

const PreferenceValue* PreferenceStore::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
    // The type counts in the comparison: an integer 1 over a stored 1.0 is a change.
    if (const PreferenceValue* stored = Find(key); stored && *stored == value) return;
    changedKeys.emplace(key);
    values.insert_or_assign(std::string(key), std::move(value));
    Changed();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) return;
    // Noted before the erase, as the view may point into the very string that the erase frees.
    changedKeys.emplace(key);
    values.erase(found);
    Changed();
}

void PreferenceStore::DeleteAll() {
    for (const auto& [key, value] : values) changedKeys.insert(key);
    values.clear();
    Changed();
}

bool PreferenceStore::Flush() {
    if (changedKeys.empty()) return true;
    if (!Commit(changedKeys)) return false;
    changedKeys.clear();
    return true;
}

}  // namespace Inkvale
