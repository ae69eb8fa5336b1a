// The nine-grid event window: the first group's tasks as cells, its rewards for numbers of claimed
// tasks, the last reward for nine on its own and the count claimed. A claim plays the task's
// animation, then that of the reward the claim reaches, and only then asks the server; the go
// button hands the task's jump to the home window.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/JiugonggeSystem/JiugonggeQuestSetting.h"
#include "gamecore/JiugonggeSystem/Protocols/JiugonggeProtocols.h"
#include "home/JiugonggeQuestObj.h"
#include "home/JiugonggeRewardObj.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Escape/EscapeLock.h"
#include "ui/Kit/Request.h"
#include "ui/Kit/Subscriptions.h"
#include "ui/Widgets/LongPressEvent.h"

class JiugonggeWnd : public Velmo::Engine::Component {
public:
    using QuestSetting = GameCore::JiugonggeSystem::JiugonggeQuestSetting;
    using RewardSetting = GameCore::JiugonggeSystem::JiugonggeRewardSetting;
    using Reply = GameCore::JiugonggeSystem::Protocols::M2C_GetJigonggeQuestReward;

    static const std::string Path;
    static constexpr uint32_t GuildLockedText = 5780, RewardTitleText = 3520, RewardHeadingText = 3525;
    static constexpr int32_t LastRewardFinishAmount = 9;
    static constexpr float GetAniSecs = 0.7f;

    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> RewardPart{"JiugonggeWnd.RewardPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> QuestPart{"JiugonggeWnd.QuestPart"};
    Velmo::Engine::AssetRef<JiugonggeQuestObj> JiugonggeQuestObjPrefab{"JiugonggeWnd.JiugonggeQuestObjPrefab"};
    Velmo::Engine::AssetRef<JiugonggeRewardObj> JiugonggeRewardObjPrefab{"JiugonggeWnd.JiugonggeRewardObjPrefab"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> LastRewardAmount{"JiugonggeWnd.LastRewardAmount"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> GetItemPart{"JiugonggeWnd.GetItemPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::ParticleSystem> GetParticle{"JiugonggeWnd.GetParticle"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ParticlePart{"JiugonggeWnd.ParticlePart"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> FinishQuestAmount{"JiugonggeWnd.FinishQuestAmount"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> GetPic{"JiugonggeWnd.GetPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NoneBg{"JiugonggeWnd.NoneBg"};
    Velmo::Engine::AssetRef<::LongPressEvent> LongPressItem{"JiugonggeWnd.LongPressItem"};
    // The claim effect's copy playing now, made from GetParticle.
    Velmo::Engine::Ref<Velmo::Engine::ParticleSystem> NewParticle;

    std::function<void()> CloseAction{};
    std::function<void()> UpdateJiugonggeAction{};
    std::function<void(const QuestSetting*)> JumpWndAction{};
    std::function<void(JiugonggeWnd*)> TemporaryWndAction{};

    uint32_t JiugonggeGroup = 0;
    std::vector<std::shared_ptr<const QuestSetting>> JiugonggeQuestXmls;
    Velmo::Engine::AssetRefs<JiugonggeQuestObj> JiugonggeQuestObjs{"JiugonggeWnd.JiugonggeQuestObjs"};
    Velmo::Engine::AssetRefs<JiugonggeRewardObj> JiugonggeRewardObjs{"JiugonggeWnd.JiugonggeRewardObjs"};
    // From an accepted claim until its popup closes, its time-out or its refusal.
    bool IsSendProtocol = false;
    Velmo::Engine::AssetRef<JiugonggeQuestObj> SelectQuestObj{"JiugonggeWnd.SelectQuestObj"};
    std::shared_ptr<const RewardSetting> LastReward;

    // Ends once the window is shown; a missing asset ends it without a window.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, std::function<void()> closeAction,
                                         std::function<void()> updateJiugonggeAction,
                                         std::function<void(const QuestSetting*)> jumpWndAction,
                                         std::function<void(JiugonggeWnd*)> temporaryWndAction);

    void Initialize();
    void ClickQuestObjGetReward(JiugonggeQuestObj* cell);
    void SendGetQuestReward();
    void GetJigonggeRewardCallBack(const Reply& reply);
    void CloseGetItemWnd();
    void LongPressRewardItem(JiugonggeRewardObj* cell);
    void LongPressLastItem();
    void JumpWnd(const QuestSetting* row);
    void CloseWnd();
    // The claimed tasks of the group shown.
    int32_t ClaimedCount() const;

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(JiugonggeQuestObjs);
        v(JiugonggeRewardObjs);
        v(SelectQuestObj);
        v(NewParticle);
    }

protected:
    void onDestroy() override;

private:
    Velmo::Engine::Routine LastRewardAni();
    void OpenNoneBg();
    // The claim's end without a popup: the blocker and the send flag go, the marks follow the store.
    void EndClaim();
    void ShowFinishAmount();

    Kit::Request m_Claim;
    EscapeEntry m_Escape;
    EscapeLock m_EscapeLock;
    Kit::Subscriptions m_Events;
    bool m_Closed = false;
};
