// One row of the quest window's list: the quest's name, condition and progress, up to two reward
// icons and a claim button whose look tells whether the reward can be claimed now, was claimed or
// is not earned yet. A press only hands the cell back to the window, which decides and sends.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/QuestSystem/Protocols/Structure/QuestData.h"
#include "gamecore/QuestSystem/QuestSetting.h"
#include "ui/Rewards/GetItemObj.h"
#include "ui/Widgets/ButtonText.h"

class QuestObj : public Velmo::Engine::Component {
public:
    using QuestData = GameCore::QuestSystem::Protocols::Structure::QuestData;
    using QuestSetting = GameCore::QuestSystem::QuestSetting;
    using ItemSetting = GameCore::ItemSystem::ItemSetting;

    static constexpr uint32_t MoneyItemId = 111;
    // The claim button's caption, on the achievement rows too.
    static constexpr uint32_t ClaimText = 3509;
    static constexpr uint32_t PointItemId = 121;

    std::shared_ptr<QuestData> NowQuest;
    std::shared_ptr<const QuestSetting> QuestXml;
    std::function<void(QuestObj*)> ClickAction;
    std::function<void(const ItemSetting*)> LongPressItemAction;
    Velmo::Engine::AssetRef<Velmo::Engine::Image> FinishBar{"QuestObj.FinishBar"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> GetBtnPic{"QuestObj.GetBtnPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> QuestCondition{"QuestObj.QuestCondition"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> QuestTitle{"QuestObj.QuestTitle"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> FinishSchedule{"QuestObj.FinishSchedule"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> FinishIcon{"QuestObj.FinishIcon"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> IsGetIcon{"QuestObj.IsGetIcon"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> GrayBackground{"QuestObj.GrayBackground"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> GetButton{"QuestObj.GetButton"};
    Velmo::Engine::AssetRef<::ButtonText> ButtonText{"QuestObj.ButtonText"};
    std::string GrayShader = "UI/Gray";
    std::vector<Velmo::Engine::Ref<GetItemObj>> m_GetItems;

    // A null row only forgets the row shown; the cell keeps its other contents.
    void SetData(std::function<void(QuestObj*)> action, std::function<void(const ItemSetting*)> longPress,
                 std::shared_ptr<const QuestSetting> setting);
    void ClickObj();
    void LongPressItem(const ItemSetting* setting);

    // A row's rewards by item id in first-seen order: its items, then money as item 111 and
    // points as item 121, amounts of one id added up.
    static std::vector<std::pair<uint32_t, uint32_t>> Rewards(const QuestSetting& setting);

private:
    void SetFinishIcon();
    void SetCondition();
    void SetClaimable(bool claimable);
};

// The two small-figure pictures of the heroes a link quest names.
namespace QuestExtensions {
std::string HeroLinkHeroAIconPath(const GameCore::QuestSystem::QuestSetting& setting);
std::string HeroLinkHeroBIconPath(const GameCore::QuestSystem::QuestSetting& setting);
}  // namespace QuestExtensions

// The cell's template, with its two reward slots.
void BuildQuestObj(Velmo::Engine::SceneObject& root);
