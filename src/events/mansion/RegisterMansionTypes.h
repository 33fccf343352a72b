#pragma once

namespace Inkvale {

/// Makes the mansion's settings known to content, and adds its two rows to the list of event kinds: the rooms'
/// income, and the door that its finish route opens.
void RegisterMansionTypes();

}  // namespace Inkvale
