#pragma once

#include "engine/scene/Template.h"
#include "foundation/RegisterFoundationTypes.h"
#include "foundation/services/InitializationQueue.h"
#include "support/EngineTest.h"
#include "uikit/RegisterUiKitTypes.h"
#include "uikit/managers/UiManager.h"

namespace Inkvale::UiKit {

/// The kit's types, foundation's (which hold the effects that its templates use), and its UI manager made from the
/// kit's own template, with no flow over it: a screen spawned here is shown and hidden by the test alone.
class KitScreenFixture : public EngineTest {
protected:
    KitScreenFixture() {
        RegisterUiKitTypes();
        RegisterFoundationTypes();
        AddDocument("templates/TestKit", R"({"extends": "templates/uikit/UiManager"})");
        InitializationQueue::Instance()
            ->AddService<UiManager>(Assets::Require<Template>("templates/TestKit").Root())
            .Apply();
    }
};

}  // namespace Inkvale::UiKit
