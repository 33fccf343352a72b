#include "engine/RegisterEngineTypes.h"
#include "engine/base/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"

namespace Inkvale {

void RegisterUiTypes() {
    TypeRegistry::Add<RectTransform>("RectTransform");
    TypeRegistry::Add<CanvasGroup>("CanvasGroup");

    TypeRegistry::Add<ContentSizeFitter>("ContentSizeFitter");
    TypeRegistry::Add<GridLayoutGroup>("GridLayoutGroup");
    TypeRegistry::Add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    TypeRegistry::Add<LayoutElement>("LayoutElement");
    TypeRegistry::Add<VerticalLayoutGroup>("VerticalLayoutGroup");
}

}  // namespace Inkvale
