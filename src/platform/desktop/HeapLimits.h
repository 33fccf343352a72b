#pragma once

namespace Inkvale {

/// Has the C library give large blocks back to the system as soon as they are freed. Atlas pages of several
/// megabytes are decoded and uploaded one after another; by default the library raises its threshold for mapping a
/// block apart to the size of each large one freed, and from then on keeps such blocks in its heap, so that what a
/// screen's pages left behind stayed resident for good. Called first in `main`.
void LimitHeapRetention();

}  // namespace Inkvale
