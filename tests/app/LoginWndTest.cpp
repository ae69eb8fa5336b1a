// The login window's terms page and the transfer password digest.
#include "app/Login/LoginWnd.h"

#include <gtest/gtest.h>

#include "app/GData.h"
#include "app/Login/TransferPassword.h"
#include "app/Platform/PlatformServices.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "engine/ScriptedClock.h"
#include "engine/UI/Button.h"
#include "platform/Device/HeadlessDevice.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "tests/engine/LiveTree.h"
#include "ui/UIHost.h"

namespace Velmo::Testing {
namespace {

TEST(TransferPasswordTest, TheDigestIsSha256OfThePasswordAndTheSaltInUpperCaseHex) {
    EXPECT_EQ(TransferPassword::Salt(), "KRT_mint");
    EXPECT_EQ(TransferPassword::Digest("secret"), "EE381469DFB275AC522ECE90733D9C3F9C95CC12CCC1A0E5FB35D612803C7397");
    TransferPassword::SetSalt("other");
    EXPECT_NE(TransferPassword::Digest("secret"), "EE381469DFB275AC522ECE90733D9C3F9C95CC12CCC1A0E5FB35D612803C7397");
    TransferPassword::SetSalt(TransferPassword::DefaultSalt);
}

TEST(LoginWndTest, TheFirstTouchOpensTheTermsAndTheAcceptButtonFollowsTheBox) {
    GData::Reset();
    PlatformServices::Install({std::make_shared<Platform::HeadlessDevice>(), std::make_shared<Platform::MemoryPreferences>(),
                               nullptr, nullptr});
    Engine::Scene scene;
    Engine::ScriptedClock clock(scene);
    auto& canvas = scene.createObject("MainCanvas");
    LoginWnd* wnd = LoginWnd::Create(&canvas);
    ASSERT_NE(wnd, nullptr);
    clock.frames(2);
    wnd->Login();
    ASSERT_TRUE(ObjectAt(*wnd, "TermsOfService").activeSelf());
    EXPECT_FALSE(wnd->LoginRunning());
    auto* accept = &At<Engine::Button>(*wnd, "TermsOfService/MainServicePage/ArgeeBtn");
    EXPECT_FALSE(accept->interactable());
    wnd->ClickSelectArgee();
    EXPECT_TRUE(accept->interactable());
    EXPECT_TRUE(ObjectAt(*wnd, "TermsOfService/MainServicePage/SelectArgee/Flag").activeSelf());
    wnd->ClickSelectArgee();
    EXPECT_FALSE(accept->interactable());
    EXPECT_FALSE(ObjectAt(*wnd, "TermsOfService/MainServicePage/SelectArgee/Flag").activeSelf());
    EXPECT_EQ(At<Engine::Image>(*wnd, "TermsOfService/MainServicePage/ArgeeBtn").material->shader(), wnd->GrayShader);
    EXPECT_FALSE(PlayerPrefsManager::IsArgeeService());
    wnd->ClickSelectArgee();
    wnd->ClickArgeeServiceBtn();
    EXPECT_TRUE(PlayerPrefsManager::IsArgeeService());
    EXPECT_FALSE(ObjectAt(*wnd, "TermsOfService").activeSelf());
    UIHost::Install(nullptr);
    PlatformServices::Install({});
    GData::Reset();
}

}  // namespace
}  // namespace Velmo::Testing
