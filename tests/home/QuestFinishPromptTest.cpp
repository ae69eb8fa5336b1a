// The progress toast: each unclaimed quest with a row slides in with its condition and progress,
// 2.6 s per quest, and the toast goes 0.7 s after the last one starts sliding out; the tutorial,
// a claimed quest and the chest row show nothing.
#include "home/QuestFinishPrompt.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GData.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "gamecore/GameSettingContext.h"
#include "home/QuestManager.h"
#include "tests/app/GameDataRows.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/UIHost.h"

namespace Velmo::Testing {
namespace {

using GameCore::QuestSystem::QuestType;
using QuestData = QuestFinishPrompt::QuestData;

class CanvasHost final : public UIHost {
public:
    Engine::SceneObject* Canvas = nullptr;
    Engine::SceneObject* AlertCanvas() const override { return Canvas; }
    const GameCore::GameSettingContext* Settings() const override { return nullptr; }
    EscapeManager* Escape() const override { return nullptr; }
    Engine::RoutineHandle StartCoroutine(Engine::Routine) override { return {}; }
    Engine::Camera* MainCamera() const override { return nullptr; }
    void QuitApplication() override {}
};

std::shared_ptr<QuestData> Record(uint32_t id, QuestData::Status step, int32_t count) {
    auto quest = std::make_shared<QuestData>();
    quest->QuestId = id;
    quest->SetStep(step);
    quest->FinCount = count;
    return quest;
}

class QuestFinishPromptTest : public testing::Test {
protected:
    QuestFinishPromptTest() {
        GData::Install<QuestManager>();
        GData::Reset();
        m_Host.Canvas = &m_Scene.createObject("AlertCanvas");
        UIHost::Install(&m_Host);
        Row(1, QuestType::DrawCradTimes, "Draw 10 times");
        Row(2, QuestType::CostAp, "Spend AP");
        Row(3, QuestType::StartExploreTimes, "Explore");
        Row(4, QuestType::DailyQuestActiveReward, "Chest");
    }
    ~QuestFinishPromptTest() override {
        GuideWnd::Instance = nullptr;
        UIHost::Install(nullptr);
        GData::Reset();
    }

    static void Row(uint32_t id, QuestType type, const char* condition) {
        auto row = std::make_shared<GameCore::QuestSystem::QuestSetting>();
        row->Id = id;
        row->QuestType = type;
        row->FinishNum = 10;
        row->Condition = std::string(condition);
        AddRow(GData::Settings().Quest, row);
    }
    // What the toast shows now: its condition and progress, and the banner's height.
    static std::string Shown(const Engine::Ref<QuestFinishPrompt>& prompt) {
        if (!prompt) return "gone";
        const float y = prompt->TweenP->transform().localPosition().y;
        return prompt->Condition->text() + " " + prompt->FinishSchedule->text() + " at " +
               std::to_string(static_cast<int>(y));
    }
    // Steps to `t` seconds after the start.
    void At(float t) {
        m_Clock.advance(t - m_Time);
        m_Time = t;
    }

    Engine::Scene m_Scene;
    Engine::ScriptedClock m_Clock{m_Scene, 0.05f};
    CanvasHost m_Host;
    float m_Time = 0.0f;
};

TEST_F(QuestFinishPromptTest, EachUnclaimedQuestSlidesInOnceAndTheToastGoesAfterTheLast) {
    Engine::Ref<QuestFinishPrompt> prompt =
        QuestFinishPrompt::Create({Record(1, QuestData::Status::RECEIVE, 4), Record(2, QuestData::Status::FINISH, 10),
                                   Record(9, QuestData::Status::RECEIVE, 1), Record(3, QuestData::Status::COMPLETE, 10)});
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->sceneObject().parent(), m_Host.Canvas);
    struct Step {
        float t;
        const char* shown;  // the banner's height only where it rests
    };
    // In view from 0.5 s to 2 s, out by 2.5 s; the next one 2.6 s after the first; the toast goes
    // 0.7 s after the last starts sliding out (at 4.6 s).
    const Step steps[] = {
        {1.0f, "Draw 10 times 4/10 at 322"},
        {2.5f, "Draw 10 times 4/10"},
        {2.75f, "Explore 10/10"},
        {3.5f, "Explore 10/10 at 322"},
        {4.55f, "Explore 10/10 at 322"},
        {5.25f, "Explore 10/10"},
        {5.5f, "gone"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.t);
        At(s.t);
        const std::string shown = Shown(prompt);
        EXPECT_EQ(std::string(s.shown).find(" at ") == std::string::npos ? shown.substr(0, shown.find(" at ")) : shown,
                  s.shown);
    }
}

TEST_F(QuestFinishPromptTest, NothingSlidesInDuringTheTutorialOrForTheChestRowAlone) {
    GuideWnd::Instance = &m_Scene.createObject("GuideWnd").addComponent<GuideWnd>();
    Engine::Ref<QuestFinishPrompt> guided = QuestFinishPrompt::Create({Record(1, QuestData::Status::RECEIVE, 4)});
    m_Clock.frames(1);
    EXPECT_FALSE(guided);
    GuideWnd::Instance = nullptr;

    Engine::Ref<QuestFinishPrompt> chest = QuestFinishPrompt::Create({Record(4, QuestData::Status::COMPLETE, 1)});
    At(0.05f);
    EXPECT_EQ(Shown(chest), "  at 400");
    At(0.2f);
    EXPECT_EQ(Shown(chest), "gone");
}

TEST_F(QuestFinishPromptTest, TwoUpdatesSlideAtTheSameTimeEachWithItsOwnQuests) {
    Engine::Ref<QuestFinishPrompt> first = QuestFinishPrompt::Create({Record(1, QuestData::Status::RECEIVE, 4)});
    At(1.0f);
    Engine::Ref<QuestFinishPrompt> second = QuestFinishPrompt::Create({Record(2, QuestData::Status::RECEIVE, 3)});
    At(1.8f);
    EXPECT_EQ(Shown(first), "Draw 10 times 4/10 at 322");
    EXPECT_EQ(Shown(second), "Spend AP 3/10 at 322");
}

}  // namespace
}  // namespace Velmo::Testing
