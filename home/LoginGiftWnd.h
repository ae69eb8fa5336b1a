// The login gift window: one calendar at a time, its day just received and every day as a cell.
// Opened with calendars the server has just granted it walks through them, a reward popup each,
// taking each off the store's granted list as it is shown; opened with none it pages through
// every running calendar.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Animator.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/LoginGiftSystem/LoginGiftSetting.h"
#include "gamecore/TimeControlSystem/Protocols/Structure/TimeControlData.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Escape/EscapeLock.h"
#include "ui/Widgets/CheckBox.h"
#include "ui/Widgets/LongPressEvent.h"

// One day of a calendar: its item, amount and number, marked once received.
class DailyLoginGift : public Velmo::Engine::Component {
public:
    using AtlasPtr = std::shared_ptr<Velmo::Engine::SpriteAtlas>;
    using ItemSetting = GameCore::ItemSystem::ItemSetting;

    Velmo::Engine::AssetRef<Velmo::Engine::Label> Day{"DailyLoginGift.Day"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Amount{"DailyLoginGift.Amount"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ItemPic{"DailyLoginGift.ItemPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> GetObj{"DailyLoginGift.GetObj"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ItemAtlas{"DailyLoginGift.ItemAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BadgeAtlas{"DailyLoginGift.BadgeAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> CrystalAtlas{"DailyLoginGift.CrystalAtlas"};
    Velmo::Engine::AssetRef<::LongPressEvent> LongPressEvent{"DailyLoginGift.LongPressEvent"};
    std::shared_ptr<GameCore::LoginGiftSystem::LoginGiftSetting> LoginGiftXml;
    const ItemSetting* ItemXml = nullptr;
    std::function<void(const ItemSetting*)> LongPressItemAction;

    // Without the account's record of the row's group the cell keeps its look; without the item's
    // row it hides.
    void SetData(std::shared_ptr<GameCore::LoginGiftSystem::LoginGiftSetting> row);
    void LongPressItem();
};

class LoginGiftWnd : public Velmo::Engine::Component {
public:
    using AtlasPtr = std::shared_ptr<Velmo::Engine::SpriteAtlas>;
    using ItemSetting = GameCore::ItemSystem::ItemSetting;
    using TimeControlPtr = std::shared_ptr<GameCore::TimeControlSystem::Protocols::Structure::TimeControlData>;

    static const std::string Path;
    static constexpr uint32_t NowDayTextId = 2714;

    Velmo::Engine::AssetRef<DailyLoginGift> DailyLoginGiftPrefab{"LoginGiftWnd.DailyLoginGiftPrefab"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> DailyRewardParent{"LoginGiftWnd.DailyRewardParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ActivityRewardParent{"LoginGiftWnd.ActivityRewardParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> GetItemPart{"LoginGiftWnd.GetItemPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Title{"LoginGiftWnd.Title"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> NowDay{"LoginGiftWnd.NowDay"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Comment{"LoginGiftWnd.Comment"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> TodayRewardAmount{"LoginGiftWnd.TodayRewardAmount"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> RewardName{"LoginGiftWnd.RewardName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Background{"LoginGiftWnd.Background"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> TodayReward{"LoginGiftWnd.TodayReward"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ItemAtlas{"LoginGiftWnd.ItemAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BadgeAtlas{"LoginGiftWnd.BadgeAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> CrystalAtlas{"LoginGiftWnd.CrystalAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Animator> SDAniPrafab{"LoginGiftWnd.SDAniPrafab"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> AniParent{"LoginGiftWnd.AniParent"};
    Velmo::Engine::AssetRef<::LongPressEvent> LongPressEvent{"LoginGiftWnd.LongPressEvent"};
    Velmo::Engine::AssetRef<CheckBox> CheckBoxPrefab{"LoginGiftWnd.CheckBoxPrefab"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CheckBoxParent{"LoginGiftWnd.CheckBoxParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Arrows{"LoginGiftWnd.Arrows"};
    Velmo::Engine::AssetRefs<DailyLoginGift> DailyLoginGifts{"LoginGiftWnd.DailyLoginGifts"};
    // The page dots, made from their template for the current gifts.
    std::vector<Velmo::Engine::Ref<CheckBox>> CheckBoxes;
    std::function<void()> CloseAction{};
    uint32_t LogingiftGroupID = 0;
    bool IsActivity = false;
    int32_t LoginGiftIndex = 0;
    bool NoShowGetGift = false;
    bool IsClickClose = false;
    std::vector<TimeControlPtr> LoginGiftOpenDatas;
    const ItemSetting* ItemXml = nullptr;

    // Ends once the window is shown; a missing asset ends it without a window.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, std::function<void()> closeAction);

    void Initialize();
    void SetCheckBox();
    void UpdateCheckBox();
    void SetLoginGiftObj();
    void ClickArrow(bool next);
    void ClickOKBtn();
    void LongPressTodayItem();
    // The popup of the item's kind on the alert canvas: treasure, crystal, badge or item.
    void LongPressItem(const ItemSetting* row);
    void CloseWnd();
    void ReleaseResource();

protected:
    void onDestroy() override;

private:
    void ShowCalendarAt(int32_t index);

    EscapeEntry m_Escape;
    // The back key stays dead from the opening until the window stands.
    EscapeLock m_EscapeLock;
};
