// The report of a finished sweep: money, experience, drop and bonus cells (reused from one report
// to the next), the uses left for another sweep, the level-up popup and the guild-raid hint.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/BattleSystem/Protocols/BattleEndProtocols.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Extensions/IWaitableStarter.h"
#include "ui/Items/ItemPopups.h"

class ItemObj;

class FastPassReport : public Velmo::Engine::Component, public IWaitableStarter {
public:
    using Reply = GameCore::BattleSystem::Protocols::M2C_FastPass;
    using GuildCharacterData = GameCore::Guilds::Protocols::Structure::GuildCharacterData;

    static constexpr uint32_t AgainTextId = 290;

    // The guild-raid reminder's rule, which the battle feature provides; unset, no hint is due.
    static inline std::function<bool(const GuildCharacterData&)> NeedShowGuildCrusadeBattleTip;

    Velmo::Engine::AssetRef<ItemObj> ItemObjPrefab{"FastPassReport.ItemObjPrefab"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Money{"FastPassReport.Money"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ExpValue{"FastPassReport.ExpValue"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> AgainBtnWord{"FastPassReport.AgainBtnWord"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ExpBar{"FastPassReport.ExpBar"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> DropItemParent{"FastPassReport.DropItemParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> BonusItemParent{"FastPassReport.BonusItemParent"};
    float ItemShowDelayBase = 0.25f;
    std::function<void()> EndAction;
    std::function<void(uint32_t stageId)> AgainAction;
    std::function<void()> AskJumpToCrusadeAction;
    std::shared_ptr<const Reply> Data;
    int32_t NowLevel = 1;
    bool Lock = false;
    std::vector<Velmo::Engine::Ref<ItemObj>> DropItems, BonusItems;
    // The item popups of a long press, made on the alert canvas once and reused.
    ItemPopups Popups;

    bool Started() const override { return m_Started; }

    void Open(std::shared_ptr<const Reply> data);
    void ClickEnd();
    void ClickAgain();
    void ClickItem(ItemObj* item);

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    // Shows `count` cells under `parent`, creating the missing ones and hiding the rest.
    std::vector<ItemObj*> Cells(std::vector<Velmo::Engine::Ref<ItemObj>>& cells, Velmo::Engine::SceneObject* parent,
                                size_t count);
    void Unlock();

    bool m_Started = false;
    EscapeEntry m_Escape;
};

void BuildFastPassReport(Velmo::Engine::SceneObject& root);
