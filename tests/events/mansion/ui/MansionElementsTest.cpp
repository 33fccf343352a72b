/*
 * Checks that a lock button is made from the template which the content storage lists under the
 * name MansionLock. The test registers a template and a storage that points to it by path, then
 * has MansionElements create locks under a room.
 */
#include "app/GameTest.h"
#include "core/content/Content.h"
#include "core/content/ContentStorage.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "events/mansion/ui/MansionElements.h"

namespace Inkvale {
namespace {

using MansionElementsTest = GameTest;

TEST_F(MansionElementsTest, ALockIsAFreshCopyOfItsTemplateUnderItsParentAndWithoutOneNothingIsMade) {
    Boot();
    Assets::AddDocument("templates/test/MansionLock",
                        Json::Parse(R"({"rect": {"size": 100}, "Image": {"raycastTarget": true},
                                                     "Button": {}})"));
    Assets::AddDocument("test/LockStorage", Json::Parse(R"({"class": "ContentStorage",
                                                            "templates": {"MansionLock": "templates/test/MansionLock"}})"));
    const Ref<ContentStorage> storage = Assets::Load<ContentStorage>("test/LockStorage");
    ASSERT_TRUE(storage);
    const Ref<SceneObject> room = SceneObject::Create("Room");

    const MansionElements elements(storage.Get());
    const Ref<Button> lock = elements.CreateMansionLock(room->transform);
    ASSERT_TRUE(lock);
    EXPECT_EQ(lock->transform->Parent(), room->transform);
    // The pattern is a template; a copy placed in the room must be an ordinary object.
    EXPECT_FALSE(lock->sceneObject->IsTemplate());
    const Ref<Button> second = elements.CreateMansionLock(room->transform);
    EXPECT_NE(second, lock);
    EXPECT_EQ(room->transform->Children().size(), 2u);

    // The game's own catalogue has no lock.
    EXPECT_FALSE(MansionElements(Content::Storage().Get()).CreateMansionLock(room->transform));
    // Still two children: the call that found no template returned an empty reference and left
    // nothing half made under the room.
    EXPECT_EQ(room->transform->Children().size(), 2u);
}

}  // namespace
}  // namespace Inkvale
