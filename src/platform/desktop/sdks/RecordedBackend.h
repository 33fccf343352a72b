/*
 * Turns analytics calls into journal entries through one private helper that adds the prefix. The
 * dependency check is answered at once from a public field, so another status has to be set before
 * the check is made.
 */
#pragma once

#include "engine/base/Journal.h"
#include "platform/sdks/IAnalyticsBackend.h"

namespace Inkvale {

/// Writes what it is given to the journal, under names that start with "backend_".
class RecordedBackend final : public IAnalyticsBackend {
public:
    Future<DependencyStatus> CheckAndFixDependencies() override {
        return Future<DependencyStatus>::Completed(dependencies);
    }
    void EnableDebugLog() override {}
    void SetAnalyticsCollectionEnabled(bool isEnabled) override { Record("collection", isEnabled); }
    void LogEvent(const std::string& name, const Json& parameters) override { Record(name, parameters); }
    // The property's name becomes the key: "level" with "3" is recorded as {"level": "3"} under
    // "backend_property".
    void SetUserProperty(const std::string& name, const std::string& value) override {
        Record("property", Json::MakeObject({{name, value}}));
    }
    void SetUserId(const std::string& id) override { Record("user_id", id); }

    DependencyStatus dependencies = DependencyStatus::Available;

private:
    static void Record(const std::string& name, Json data) {
        Journal::Record(JournalKind::Analytics, "backend_" + name, std::move(data));
    }
};

}  // namespace Inkvale
