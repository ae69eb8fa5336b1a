// The home window's player panel: name, level, the experience bar with its truncated percentage,
// the experience still needed with thousands separators, and the coins, read from the shown
// window's own widgets; the shell's refresh hook reaches only a live window.
#include "home/MainWnd.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "app/Managers/CoinManager.h"
#include "app/Screens/WindowCreators.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "gamecore/ExpSetting.h"
#include "gamecore/GameSettingContext.h"
#include "home/HomeWindows.h"
#include "tests/engine/LiveTree.h"
#include "ui/Escape/EscapeManager.h"

namespace Velmo::Testing {
namespace {

// Builds a real home window over a small hand-made level table and reads its labels and bar back
// by their paths in the object tree. The constructor fills the settings first and then runs the
// creation routine, so the tests start with the window open and without an account set by the
// fixture. Account only stores new data; the panel follows when UpdatePlayerInfo or the shell's
// hook is called, whereas the coins follow the coin store through a subscription.
class MainWndTest : public testing::Test {
protected:
    MainWndTest() {
        GData::Reset();
        auto& settings = GData::Settings();
        settings.Exp = std::make_shared<Settings::SettingDictionary<uint32_t, GameCore::ExpSetting>>();
        // Level 1 needs 1000 to pass, level 2 needs a row of 0, level 3 is the top.
        // Level 10 needs 100, level 11 needs 3000.
        for (auto [level, exp] : {std::pair<uint32_t, int64_t>{1, 0}, {2, 1000}, {3, 0}, {11, 100}, {12, 3000}}) {
            auto row = std::make_shared<GameCore::ExpSetting>();
            // Rows 4 to 10 are left out on purpose of the cases: level 3 finds no row 4 and so
            // counts as the top, although rows 11 and 12 exist for levels 10 and 11.
            row->Level = level;
            row->PlayerExp = exp;
            settings.Exp->AddRange(std::vector{row});
        }
        settings.String = std::make_shared<Settings::SettingDictionary<uint32_t, GameCore::StringSetting>>();
        // The panel's two templates: {0} takes the level in the first and the experience still
        // needed in the second.
        for (auto [id, text] : {std::pair<uint32_t, const char*>{2006, "Lv.{0}"}, {2072, "Next {0}"}}) {
            auto row = std::make_shared<GameCore::StringSetting>();
            row->id = id;
            row->text = text;
            settings.String->AddRange(std::vector{row});
        }
        auto& canvas = m_Scene.createObject("MainCanvas");
        (void)canvas.addComponent<EscapeManager>().startRoutine(MainWnd::Create(canvas));
        // The creation routine needs frames before Instance is set, which the tests assert before
        // using it.
        m_Clock.frames(4);
    }
    // The body runs before the members are destroyed, so the creators and the data are cleared
    // while the scene still exists.
    ~MainWndTest() override {
        WindowCreators::Clear();
        GData::Reset();
    }

    // Replaces the whole account and does not touch the window, so a refresh has to follow before
    // the labels are read.
    static void Account(int32_t level, int64_t exp) {
        auto data = std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>();
        data->Name = "Mira";
        data->Level = level;
        data->Exp = exp;
        GData::Character().SetData(data);
    }

    Engine::Scene m_Scene;
    // Declared after m_Scene because it is built from it.
    Engine::ScriptedClock m_Clock{m_Scene, 0.1f};
};

TEST_F(MainWndTest, ThePanelShowsTheAccountsProgressAndCoins) {
    ASSERT_TRUE(MainWnd::Instance);
    MainWnd& wnd = *MainWnd::Instance;
    auto coins = std::make_shared<GameCore::CoinSystem::CoinBase::CoinRecord>();
    coins->Money = 1234567;
    // Paid and free points are shown as one sum, 30 + 12 = 42. The money label has no thousands
    // separators, unlike the experience still needed.
    coins->Point = 30;
    coins->FreePoint = 12;
    GData::CoinManager().LoadCoinData(coins);
    struct Case {
        const char* name;
        int32_t level;
        int64_t exp;
        float fill;
        const char* percent;
        std::optional<const char*> need;  // nothing: the label keeps what it showed
    };
    // At 999 of 1000 the rate is 0.999, shown as 99%, and 1000 - 999 = 1 is still needed. Once
    // nothing is needed the template gets an empty value, not a 0. Level 2 needs 0, and its rate
    // is 0 instead of a division by zero.
    const Case cases[] = {
        {"nothing yet", 1, 0, 0.0f, "0%", "Next 1,000"},   {"almost", 1, 999, 999.0f / 1000.0f, "99%", "Next 1"},
        {"reached", 1, 1000, 1.0f, "100%", "Next "},       {"a row that needs nothing", 2, 0, 0.0f, "0%", "Next "},
        {"the top level", 3, 7, 0.0f, "0%", std::nullopt},
    };
    const std::string info = "PlayerInfo/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Account(c.level, c.exp);
        // Overwrites the previous case's text, so that the top level, which leaves the label
        // alone, can be told from one that writes the same text again.
        At<Engine::Label>(wnd, info + "NextLevelTip/NextLevelNeedExp").setText("unchanged");
        wnd.UpdatePlayerInfo();
        EXPECT_EQ(LabelAt(wnd, info + "PlayerName"), "Mira");
        EXPECT_EQ(LabelAt(wnd, info + "PlayerLevel"), "Lv." + std::to_string(c.level));
        EXPECT_FLOAT_EQ(At<Engine::Image>(wnd, info + "ExpBar").fillAmount(), c.fill);
        EXPECT_EQ(LabelAt(wnd, info + "ExpValue"), c.percent);
        EXPECT_EQ(LabelAt(wnd, info + "NextLevelTip/NextLevelNeedExp"), c.need.value_or("unchanged"));
        EXPECT_EQ(LabelAt(wnd, "PlayerInfo/Coin/Money"), "1234567");
        EXPECT_EQ(LabelAt(wnd, "PlayerInfo/Coin/Point"), "42");
    }
}

TEST_F(MainWndTest, TheCoinsShowFromTheStartAndFollowTheCoinStoreWhileTheWindowLives) {
    ASSERT_TRUE(MainWnd::Instance);
    MainWnd& wnd = *MainWnd::Instance;
    EXPECT_EQ(LabelAt(wnd, "PlayerInfo/Coin/Money"), "0");
    EXPECT_EQ(LabelAt(wnd, "PlayerInfo/Coin/Point"), "0");
    auto coins = std::make_shared<GameCore::CoinSystem::CoinBase::CoinRecord>();
    coins->Money = 500;
    coins->Point = 7;
    coins->FreePoint = 3;
    // No refresh is called here: the store's update alone has to bring the labels to 500 and 7 + 3
    // = 10.
    GData::CoinManager().UpdateCoinData(coins);
    EXPECT_EQ(LabelAt(wnd, "PlayerInfo/Coin/Money"), "500");
    EXPECT_EQ(LabelAt(wnd, "PlayerInfo/Coin/Point"), "10");

    // The window is expected to hold one subscription and to give it up when destroyed; a leftover
    // one would be called by the update at the end with no window behind it.
    const size_t listening = CoinManager::UpdateCoinAction().SubscriberCount();
    Engine::destroy(&wnd.sceneObject());
    m_Clock.frames(1);
    EXPECT_EQ(CoinManager::UpdateCoinAction().SubscriberCount(), listening - 1);
    EXPECT_NO_THROW(GData::CoinManager().UpdateCoinData(coins));
}

TEST_F(MainWndTest, TheRateIsTakenInSinglePrecisionAndThePercentTruncated) {
    struct Case {
        int32_t level;
        int64_t exp;
        const char* percent;
    };
    // 53 / 100 in single precision is just below 0.53, so its percent reads 52.
    for (const Case& c :
         {Case{1, 0, "0%"}, Case{1, 999, "99%"}, Case{10, 53, "52%"}, Case{10, 59, "58%"}, Case{11, 1770, "58%"}}) {
        // 59 / 100 and 1770 / 3000 are both 0.59, which single precision stores slightly below
        // that value; times 100 it is cut to 58, where rounding to nearest would read 59.
        SCOPED_TRACE(std::to_string(c.exp) + " at level " + std::to_string(c.level));
        EXPECT_EQ(MainWnd::ExpPercent(MainWnd::GetExpRate(c.level, c.exp)), c.percent);
    }
}

TEST_F(MainWndTest, TheShellsHookRefreshesOnlyALiveWindow) {
    HomeWindows::Register();
    ASSERT_TRUE(WindowCreators::MainWndUpdatePlayerInfo);
    // The account is set after the window was built, so 250 / 1000 = 25% can come only from the
    // hook called next.
    Account(1, 250);
    WindowCreators::MainWndUpdatePlayerInfo();
    ASSERT_TRUE(MainWnd::Instance);
    EXPECT_EQ(LabelAt(*MainWnd::Instance, "PlayerInfo/ExpValue"), "25%");
    Engine::destroy(&MainWnd::Instance->sceneObject());
    m_Clock.frames(1);
    EXPECT_FALSE(MainWnd::Instance);
    // The hook stays registered after the window is gone, so it has to check for a live window
    // itself.
    EXPECT_NO_THROW(WindowCreators::MainWndUpdatePlayerInfo());
}

}  // namespace
}  // namespace Velmo::Testing
