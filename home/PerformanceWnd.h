// The achievements page of the quest screen: the player's achievements and the heroes' personal
// stories in one list, a red dot on each tab with something to claim, a claim of one achievement,
// claim-all, and a personal story played before its reward is claimed. It keeps no quest state:
// every list is built afresh from the quest store and the account.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/RecyclingList.h"
#include "gamecore/QuestSystem/QuestSetting.h"
#include "home/AchievementRows.h"
#include "ui/Escape/EscapeLock.h"
#include "ui/Kit/Request.h"
#include "ui/Kit/Subscriptions.h"
#include "ui/Widgets/ButtonText.h"

class PerformanceWnd : public Velmo::Engine::Component, public Velmo::Engine::RecyclingListSource {
public:
    using QuestSetting = GameCore::QuestSystem::QuestSetting;
    using Row = std::shared_ptr<const QuestSetting>;
    enum class TabType : uint8_t { Achievement = 0, HeroStory = 1 };

    static const std::string Path;
    static constexpr float CellViewSize = 112.0f;
    // The empty tab's notice, the quest page's own.
    static constexpr uint32_t NoQuestText = 3505;

    Velmo::Engine::AssetRef<HeroPersonalStoryObj> HeroPersonalStoryObjPrefab{
        "PerformanceWnd.HeroPersonalStoryObjPrefab"};
    Velmo::Engine::AssetRef<QuestAchievementObj> AchievementObjPrefab{"PerformanceWnd.AchievementObjPrefab"};
    Velmo::Engine::AssetRef<Velmo::Engine::RecyclingList> Scroller{"PerformanceWnd.Scroller"};
    Velmo::Engine::AssetRefs<ButtonText> Tabs{"PerformanceWnd.Tabs"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> AchievementMark{"PerformanceWnd.AchievementMark"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> StoryMark{"PerformanceWnd.StoryMark"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> AllReportBtn{"PerformanceWnd.AllReportBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NoQuestWord{"PerformanceWnd.NoQuestWord"};
    std::vector<Row> AllQuestXmls;
    std::function<void()> BackAction;
    TabType m_TabType = TabType::Achievement;
    const QuestSetting* FinishQuest = nullptr;
    bool IsClickPersonalObj = false;

    // A shown copy of the page under the parent with its back action (the quest screen then calls
    // SetData); none when the asset is missing.
    static PerformanceWnd* Create(Velmo::Engine::SceneObject& parent, std::function<void()> backAction);

    // A claim is out.
    bool IsSendProtocol() const { return m_Claim.Pending(); }

    // Each time the page is shown: the achievements tab, its list and both red dots.
    void SetData();
    // Any reply to a quest claim while this page is shown.
    void RefreshSendPorotocol();
    // After the rewards (and a new title) were presented, or on coming back from the president room.
    void GetQuestRewardCallBack();

    void ClickTabBtn(int target);
    void ClickGetAllAchievementReward();
    void ClickBackBtn();
    void ClickAchievementObj(QuestAchievementObj* obj);
    void ClickHeroPersonalStoryObj(HeroPersonalStoryObj* obj);

    std::vector<Row> GetAchievementQuestSettingList() const;
    std::vector<Row> GetHeroStoryQuests() const;

    int cellCount() const override { return static_cast<int>(AllQuestXmls.size()); }
    void fillCell(Velmo::Engine::SceneObject& cell, int index) override;

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(Tabs);
    }

private:
    void SetTabArea();
    void UpdateMark();
    void SetPerformanceObj();
    void FinishPersonalQuest();
    // The claim road every request of the page takes; false when one is already out.
    bool SendClaim(std::shared_ptr<const Velmo::Network::Protocols::ProtocolBase> message, bool all);
    void ListenOnce();

    Kit::Request m_Claim;
    // Held from the end of a personal story until its claim is answered or times out.
    EscapeLock m_StoryLock;
    Kit::Subscriptions m_Events;
};
