// The monthly age bracket: the choices with their caps, the confirmation (no goes back, a second
// tap while it is open is ignored), and a declaration that stores the bracket, the month's text
// and a fresh tally, once a month.
#include <gtest/gtest.h>

#include <string>

#include "app/Preferences/PlayerPrefsManager.h"
#include "gacha/AgeCheckWnd.h"
#include "gamecore/ParameterDefine.h"
#include "tests/gacha/PurchaseFixture.h"
#include "ui/Dialogs/AlertYesNoWnd.h"

namespace Velmo::Testing {
namespace {

using GameCore::ParameterDefine;
using AgeType = PlayerPrefsManager::AgeType;

class AgeCheckWndTest : public PurchaseFixture {
protected:
    AgeCheckWndTest() {
        SetParameters({{ParameterDefine::Under_15_Spend_Money_Per_Month, 5000},
                       {ParameterDefine::Between_16_And_19_Spend_Money_Per_Month, 10000}});
        Engine::SceneObject& panel = m_Scene.createObject("AgeCheckWnd");
        AgeCheckWnd::Build(panel);
        m_Panel = panel.getComponent<AgeCheckWnd>();
        m_Clock.frames(1);
    }
    static AlertYesNoWnd* Dialog() { return GData::AlertCanvas->getComponentInChildren<AlertYesNoWnd>(); }
    std::string Key(const char* suffix) const { return PlayerPrefsManager::AccountKey(suffix); }

    AgeCheckWnd* m_Panel = nullptr;
};

TEST_F(AgeCheckWndTest, TheChoicesShowTheCapsAndNoReturnsToThemWhileASecondTapIsIgnored) {
    ASSERT_TRUE(PlayerPrefsManager::NeedResetSpendMoneyAgeType());
    EXPECT_EQ(PlayerPrefsManager::SpendMoneyAgeType(), AgeType::Over20);
    m_Panel->Open();
    EXPECT_EQ(m_Panel->Under15Word->text(), "string#803 5000");
    EXPECT_EQ(m_Panel->Between16And19Word->text(), "string#804 10000");
    EXPECT_EQ(m_Panel->Over20Word->text(), "string#805");

    m_Panel->ClickAgeType(1);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_FALSE(m_Panel->SelectWnd->activeSelf());
    m_Panel->ClickAgeType(2);
    m_Clock.frames(1);
    EXPECT_EQ(GData::AlertCanvas->getComponentsInChildren<AlertYesNoWnd>().size(), 1u);
    Dialog()->ClickNoBtn();
    m_Clock.frames(1);
    EXPECT_TRUE(m_Panel->SelectWnd->activeSelf());
    EXPECT_FALSE(m_Panel->Lock);
    EXPECT_TRUE(PlayerPrefsManager::NeedResetSpendMoneyAgeType());
}

TEST_F(AgeCheckWndTest, ANewMonthsDeclarationStoresTheBracketTheMonthAndAFreshTally) {
    m_Prefs->SetString(Key("SpendMoneyRecordTime"), "2026_12");
    m_Prefs->SetInt(Key("SpendMoneyAgeType"), 1);
    m_Prefs->SetInt(Key("SendMoney"), 4500);
    EXPECT_FALSE(PlayerPrefsManager::NeedResetSpendMoneyAgeType());
    // A purchase credited now counts on the old month's tally, until a bracket is declared.
    PlayerPrefsManager::AddSpendMoney(30);
    EXPECT_EQ(PlayerPrefsManager::SpendMoney(), 4530);

    GData::SetServerTime(DateTime(2027, 1, 1, 0, 0, 0));
    ASSERT_TRUE(PlayerPrefsManager::NeedResetSpendMoneyAgeType());
    m_Panel->Open();
    m_Panel->ClickAgeType(2);
    Dialog()->ClickYesBtn();
    m_Clock.frames(1);
    EXPECT_EQ(m_Prefs->GetInt(Key("SpendMoneyAgeType")), 2);
    EXPECT_EQ(m_Prefs->GetString(Key("SpendMoneyRecordTime")), "2027_1");
    EXPECT_EQ(m_Prefs->GetInt(Key("SendMoney")), 0);
    EXPECT_FALSE(m_Panel->sceneObject().activeSelf());

    // Once declared, the month's bracket stays.
    PlayerPrefsManager::SetSpendMoneyAgeType(AgeType::Over20);
    EXPECT_EQ(PlayerPrefsManager::SpendMoneyAgeType(), AgeType::Between16And19);
}

}  // namespace
}  // namespace Velmo::Testing
