/*
 * Pairs each C++ class of the pets module with the text name that stands for it in the
 * TypeRegistry. The calls are independent of one another and share no local state. Each class has
 * its header included above, so that the template is instantiated on a complete type.
 */
#include "pets/RegisterPetsTypes.h"

#include "engine/base/TypeRegistry.h"
#include "pets/actor/PetAnimationSettings.h"
#include "pets/actor/PetRenderSeparatorSettings.h"
#include "pets/actor/PetSkinLink.h"
#include "pets/actor/PetSkinsSettings.h"
#include "pets/announcers/Announcer.h"
#include "pets/announcers/AnnouncerSettings.h"
#include "pets/bonus/BonusLevelSettings.h"
#include "pets/currency/CoinLevelObjectSettings.h"
#include "pets/currency/CurrencyLevelObject.h"
#include "pets/service/PetLevelSettings.h"
#include "pets/tutorial/UiPetsChargeTutorialScreen.h"
#include "pets/tutorial/UiPetsPreviewScreen.h"
#include "pets/tutorial/screens/StrokeHint.h"
#include "pets/tutorial/screens/TutorialButton.h"
#include "pets/tutorial/screens/TutorialFingerScreen.h"
#include "pets/tutorial/screens/TutorialScreen.h"
#include "pets/ui/PetChargePhysicsButton.h"
#include "pets/ui/PetUiSettings.h"
#include "pets/ui/UiPetChargeButton.h"
#include "pets/ui/UiPetsChargeIngameProgressBar.h"
#include "pets/ui/UiPetsChargeInterimProgressBar.h"
#include "pets/ui/UiPetsChargeProgressBar.h"

namespace Inkvale {

// A new type needs its header above and a line here. Calling this again would add the same names a
// second time.
void RegisterPetsTypes() {
    // The key is a plain string, not derived from the class. If a class is renamed, its key has to
    // stay as it is for content that uses the old name to be found.
    TypeRegistry::Add<AnnouncerSettings>("AnnouncerSettings");
    TypeRegistry::Add<BonusLevelSettings>("BonusLevelSettings");
    TypeRegistry::Add<CoinLevelObjectSettings>("CoinLevelObjectSettings");
    TypeRegistry::Add<CurrencyLevelObject>("CurrencyLevelObject");
    TypeRegistry::Add<PetAnimationSettings>("PetAnimationSettings");
    TypeRegistry::Add<PetChargePhysicsButton>("PetChargePhysicsButton");
    TypeRegistry::Add<PetLevelSettings>("PetLevelSettings");
    TypeRegistry::Add<PetRenderSeparatorSettings>("PetRenderSeparatorSettings");
    TypeRegistry::Add<PetSkinLink>("PetSkinLink");
    TypeRegistry::Add<PetUiSettings>("PetUiSettings");
    TypeRegistry::Add<UiPetChargeButton>("UiPetChargeButton");
    // The progress bars are separate types with similar names. The compiler does not compare key
    // and type, so a swapped pair would still build.
    TypeRegistry::Add<UiPetsChargeIngameProgressBar>("UiPetsChargeIngameProgressBar");
    TypeRegistry::Add<UiPetsChargeInterimProgressBar>("UiPetsChargeInterimProgressBar");
    TypeRegistry::Add<UiPetsChargeProgressBar>("UiPetsChargeProgressBar");
    TypeRegistry::Add<UiPetsChargeTutorialScreen>("UiPetsChargeTutorialScreen");
    TypeRegistry::Add<UiPetsPreviewScreen>("UiPetsPreviewScreen");
    TypeRegistry::Add<StrokeHint>("StrokeHint");
    TypeRegistry::Add<TutorialButton>("TutorialButton");
    TypeRegistry::Add<TutorialFingerScreen>("TutorialFingerScreen");
    TypeRegistry::Add<TutorialScreen>("TutorialScreen");
    // The class is in the Levels namespace but its key is bare, so an Announcer from another
    // namespace would need a different key.
    TypeRegistry::Add<Levels::Announcer>("Announcer");
    TypeRegistry::Add<PetSkinsSettings>("PetSkinsSettings");
}

}  // namespace Inkvale
