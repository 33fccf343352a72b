#include <string>
#include <vector>

#include "core/utils/FloatExtension.h"
#include "engine/assets/Assets.h"
#include "engine/base/Json.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/text/UiText.h"
#include "engine/ui/graphics/Image.h"
#include "ui/LayoutChecks.h"
#include "ui/MenuFixture.h"

namespace Inkvale {
namespace {

/// A pill of the kind that shows an amount: a pill picture with an icon and a text beside it.
bool IsAmountPill(const SceneObject& object) {
    const Ref<Image> back = object.GetComponent<Image>();
    if (!back || !back->sprite || !back->sprite->Path().starts_with("ui/pills/")) return false;
    const Ref<Transform> icon = object.transform->Find("Icon");
    return icon && icon->Parent() == object.transform && icon->GetComponent<Image>() &&
           object.GetComponentInChildren<UiText>(Inactive::Include);
}

/// Every pill of the kind in the templates of the game's screens and the kit's, by the path it is found at.
std::vector<std::pair<std::string, const SceneObject*>> AmountPills() {
    std::vector<std::pair<std::string, const SceneObject*>> pills;
    for (const std::string_view folder : {"templates/ui", "templates/uikit"}) {
        for (const std::string& path : Assets::ListDocuments(folder)) {
            // A file that only others extend is not a screen of its own.
            if (const Json* abstract = Assets::RawDocument(path).Find("abstract"); abstract && abstract->AsBool())
                continue;
            const Template* found = Assets::Find<Template>(path).Get();
            if (!found || !found->Root()) continue;
            const auto walk = [&](const SceneObject& object, const auto& recurse) -> void {
                if (IsAmountPill(object)) pills.emplace_back(path + ":" + object.Path(), &object);
                for (const Transform* child : object.transform->Children()) recurse(*child->sceneObject, recurse);
            };
            walk(*found->Root(), walk);
        }
    }
    return pills;
}

/// The widest texts that the game makes of a balance, from hundreds to billions.
std::vector<std::string> WidestAmounts() {
    std::vector<std::string> amounts;
    for (const float value : {888.0f, 17630.0f, 888880.0f, 888880000.0f, 888880000000.0f})
        amounts.push_back(FloatExtension::ToShortFormat(value));
    amounts.emplace_back("+888");
    return amounts;
}

class PillsTest : public MenuFixture {};

// A pill lays its label out from where its icon ends: whatever the amount, and however a screen narrows the pill or
// its icon, the amount shrinks to fit beside the icon and never runs into it.
TEST_F(PillsTest, EveryPillKeepsItsAmountClearOfItsIconAtTheWidestAmounts) {
    BootMenu();
    const std::vector<std::pair<std::string, const SceneObject*>> pills = AmountPills();
    // The top bars of the screens, the reward popup's, the offers' packs, the timers and the kit's counters.
    ASSERT_GE(pills.size(), 20u);
    const Ref<SceneObject> canvas = Instantiate(Assets::Require<Template>("templates/ui/common/Canvas").Root());
    for (const auto& [where, original] : pills) {
        SCOPED_TRACE(where);
        const Ref<SceneObject> pill = Instantiate(original, canvas->transform);
        pill->SetActive(true);
        const Transform& icon = *pill->transform->Find("Icon");
        icon.sceneObject->SetActive(true);
        std::vector<UiText*> texts;
        for (const Transform* child : pill->transform->Children()) {
            if (UiText* text = child->GetComponent<UiText>().Get(); text && child->sceneObject->IsActiveSelf())
                texts.push_back(text);
        }
        ASSERT_FALSE(texts.empty());
        for (const std::string& amount : WidestAmounts()) {
            SCOPED_TRACE(amount);
            for (UiText* text : texts) text->SetText(amount);
            Run("wait 0.05");
            const Rect drawnIcon = Layout::DrawnBounds(*icon.GetComponent<Image>());
            const Rect rect = Layout::WorldRect(*pill->transform);
            for (UiText* text : texts) {
                const Rect drawn = Layout::DrawnBounds(*text);
                EXPECT_GE(drawn.x, drawnIcon.XMax() - 0.5f)
                    << text->sceneObject->Path() << " " << Layout::Describe(drawn) << " runs into its icon "
                    << Layout::Describe(drawnIcon);
                EXPECT_LE(drawn.XMax(), rect.XMax() + 0.5f)
                    << text->sceneObject->Path() << " runs out of its pill " << Layout::Describe(rect);
            }
        }
        Destroy(pill.Get());
    }
}

}  // namespace
}  // namespace Inkvale
