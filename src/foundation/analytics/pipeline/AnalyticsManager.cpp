/*
 * Buffers events and user properties until there is a processor to take them. Both Send overloads
 * end in SendOrStore, which either adds the entry to a cache and saves that, or empties the cache
 * into the processor ahead of the new entry. Events and properties have separate caches and keys,
 * so a new event does not release waiting properties.
 */
#include "foundation/analytics/pipeline/AnalyticsManager.h"

#include "engine/base/Log.h"
#include "foundation/analytics/pipeline/AnalyticsProcessor.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "foundation/services/Services.h"

namespace Inkvale {

namespace {

constexpr std::string_view EventCacheKey = "analytics_event_cache";
constexpr std::string_view PropertyCacheKey = "analytics_property_cache";

// A JsonError must not stop the manager from being built. It leaves the cache as it was, which in
// the constructor means empty.
template <class Entry>
void Restore(std::vector<Entry>& cache, std::string_view key) {
    try {
        cache = CustomPreferenceStore::GetObjectValue<std::vector<Entry>>(key);
    } catch (const JsonError& error) {
        Log::Warning("The stored \"{}\" cannot be read and is dropped: {}", key, error.what());
    }
}

template <class Entry>
void SendOrStore(Entry entry, std::vector<Entry>& cache, std::string_view key) {
    const Ref<IAnalyticsProcessor> processor = Services::AnalyticsProcessor();
    if (!processor) {
        // The whole list is written again for each entry, so that everything waiting survives a
        // restart.
        cache.push_back(std::move(entry));
        return CustomPreferenceStore::SetObjectValue(key, cache);
    }
    if (entry.type || !cache.empty()) {
        // The cache is emptied before anything is passed on, so an entry sent from within PassTo
        // finds it empty and nothing goes out twice. With A and B waiting, a new C makes the order
        // A, B, C.
        for (const Entry& cached : std::exchange(cache, {})) cached.PassTo(*processor);
        CustomPreferenceStore::DeleteKey(key);
    }
    entry.PassTo(*processor);
}

}  // namespace

Ref<IAnalyticsManager> AnalyticsManager::Instance() {
    return Services::AnalyticsManager();
}

AnalyticsManager::AnalyticsManager() {
    Restore(cachedEvents, EventCacheKey);
    Restore(cachedUserProperties, PropertyCacheKey);
}

void AnalyticsManager::Send(CachedEvent event) {
    SendOrStore(std::move(event), cachedEvents, EventCacheKey);
}

void AnalyticsManager::Send(CachedUserProperty property) {
    SendOrStore(std::move(property), cachedUserProperties, PropertyCacheKey);
}

void AnalyticsManager::CachedEvent::Fields(FieldVisitor& visit) {
    visit("type", type);
    visit("eventName", eventName);
    visit("parameters", parameters);
}

// Without a type the event goes to all available services, with one to that service alone.
void AnalyticsManager::CachedEvent::PassTo(IAnalyticsProcessor& processor) const {
    type ? processor.SendEvent(*type, eventName, parameters) : processor.SendEvent(eventName, parameters);
}

void AnalyticsManager::CachedUserProperty::Fields(FieldVisitor& visit) {
    visit("type", type);
    visit("name", name);
    visit("value", value);
}

void AnalyticsManager::CachedUserProperty::PassTo(IAnalyticsProcessor& processor) const {
    type ? processor.SetUserProperty(*type, name, value) : processor.SetUserProperty(name, value);
}

}  // namespace Inkvale
