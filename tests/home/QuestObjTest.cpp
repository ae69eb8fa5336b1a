// The quest cell: the claim button's look for each kind of record and without one, and the
// reward slots built from the row's items, money and points added up per item.
#include "home/QuestObj.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Rendering/Material.h"
#include "tests/home/QuestFixture.h"

namespace Velmo::Testing {
namespace {

class QuestObjTest : public QuestFixture {
protected:
    QuestObjTest() {
        m_Root = &m_Scene.createObject("Cell", GData::MainCanvas.get());
        BuildQuestObj(*m_Root);
        m_Cell = m_Root->getComponent<QuestObj>();
    }
    void Fill(std::shared_ptr<QuestSetting> row) {
        m_Cell->SetData([this](QuestObj*) { ++m_Clicks; }, nullptr, std::move(row));
    }
    struct Look {
        bool Done, Claimed, Grey, Picture, Usable;
        bool operator==(const Look&) const = default;
    };
    Look Seen() const {
        return {m_Cell->FinishIcon->activeSelf(), m_Cell->IsGetIcon->activeSelf() && m_Cell->GrayBackground->activeSelf(),
                m_Cell->GetBtnPic->material != nullptr, m_Cell->GetBtnPic->sceneObject().activeSelf(),
                m_Cell->GetButton->interactable() && m_Cell->ButtonText->enabled()};
    }

    Engine::SceneObject* m_Root = nullptr;
    QuestObj* m_Cell = nullptr;
    int m_Clicks = 0;
};

TEST_F(QuestObjTest, TheClaimButtonShowsTheRecordsStepOrWithoutOneTheAccountsState) {
    struct Case {
        const char* name;
        QuestType type;
        int32_t num;
        std::shared_ptr<QuestData> record;
        Look look;
    };
    const Case cases[] = {
        {"current COMPLETE", QuestType::StageFinishTimes, 9, Record(1, Status::COMPLETE), {true, false, false, true, true}},
        {"current FINISH", QuestType::PlayerLevel, 1, Record(1, Status::FINISH), {true, true, true, false, false}},
        {"current RECEIVE with the level reached",
         QuestType::PlayerLevel,
         1,
         Record(1, Status::RECEIVE),
         {false, false, true, true, false}},
        {"no record, level reached", QuestType::PlayerLevel, 5, nullptr, {true, false, false, true, true}},
        {"stale FINISH, level reached",
         QuestType::PlayerLevel,
         5,
         Record(1, Status::FINISH, true),
         {true, false, false, true, true}},
        {"no record, level not reached", QuestType::PlayerLevel, 6, nullptr, {false, false, true, true, false}},
        {"no record, a counter quest", QuestType::StageFinishTimes, 1, nullptr, {false, false, true, true, false}},
    };
    uint32_t id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++id;
        if (c.record) {
            c.record->QuestId = id;
            Have(c.record);
        }
        Fill(Add({id, QuestPlace::Normal, c.type, c.num}));
        EXPECT_EQ(Seen(), c.look);
    }
}

TEST_F(QuestObjTest, RewardsAddUpPerItemWithMoneyAsItem111AndOnlyTwoAreShown) {
    Item(5);
    Item(7);
    Item(111);
    Item(121);
    auto row = Add({1});
    row->QuestGetItems = {{5, 2}, {111, 100}, {5, 3}};
    row->GetMoney = 50;
    Fill(row);
    ASSERT_EQ(m_Cell->m_GetItems.size(), 2u);
    EXPECT_EQ(m_Cell->m_GetItems[0]->m_ItemSetting->Id, 5u);
    EXPECT_EQ(m_Cell->m_GetItems[0]->m_ItemNum->text(), "5");
    EXPECT_EQ(m_Cell->m_GetItems[1]->m_ItemSetting->Id, 111u);
    EXPECT_EQ(m_Cell->m_GetItems[1]->m_ItemNum->text(), "150");

    row->QuestGetItems = {{7, 1}};
    row->GetMoney = 0;
    row->GetPoint = 30;
    EXPECT_EQ(QuestObj::Rewards(*row), (std::vector<std::pair<uint32_t, uint32_t>>{{7, 1}, {121, 30}}));
    row->QuestGetItems = {{5, 1}, {7, 1}};
    row->GetMoney = 10;
    row->GetPoint = 0;
    Fill(row);
    EXPECT_EQ(QuestObj::Rewards(*row).size(), 3u);
    EXPECT_TRUE(m_Cell->m_GetItems[0]->sceneObject().activeSelf());
    EXPECT_TRUE(m_Cell->m_GetItems[1]->sceneObject().activeSelf());
    EXPECT_EQ(m_Cell->m_GetItems[1]->m_ItemSetting->Id, 7u);

    row->QuestGetItems = {};
    row->GetMoney = 0;
    row->GetPoint = 0;
    Fill(row);
    EXPECT_FALSE(m_Cell->m_GetItems[0]->sceneObject().activeSelf());
}

TEST_F(QuestObjTest, TheClaimButtonHandsTheCellBackAndANullRowKeepsTheCell) {
    Fill(Add({1}));
    m_Cell->GetButton->onPointerClick(Engine::PointerEventData{});
    EXPECT_EQ(m_Clicks, 1);
    m_Cell->SetData(nullptr, nullptr, nullptr);
    EXPECT_EQ(m_Cell->QuestXml, nullptr);
    EXPECT_EQ(m_Cell->QuestTitle->text(), "Quest1");
}

}  // namespace
}  // namespace Velmo::Testing
