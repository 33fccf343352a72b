/*
 * Enters the UI components into the type registry, pairing each class, as the template argument,
 * with a name given as a string. One function does it all in a flat run of calls, with no
 * conditions and no state of its own, grouped as rectangles and canvases, layout, graphics, events
 * and controls.
 */
#include "engine/RegisterEngineTypes.h"
#include "engine/base/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Joystick.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/graphics/RectMask.h"
#include "engine/ui/graphics/UiLine.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"

namespace Inkvale {

// The compiler checks the class but not the string: a misspelt name still compiles, and renaming a
// class leaves its registered name as it was until the string is edited too. A new component needs
// both its include and its line here.
void RegisterUiTypes() {
    TypeRegistry::Add<RectTransform>("RectTransform");
    TypeRegistry::Add<Canvas>("Canvas");
    TypeRegistry::Add<CanvasGroup>("CanvasGroup");

    TypeRegistry::Add<ContentSizeFitter>("ContentSizeFitter");
    TypeRegistry::Add<GridLayoutGroup>("GridLayoutGroup");
    // This group and VerticalLayoutGroup are two classes and so take two entries; neither has an
    // include of its own name above.
    TypeRegistry::Add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    TypeRegistry::Add<LayoutElement>("LayoutElement");
    TypeRegistry::Add<VerticalLayoutGroup>("VerticalLayoutGroup");

    TypeRegistry::Add<Image>("Image");
    TypeRegistry::Add<Mask>("Mask");
    TypeRegistry::Add<RectMask>("RectMask");
    TypeRegistry::Add<UiLine>("UiLine");

    TypeRegistry::Add<EventSystem>("EventSystem");
    TypeRegistry::Add<EventTrigger>("EventTrigger");
    TypeRegistry::Add<GraphicRaycaster>("GraphicRaycaster");

    TypeRegistry::Add<Button>("Button");
    TypeRegistry::Add<InputField>("InputField");
    TypeRegistry::Add<Joystick>("Joystick");
    TypeRegistry::Add<ScrollRect>("ScrollRect");
    TypeRegistry::Add<Scrollbar>("Scrollbar");
    TypeRegistry::Add<Slider>("Slider");
    TypeRegistry::Add<Toggle>("Toggle");
    TypeRegistry::Add<ToggleGroup>("ToggleGroup");
}

}  // namespace Inkvale
