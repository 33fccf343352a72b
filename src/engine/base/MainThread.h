#pragma once

#include "engine/base/Callback.h"

/// Hands work to the thread that runs the frames.
namespace Inkvale::MainThread {

/// Runs the callback at the start of the next frame. Any thread may post.
void Post(Callback<> callback);
void RunPosted();
void DropPosted();

}  // namespace Inkvale::MainThread
