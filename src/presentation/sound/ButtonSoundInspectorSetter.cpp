/*
 * Writes one key into the `ButtonSound` of each button in its hierarchy, adding that component
 * where it is absent.
 */
#include "presentation/sound/ButtonSoundInspectorSetter.h"

#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "presentation/sound/ButtonSound.h"

namespace Inkvale {

void ButtonSoundInspectorSetter::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("key", key);
}

void ButtonSoundInspectorSetter::SetupSoundKey() {
    for (const Button* button : GetComponentsInChildren<Button>(Inactive::Include)) {
        // An existing component is reused and its key overwritten, so running this again does not
        // make a button sound twice.
        Ref<ButtonSound> sound = button->GetComponent<ButtonSound>();
        if (!sound) sound = button->sceneObject->AddComponent<ButtonSound>();
        sound->onClickSound = key;
    }
}

}  // namespace Inkvale
