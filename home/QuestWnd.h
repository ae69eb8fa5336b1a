// The quest page of the quest overlay: the quests of one tab (normal, cycle, activity, crash) as
// a list of quest cells with the tab's title and a red dot on each tab that has something to
// claim; a claim of one quest or of the whole tab, the reward icons' information, and on the cycle
// tab the day's activity points with their three chests.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RecyclingList.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ItemSystem/SpecialItemSetting.h"
#include "gamecore/QuestSystem/QuestSetting.h"
#include "home/DailyRewardContent.h"
#include "home/QuestObj.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Escape/EscapeLock.h"
#include "ui/Kit/Request.h"
#include "ui/Kit/Subscriptions.h"
#include "ui/Widgets/LongPressEvent.h"

class QuestWnd : public Velmo::Engine::Component, public Velmo::Engine::RecyclingListSource {
public:
    using QuestSetting = GameCore::QuestSystem::QuestSetting;
    using QuestPlace = GameCore::QuestSystem::QuestPlace;
    using ItemSetting = GameCore::ItemSystem::ItemSetting;
    using SpecialItemSetting = GameCore::ItemSystem::SpecialItemSetting;
    using Row = std::shared_ptr<const QuestSetting>;

    enum class TabType : uint8_t { Normal = 0, Circle = 1, Activity = 2, Crash = 3 };

    static constexpr float CellHeight = 112.0f;
    static constexpr uint32_t ActiveValueText = 3533, NothingReachedText = 3544, AllClaimedText = 3536,
                              NoQuestText = 3505;
    static constexpr float ContentPopupY = -225.0f;
    static constexpr size_t ChestCount = 3;

    Velmo::Engine::AssetRef<QuestObj> QuestObjPrefab{"QuestWnd.QuestObjPrefab"};
    Velmo::Engine::AssetRef<Velmo::Engine::RecyclingList> Scroller{"QuestWnd.Scroller"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> TitlePic{"QuestWnd.TitlePic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Title{"QuestWnd.Title"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> QuestAtlas{"QuestWnd.QuestAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NoQuestWord{"QuestWnd.NoQuestWord"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NormalMark{"QuestWnd.NormalMark"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CircleMark{"QuestWnd.CircleMark"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ActivityMark{"QuestWnd.ActivityMark"};
    // The daily-activity row of the cycle tab.
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> DailyActivePart{"QuestWnd.DailyActivePart"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> NowActiveValue{"QuestWnd.NowActiveValue"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ActiveBar{"QuestWnd.ActiveBar"};
    Velmo::Engine::AssetRefs<Velmo::Engine::Image> ActiveFirstStepPics{"QuestWnd.ActiveFirstStepPics"};
    Velmo::Engine::AssetRefs<Velmo::Engine::Label> ActiveValues{"QuestWnd.ActiveValues"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CanGetDailyRewardParticle{"QuestWnd.CanGetDailyRewardParticle"};
    Velmo::Engine::AssetRef<::DailyRewardContent> DailyRewardContentPrefab{"QuestWnd.DailyRewardContentPrefab"};
    Velmo::Engine::AssetRefs<::LongPressEvent> LongPressEvents{"QuestWnd.LongPressEvents"};

    std::vector<Row> AllQuestXmls;
    std::function<void()> BackAction;
    bool IsClickObj = false;
    TabType m_TabType = TabType::Normal;
    // The glow on each claimable chest, by chest step 1 to 3.
    std::map<int, Velmo::Engine::Ref<Velmo::Engine::SceneObject>> Particles;

    // A claim of the page is in flight, or a chest's reward is still being shown: every claim
    // control does nothing.
    bool IsSendProtocol() const { return m_Claim.Pending() || m_ChestHeld; }

    void SetData(TabType tab);
    void ClickTabBtn(int tab);
    void SetTabArea();
    void SetQuestObj();
    void UpdateMark();
    void ClickQuestObj(QuestObj* cell);
    void ClickGetAllReward();
    void LongPressItem(const ItemSetting* row);
    void SendProtocolError();
    void RefreshSendPorotocol();
    void GetQuestRewardCallBack();
    void ClickBackBtn();
    // The chest row.
    void SetActiveQuestInfo();
    void ClickBox();
    void LongPress1() { LongPressBox(0); }
    void LongPress2() { LongPressBox(1); }
    void LongPress3() { LongPressBox(2); }
    void LongPressBox(size_t index);
    // A chest content's long press: the treasure popup for a treasure, the item popup otherwise.
    void OpenTreasureOrItemInfo(const ItemSetting* row);
    void GetDailyActiveRewardCallBack();

    int cellCount() const override;
    void fillCell(Velmo::Engine::SceneObject& cell, int index) override;

    static QuestPlace PlaceOf(TabType tab);
    // Whether one of the place's open rows can be claimed now, counting only rows not claimed in
    // this period whose previous quest is claimed in this period; none when the place has no rows.
    static std::optional<bool> PlaceHasClaim(QuestPlace place);
    // The client's check before a claim of a quest without record.
    static bool ClaimWithoutRecord(const QuestSetting& row);

    // The day's chests: the daily quests, their chest row and the chest table.
    struct Chests {
        std::vector<const QuestSetting*> Group;
        const QuestSetting* Row = nullptr;
        const SpecialItemSetting* Table = nullptr;
        uint32_t Threshold(size_t i) const;
        int32_t Contents(size_t i) const;
    };
    static std::optional<Chests> FindChests();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void SendClaim(uint32_t questId);
    // The chest's claimed mark: only a current record of the chest row claims anything.
    static bool ChestClaimed(const Chests& chests, size_t i);
    void DestroyGlow(int step);

    EscapeEntry m_Escape;
    // Held while a single claim is in flight.
    EscapeLock m_ClaimLock;
    Kit::Request m_Claim;
    Kit::Subscriptions m_Events;
    // A chest claim left: held past its reply until the reward popup closes, a refusal or the
    // time-out; dropped when the page is hidden, which the popup's close then no longer reaches.
    bool m_ChestHeld = false;
};

// The page's template.
void BuildQuestWnd(Velmo::Engine::SceneObject& root);
