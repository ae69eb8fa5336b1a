// Entering a week stage on another weekday: the unlock window offers paying with points or with
// one key item (each a choice with the owned amount), and the check confirms the chosen way with
// the amounts before and after. Nothing is bought here: the owner's sortie hands the way of
// payment to the server.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Items/ItemKit.h"

using WeekStageSelect =
    std::function<void(const GameCore::StageSystem::StageSetting*, const GameCore::ItemSystem::ItemSetting*)>;

// One way of paying: its icon, rank and the owned amount, dimmed at 0. A short press selects it.
class OpenWeekItem : public ItemPress {
public:
    using ItemSetting = GameCore::ItemSystem::ItemSetting;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ItemAtlas{"OpenWeekItem.ItemAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BadgeAtlas{"OpenWeekItem.BadgeAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> CrystalAtlas{"OpenWeekItem.CrystalAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Icon{"OpenWeekItem.Icon"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Amount{"OpenWeekItem.Amount"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> ClickSound{"OpenWeekItem.ClickSound"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> RankObj{"OpenWeekItem.RankObj"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Rank{"OpenWeekItem.Rank"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> BlackPart{"OpenWeekItem.BlackPart"};
    const ItemSetting* ItemXml = nullptr;
    std::function<void(OpenWeekItem*)> ClickAction, LongPressAction;

    // A null row hides the choice.
    void SetData(const ItemSetting* data);
    void SetAmount(uint32_t amount);

protected:
    void OnTap() override;
    void OnLongPress() override;
};

class OpenWeekStageWnd : public Velmo::Engine::Component {
public:
    using StageSetting = GameCore::StageSystem::StageSetting;
    // The premium-point item the point choice shows.
    static constexpr uint32_t PointItemId = 2;

    // 0 the point choice, 1 the key item.
    Velmo::Engine::AssetRefs<OpenWeekItem> Itemobjs{"OpenWeekStageWnd.Itemobjs"};
    WeekStageSelect SelectItemAction;
    const StageSetting* StageXml = nullptr;

    // A null stage closes the window at once.
    void SetData(const StageSetting* stageXml);
    void SelectItem(OpenWeekItem* obj);
    void CloseWnd();

protected:
    void onDestroy() override { m_Escape.Remove(); }

private:
    EscapeEntry m_Escape;
};

class OpenWeekStageCheck : public Velmo::Engine::Component {
public:
    using StageSetting = GameCore::StageSystem::StageSetting;
    using ItemSetting = GameCore::ItemSystem::ItemSetting;
    static constexpr uint32_t MessageTextId = 6514;

    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> PointPart{"OpenWeekStageCheck.PointPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> TicketPart{"OpenWeekStageCheck.TicketPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BeforePoint{"OpenWeekStageCheck.BeforePoint"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> AfterPoint{"OpenWeekStageCheck.AfterPoint"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BeforeTicketAmount{"OpenWeekStageCheck.BeforeTicketAmount"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> AfterTicketAmount{"OpenWeekStageCheck.AfterTicketAmount"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Message{"OpenWeekStageCheck.Message"};
    const StageSetting* StageXml = nullptr;
    const ItemSetting* ItemXml = nullptr;
    WeekStageSelect ClickOKAction;
    std::function<void()> BackAction;

    // A way of paying that cannot pay closes the check at once.
    void SetData(const StageSetting* stageXml, const ItemSetting* itemXml);
    void ClickOkBtn();
    void ClickBackBtn();
    void CloseWnd();

protected:
    void onDestroy() override { m_Escape.Remove(); }

private:
    EscapeEntry m_Escape;
    bool m_Closed = false;
};

void BuildOpenWeekStageWnd(Velmo::Engine::SceneObject& root);
void BuildOpenWeekStageCheck(Velmo::Engine::SceneObject& root);
