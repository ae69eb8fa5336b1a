// A stage's drop list: a copy of the tapped stage row above the items the stage's monsters can
// drop, with the name and comment of the chosen one; a long press shows the item's popup.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Label.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "stages/Stage.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Extensions/IWaitableStarter.h"
#include "ui/Items/ItemObj.h"

class DropItemWnd : public Velmo::Engine::Component, public IWaitableStarter {
public:
    using StageSetting = GameCore::StageSystem::StageSetting;

    Velmo::Engine::AssetRef<ItemObj> ItemObjPrefab{"DropItemWnd.ItemObjPrefab"};
    Velmo::Engine::AssetRef<Stage> StagePrefab{"DropItemWnd.StagePrefab"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ItemParent{"DropItemWnd.ItemParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ItemName{"DropItemWnd.ItemName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ItemComment{"DropItemWnd.ItemComment"};
    std::function<void()> BackAction;
    // Run-time state: the cells made for the drops, the stage shown and the cell chosen.
    std::vector<Velmo::Engine::Ref<ItemObj>> ItemObjs;
    std::shared_ptr<const StageSetting> StageXml;
    Velmo::Engine::Ref<ItemObj> SelectItemObj;
    Velmo::Engine::Ref<Stage> SelectStage;

    bool Started() const override { return m_Started; }

    // Shows the list for the tapped row; a row without a stage closes it.
    void Open(Stage* stage);
    void Back();
    void UpdateItemInfo();
    void ClickItem(ItemObj* item);
    void LongPressItem(ItemObj* item);

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(ItemObjs);
        v(SelectItemObj);
        v(SelectStage);
    }

protected:
    void start() override;
    void onDisable() override { m_Escape.Remove(); }

private:
    Velmo::Engine::Routine StartRoutine();
    // The item rows of the stage's drops, in drop order, with only the first money row kept.
    static std::vector<const GameCore::ItemSystem::ItemSetting*> DropRows(const StageSetting& stage);

    EscapeEntry m_Escape;
    bool m_Started = false;
};

// The list's template, for the windows that own one.
void BuildDropItemWnd(Velmo::Engine::SceneObject& root);
