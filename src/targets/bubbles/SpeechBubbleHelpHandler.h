#pragma once

#include "targets/bubbles/SpeechBubbleRuntimeHandler.h"

namespace Inkvale {

/// The look of a hostage's call for help.
class SpeechBubbleHelpHandler final : public SpeechBubbleRuntimeHandler {};

}  // namespace Inkvale
