#pragma once

#include "engine/base/Event.h"

namespace Inkvale {

class MeshBatch;

/// The Dear ImGui pass, for debug panels. It runs in drawn frames while anything subscribes to `OnGui`, and takes the
/// finger, the wheel and typed text from `Input`.
namespace ImmediateGui {

/// Handlers call ImGui; its coordinates are pixels from the screen's top left.
Event<>& OnGui();

bool IsInUse();

/// Runs a pass, into a batch whose units are pixels.
void Draw(MeshBatch& batch);

}  // namespace ImmediateGui

}  // namespace Inkvale
