#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"
#include "foundation/consent/popup/GDPRWindowController.h"
#include "foundation/contracts/IAdvertisingManager.h"
#include "foundation/contracts/ISoundManager.h"
#include "foundation/program/GameApp.h"
#include "foundation/services/Services.h"
#include "kit/KitAdsManager.h"
#include "kit/KitFlowHost.h"
#include "kit/KitIngameScreen.h"
#include "kit/KitSoundService.h"
#include "kit/RegisterKitFlowTypes.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/TemporaryFolder.h"

namespace Inkvale {
namespace {

/// The kit's program as it runs, with nothing of the game linked or registered: this test program links the kit's
/// layer only, so a type, a service or a document of the game's that the kit's flow still needed would fail here.
class KitOnItsOwnTest : public testing::Test {
protected:
    KitOnItsOwnTest() : app(DesktopServices::Inert(saves.Path()), &RegisterKitProgramTypes) {
        app.Start(KitFlowHost::Scene);
    }

    /// Runs frames of a thirtieth of a second until `shown` holds, for at most a minute of the game's time.
    template <class Test>
    bool RunUntil(Test shown) {
        for (int frame = 0; frame < 30 * 60; ++frame) {
            if (shown()) return true;
            app.RunFrame(1.0 / 30.0);
        }
        return shown();
    }

    TemporaryFolder saves;
    std::vector<std::string> errors;
    LogListener errorListener{[this](LogLevel level, std::string_view text) {
        if (level >= LogLevel::Error) errors.emplace_back(text);
    }};
    GameApp app;
};

TEST_F(KitOnItsOwnTest, ItsFlowStartsOnItsOwnServicesAndGoesFromTheFirstRunPopupIntoTheRound) {
    Ref<GDPRWindowController> popup;
    ASSERT_TRUE(RunUntil([&] {
        popup = Scene::Get().Find<GDPRWindowController>();
        return popup != nullptr;
    }));
    ASSERT_TRUE(popup->AcceptButton());
    popup->AcceptButton()->Click();

    EXPECT_TRUE(RunUntil([] { return Scene::Get().Find<KitIngameScreen>() != nullptr; }));
    EXPECT_TRUE(dynamic_cast<KitAdsManager*>(Services::AdvertisingManager().Get()));
    EXPECT_TRUE(dynamic_cast<KitSoundService*>(Services::SoundManager().Get()));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace Inkvale
