#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/base/Routine.h"

namespace Inkvale {

class Button;
struct PointerEventData;

/// Presses a button as a finger would.
class PressButtonUtility {
public:
    /// In seconds.
    struct Data {
        void Fields(FieldVisitor& visit);

        float beginInteractibleDelay = 0.0f;
        float tapDelay = 0.0f;
        float tapDuration = 0.0f;
        float afterTapDelay = 0.0f;
    };

    /// Both act only on the selected button.
    static void ImmitateButtonUp(Button* button, const PointerEventData& pointer);
    static void ImmitateButtonClick(Button* button, const PointerEventData& pointer);
    /// UI input is off while it runs.
    static Routine PressRoutine(Ref<Button> target, Data data, Callback<> onPress);
    /// The tap without its click: waits `tapDelay`, calls `onPress` and shows the button pressed, waits `tapDuration`,
    /// shows it let go, and waits `afterTapDelay`. It stops where it is once the button is destroyed.
    static Routine TapRoutine(Ref<Button> target, Data data, Callback<> onPress);
};

}  // namespace Inkvale
