// The rows of the achievements window: an achievement with its progress, marks and rewards, and a
// hero's personal story with its favorability progress. The rules they show by are plain
// functions, so the window's claim click judges a row the same way the row lights its button.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/QuestSystem/Protocols/Structure/QuestData.h"
#include "gamecore/QuestSystem/QuestSetting.h"
#include "ui/Items/ItemObj.h"
#include "ui/Items/ItemPopups.h"
#include "ui/Rewards/GetItemObj.h"
#include "ui/Widgets/ButtonText.h"

namespace AchievementRules {

using QuestSetting = GameCore::QuestSystem::QuestSetting;
using QuestData = GameCore::QuestSystem::Protocols::Structure::QuestData;

inline constexpr uint32_t MoneyItemId = 111;
inline constexpr uint32_t PointItemId = 121;

// The row's rewards added up by item id in first-insertion order: its items, then its money and
// points as items.
std::vector<std::pair<uint32_t, uint32_t>> Rewards(const QuestSetting& row);

// Whether an achievement without a current record can be claimed from the account's state alone.
bool PassesCompletionTest(const QuestSetting& row);

// What an achievement row shows: the condition, done against the target and the bar's fill.
struct Progress {
    std::string Condition;
    int32_t Done = 0;
    int32_t Total = 0;
    float Fill = 0.0f;
    std::string Figure() const { return std::to_string(Done) + "/" + std::to_string(Total); }
};
Progress AchievementProgress(const QuestSetting& row, const QuestData* record);

// The highest favorability among the owned heroes of a hero group, 0 without one.
int32_t BestFavorability(uint32_t heroBook);

}  // namespace AchievementRules

class QuestAchievementObj : public Velmo::Engine::Component {
public:
    using QuestSetting = GameCore::QuestSystem::QuestSetting;
    using QuestData = GameCore::QuestSystem::Protocols::Structure::QuestData;

    Velmo::Engine::Ref<Velmo::Engine::SceneObject> m_GetItemTrans;
    Velmo::Engine::AssetRef<Velmo::Engine::Image> FinishBar{"QuestAchievementObj.FinishBar"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> GetBtnPic{"QuestAchievementObj.GetBtnPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> QuestCondition{"QuestAchievementObj.QuestCondition"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> FinishSchedule{"QuestAchievementObj.FinishSchedule"};
    Velmo::Engine::AssetRef<ItemObj> ItemObjPrefab{"QuestAchievementObj.ItemObjPrefab"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> FinishIcon{"QuestAchievementObj.FinishIcon"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> IsGetIcon{"QuestAchievementObj.IsGetIcon"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> AchievementIcon{"QuestAchievementObj.AchievementIcon"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> GrayBackground{"QuestAchievementObj.GrayBackground"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> GetButton{"QuestAchievementObj.GetButton"};
    Velmo::Engine::AssetRef<::ButtonText> ButtonText{"QuestAchievementObj.ButtonText"};
    std::string GrayShader = "UI/Gray";
    std::function<void(QuestAchievementObj*)> ClickAction;
    // The reward cells the row makes from its item template.
    std::vector<Velmo::Engine::Ref<ItemObj>> GetItemObjs;

    const QuestSetting* QuestXml() const { return m_QuestXml; }
    const std::shared_ptr<QuestData>& NowQuest() const { return m_NowQuest; }

    // A null row is kept as the row shown and changes nothing else.
    void SetData(std::function<void(QuestAchievementObj*)> action, const QuestSetting* setting);
    void ClickObj();
    void ClickAchievement();

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(GetItemObjs);
        m_Popups.visitRefs(v);
    }

private:
    // The completion test's look; true when it passes.
    bool SetFinishIcon();
    void SetButton(bool on);
    void SetCondition();
    void SetItem();
    void LongPressItem(ItemObj* obj);

    const QuestSetting* m_QuestXml = nullptr;
    std::shared_ptr<QuestData> m_NowQuest;
    ItemPopups m_Popups;
};

class HeroPersonalStoryObj : public Velmo::Engine::Component {
public:
    using QuestSetting = GameCore::QuestSystem::QuestSetting;
    using QuestData = GameCore::QuestSystem::Protocols::Structure::QuestData;
    using ItemSetting = GameCore::ItemSystem::ItemSetting;

    Velmo::Engine::AssetRef<Velmo::Engine::Image> FinishBar{"HeroPersonalStoryObj.FinishBar"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroPic{"HeroPersonalStoryObj.HeroPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> GetBtnPic{"HeroPersonalStoryObj.GetBtnPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> LinkTitle{"HeroPersonalStoryObj.LinkTitle"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> QuestCondition{"HeroPersonalStoryObj.QuestCondition"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> FinishSchedule{"HeroPersonalStoryObj.FinishSchedule"};
    Velmo::Engine::AssetRef<::GetItemObj> GetItem{"HeroPersonalStoryObj.GetItem"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> FinishIcon{"HeroPersonalStoryObj.FinishIcon"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> IsGetIcon{"HeroPersonalStoryObj.IsGetIcon"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> OpenPic{"HeroPersonalStoryObj.OpenPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ClosePic{"HeroPersonalStoryObj.ClosePic"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> GrayBackground{"HeroPersonalStoryObj.GrayBackground"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> GetButton{"HeroPersonalStoryObj.GetButton"};
    Velmo::Engine::AssetRef<::ButtonText> ButtonText{"HeroPersonalStoryObj.ButtonText"};
    std::string GrayShader = "UI/Gray";
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroAtlas{"HeroPersonalStoryObj.HeroAtlas"};
    bool CanClick = false;
    std::function<void(HeroPersonalStoryObj*)> ClickAction;

    const QuestSetting* QuestXml() const { return m_QuestXml; }
    const std::shared_ptr<QuestData>& NowQuest() const { return m_NowQuest; }
    bool IsGetReward() const { return m_IsGetReward; }

    // A null row is kept as the row shown and changes nothing else.
    void SetData(std::function<void(HeroPersonalStoryObj*)> action, const QuestSetting* setting);
    void ClickObj();

private:
    void SetBar(int32_t amount);
    void SetItem();
    void LongPressItem(const ItemSetting* setting);

    const QuestSetting* m_QuestXml = nullptr;
    std::shared_ptr<QuestData> m_NowQuest;
    bool m_IsGetReward = false;
};

// The rows' layouts, for the assets that list them.
void BuildQuestAchievementObj(Velmo::Engine::SceneObject& root);
void BuildHeroPersonalStoryObj(Velmo::Engine::SceneObject& root);
