#pragma once

#include "engine/scene/Component.h"

namespace Inkvale {

/// Templates that are shared with that platform may carry these two. Here they do nothing.
class IOSBridge final : public Component {};
class IOSBridgeListener final : public Component {};

}  // namespace Inkvale
