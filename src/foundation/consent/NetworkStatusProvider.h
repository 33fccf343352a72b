/*
 * Holds the outcome of the latest connection check, which callers start themselves and await.
 */
#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Future.h"

namespace Inkvale {

INKVALE_ENUM(InternetConnectionStatus, Unknown = 0, Connected = 1, NotConnected = 2);

/// Finds out whether a public page really answers.
class NetworkStatusProvider final : public Object {
public:
    // Reads the stored outcome without a request; it stays Unknown until a first check has
    // finished.
    InternetConnectionStatus ConnectionStatus() const { return connectionStatus; }
    Future<InternetConnectionStatus> CheckConnection();

    // Read at the start of each check, so a change applies from the next one.
    std::string probeUrl = "https://example.com/";

private:
    InternetConnectionStatus connectionStatus = InternetConnectionStatus::Unknown;
};

}  // namespace Inkvale
