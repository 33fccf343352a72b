/*
 * Turns a preset into one journal entry, or into none for HapticTypes::None.
 */
#include "platform/desktop/RecordedHaptics.h"

#include "engine/base/Journal.h"

namespace Inkvale {

void RecordedHaptics::Play(HapticTypes preset) {
    if (preset != HapticTypes::None) Journal::Record(JournalKind::Haptic, EnumName(preset));
}

}  // namespace Inkvale
