/*
 * Registers the text types under their class names and declares "fonts" as the folder of Font
 * assets.
 */
#include "engine/RegisterEngineTypes.h"
#include "engine/assets/Assets.h"
#include "engine/base/TypeRegistry.h"
#include "engine/text/CurvedText.h"
#include "engine/text/LanguageSettings.h"
#include "engine/text/Localize.h"
#include "engine/text/TextStyles.h"
#include "engine/text/UiText.h"
#include "engine/text/WorldText.h"
#include "engine/text/font/Font.h"

namespace Inkvale {

// TextLabel is left out because it is abstract; its concrete forms UiText and WorldText are
// registered instead.
void RegisterTextTypes() {
    TypeRegistry::Add<CurvedText>("CurvedText");
    TypeRegistry::Add<LanguageSettings>("LanguageSettings");
    TypeRegistry::Add<Localize>("Localize");
    TypeRegistry::Add<TextStyles>("TextStyles");
    TypeRegistry::Add<UiText>("UiText");
    TypeRegistry::Add<WorldText>("WorldText");
    Assets::DeclareFolder<Font>("fonts");
}

}  // namespace Inkvale
