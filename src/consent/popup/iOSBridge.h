#pragma once

#include "engine/scene/Component.h"

namespace Inkvale {

/// Templates that are shared with that platform may carry these two. Here they do nothing.
class iOSBridge final : public Component {};
class iOSBridgeListener final : public Component {};

}  // namespace Inkvale
