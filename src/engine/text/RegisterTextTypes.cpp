#include "engine/RegisterEngineTypes.h"
#include "engine/assets/Assets.h"
#include "engine/base/TypeRegistry.h"
#include "engine/text/LanguageSettings.h"
#include "engine/text/TextStyles.h"
#include "engine/text/font/Font.h"

namespace Inkvale {

void RegisterTextTypes() {
    TypeRegistry::Add<LanguageSettings>("LanguageSettings");
    TypeRegistry::Add<TextStyles>("TextStyles");
    Assets::DeclareFolder<Font>("fonts");
}

}  // namespace Inkvale
