/*
 * Subscribes to the button of its own object on waking, and passes the sound key to the
 * `SoundManager` at each click.
 */
#include "presentation/sound/ButtonSound.h"

#include "engine/base/Fields.h"
#include "engine/ui/controls/Button.h"
#include "presentation/sound/SoundManager.h"

namespace Inkvale {

void ButtonSound::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("onClickSound", onClickSound);
}

void ButtonSound::Awake() {
    // The object must have a `Button`, as the result is used unchecked.
    GetComponent<Button>()->OnClick.Add(this, &ButtonSound::Button_OnClick);
}

void ButtonSound::Button_OnClick() {
    SoundManager::Instance()->PlayOneShot(onClickSound);
}

}  // namespace Inkvale
