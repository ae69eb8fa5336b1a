// The login window's terms page, its support panel and account transfer, and the transfer password
// digest.
#include "app/Login/LoginWnd.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/GData.h"
#include "app/Login/TransferPassword.h"
#include "app/Platform/PlatformServices.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "engine/ScriptedClock.h"
#include "engine/Bundles/BundleCache.h"
#include "engine/UI/Button.h"
#include "engine/UI/Pointer.h"
#include "gamecore/ContinueSystem/ContinueProtocols.h"
#include "platform/Device/HeadlessDevice.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "tests/app/GameDataRows.h"
#include "tests/app/ScriptedShell.h"
#include "tests/engine/LiveTree.h"
#include "ui/UIHost.h"

namespace Velmo::Testing {
namespace {

namespace fs = std::filesystem;

TEST(TransferPasswordTest, TheDigestIsSha256OfThePasswordAndTheSaltInUpperCaseHex) {
    EXPECT_EQ(TransferPassword::Salt(), "KRT_mint");
    // 64 hex digits for the 32 bytes of a SHA-256. The server compares text, so upper case is part
    // of the expected value.
    EXPECT_EQ(TransferPassword::Digest("secret"), "EE3FCEB0DD8CE783200E5856BC4878345D564AEA9D11A00692C4E54B5AAD70F2");
    TransferPassword::SetSalt("other");
    EXPECT_NE(TransferPassword::Digest("secret"), "EE3FCEB0DD8CE783200E5856BC4878345D564AEA9D11A00692C4E54B5AAD70F2");
    // The salt is shared by the whole process; left at "other" it would change the digest for
    // later tests.
    TransferPassword::SetSalt(TransferPassword::DefaultSalt);
}

TEST(LoginWndTest, TheFirstTouchOpensTheTermsAndTheAcceptButtonFollowsTheBox) {
    GData::Reset();
    PlatformServices::Install({std::make_shared<Platform::HeadlessDevice>(),
                               std::make_shared<Platform::MemoryPreferences>(), nullptr, nullptr});
    Engine::Scene scene;
    Engine::ScriptedClock clock(scene);
    auto& canvas = scene.createObject("MainCanvas");
    LoginWnd* wnd = LoginWnd::Create(&canvas);
    ASSERT_NE(wnd, nullptr);
    clock.frames(2);
    // The terms have not been accepted in these fresh preferences, so Login shows the page and
    // starts no login routine.
    wnd->Login();
    ASSERT_TRUE(ObjectAt(*wnd, "TermsOfService").activeSelf());
    EXPECT_FALSE(wnd->LoginRunning());
    auto* accept = &At<Engine::Button>(*wnd, "TermsOfService/MainServicePage/ArgeeBtn");
    EXPECT_FALSE(accept->interactable());
    wnd->ClickSelectArgee();
    EXPECT_TRUE(accept->interactable());
    EXPECT_TRUE(ObjectAt(*wnd, "TermsOfService/MainServicePage/SelectArgee/Flag").activeSelf());
    // The box is a toggle: the second click takes the tick away, locks the button again and puts
    // the gray shader on its picture.
    wnd->ClickSelectArgee();
    EXPECT_FALSE(accept->interactable());
    EXPECT_FALSE(ObjectAt(*wnd, "TermsOfService/MainServicePage/SelectArgee/Flag").activeSelf());
    EXPECT_EQ(At<Engine::Image>(*wnd, "TermsOfService/MainServicePage/ArgeeBtn").material->shader(), wnd->GrayShader);
    // Ticking the box stores nothing; the agreement is written only by the accept button.
    EXPECT_FALSE(PlayerPrefsManager::IsArgeeService());
    // Two clicks have left the box empty, so a third is needed before accepting.
    wnd->ClickSelectArgee();
    wnd->ClickArgeeServiceBtn();
    EXPECT_TRUE(PlayerPrefsManager::IsArgeeService());
    EXPECT_FALSE(ObjectAt(*wnd, "TermsOfService").activeSelf());
    UIHost::Install(nullptr);
    PlatformServices::Install({});
    GData::Reset();
}

// The support panel and the account transfer, over a connected scripted shell.
class LoginWndSupportTest : public ScriptedShellTest {
protected:
    // The window is created on the main canvas that the base fixture has set up, and the frames
    // let it start before a test touches it.
    LoginWndSupportTest() {
        m_Wnd = LoginWnd::Create(GData::MainCanvas.get());
        m_Clock.frames(2);
    }

    LoginWnd* m_Wnd = nullptr;
};

TEST_F(LoginWndSupportTest, TheSupportPanelOpensAndCloses) {
    ASSERT_NE(m_Wnd, nullptr);
    EXPECT_FALSE(ObjectAt(*m_Wnd, "SupportWnd").activeSelf());
    // A tap on the object instead of a method call, so the wiring of the buttons is checked too.
    Engine::Pointer::tap(ObjectAt(*m_Wnd, "SupportBtn"));
    EXPECT_TRUE(ObjectAt(*m_Wnd, "SupportWnd").activeSelf());
    Engine::Pointer::tap(ObjectAt(*m_Wnd, "SupportWnd/CloseBtn"));
    EXPECT_FALSE(ObjectAt(*m_Wnd, "SupportWnd").activeSelf());
}

TEST_F(LoginWndSupportTest, ClearingTheAccountAsksFirstAndSaysWhenThereIsNone) {
    m_Wnd->ClickClearAccount();
    EXPECT_EQ(AlertText(), "string#1109");
    // Removed so that the text read at the end of the test belongs to a new alert.
    AlertWnd::Delete();

    PlayerPrefsManager::SetPlayerAccount("acc-1");
    // No comes first because it leaves the account in place for the second pass; after Yes there
    // would be nothing left to ask about.
    for (const bool yes : {false, true}) {
        m_Wnd->ClickClearAccount();
        AlertYesNoWnd* box = OpenYesNo();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->CommentText->text(), "string#1110");
        if (yes)
            box->ClickYesBtn();
        else
            box->ClickNoBtn();
        m_Clock.frames(1);
        EXPECT_EQ(PlayerPrefsManager::PlayerAccount(), yes ? "" : "acc-1");
    }
    // Left open by the pass that answered Yes.
    EXPECT_EQ(AlertText(), "string#1111");
}

TEST_F(LoginWndSupportTest, ClearingTheCacheEmptiesTheBundleCacheOnYes) {
    // The process id keeps test processes that run side by side out of each other's directory.
    const fs::path root = fs::temp_directory_path() / ("velmo-login-cache-" + std::to_string(::getpid()));
    Engine::BundleCache::instance().setRoot(root);
    fs::create_directories(root);
    // The temporary stream is closed at the end of the statement, so the file is complete on disk
    // before the cache is cleared.
    std::ofstream(root / "bundle-1") << "x";
    m_Wnd->ClickClearCatch();
    AlertYesNoWnd* box = OpenYesNo();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->CommentText->text(), "string#1114");
    box->ClickYesBtn();
    EXPECT_FALSE(fs::exists(root / "bundle-1"));
    fs::remove_all(root);
}

TEST_F(LoginWndSupportTest, CustomerServiceOpensTheGameDataAddressAndNothingWithoutOne) {
    // No address is set in the game data yet, so the click must open nothing.
    m_Wnd->ClickContactCustomerService();
    EXPECT_TRUE(m_Device->OpenedUrls().empty());
    SetEnvironmentVariable(GameCore::EnvironmentVariableDefine::ContactCustomerServiceUrl,
                           "https://help.example/?q={0}");
    m_Wnd->ClickContactCustomerService();
    ASSERT_EQ(m_Device->OpenedUrls().size(), 1u);
    // Only the beginning is compared, because what replaces {0} is not this test's concern.
    EXPECT_EQ(m_Device->OpenedUrls()[0].rfind("https://help.example/?q=", 0), 0u);
}

TEST_F(LoginWndSupportTest, TheAccountTransferSendsTheDigestAndStoresTheAccountTakenOver) {
    using GameCore::ContinueSystem::C2M_UseContinueCode;
    using GameCore::ContinueSystem::M2C_UseContinueCode;
    m_Wnd->OpenContinueWnd();
    // Both fields are empty, so this ends in an alert. The single message counted further down
    // also shows that this attempt sent nothing.
    m_Wnd->UseContinueCode();
    EXPECT_EQ(AlertText(), "string#5506") << "empty fields";
    AlertWnd::Delete();

    At<Engine::InputField>(*m_Wnd, "ContinueWnd/Account").setText("INV123");
    At<Engine::InputField>(*m_Wnd, "ContinueWnd/Password").setText("secret");
    m_Wnd->UseContinueCode();
    m_Clock.frames(2);
    const auto sent = m_First->SentOf<C2M_UseContinueCode>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(StrOrEmpty(sent[0]->InviteId), "INV123");
    // The password never travels as typed: the message carries the salted digest of "secret".
    EXPECT_EQ(StrOrEmpty(sent[0]->Password), TransferPassword::Digest("secret"));

    // A refusal must leave the window open, so that the player can correct the entry, and it must
    // store nothing.
    auto refused = std::make_shared<M2C_UseContinueCode>();
    refused->Result = M2C_UseContinueCode::ResultType::PasswordError;
    m_First->PushReceive(refused);
    m_Clock.frames(1);
    EXPECT_EQ(AlertText(), "string#5508");
    EXPECT_TRUE(ObjectAt(*m_Wnd, "ContinueWnd").activeSelf());
    AlertWnd::Delete();

    // Result keeps its default value here, which the window takes as success; the account, name
    // and invite id of the reply then replace the stored ones.
    auto taken = std::make_shared<M2C_UseContinueCode>();
    taken->AccountName = "acc-9";
    taken->PlayerName = "Ann";
    taken->InviteId = "INV123";
    m_First->PushReceive(taken);
    m_Clock.frames(1);
    EXPECT_EQ(AlertText(), "string#5507");
    EXPECT_EQ(PlayerPrefsManager::PlayerAccount(), "acc-9");
    EXPECT_EQ(PlayerPrefsManager::PlayerName(), "Ann");
    EXPECT_EQ(PlayerPrefsManager::InviteId(), "INV123");
    EXPECT_FALSE(ObjectAt(*m_Wnd, "ContinueWnd").activeSelf());
}

}  // namespace
}  // namespace Velmo::Testing
