// The where-to-get-material window, opened over a screen that lacks a material: it names the
// material, lists the stages that drop it with an AP bar and a fast-pass counter of its own, and
// leads back to that screen, into a sortie, a sweep or the guild raid.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "equipment/SourceMaterialParts.h"
#include "gamecore/BattleSystem/Protocols/BattleEndProtocols.h"
#include "platform/EventSource.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Kit/Request.h"
#include "ui/Kit/Subscriptions.h"
#include "ui/Items/ItemKit.h"
#include "ui/Items/ItemObj.h"
#include "equipment/SourceMaterialInfo.h"

class SourceMaterialWnd : public Velmo::Engine::Component {
public:
    static const std::string Path;

    using FastPassReply = GameCore::BattleSystem::Protocols::M2C_FastPass;
    using StageXml = SourceMaterialParts::StageXml;
    static inline const Velmo::Engine::Vector3 FatiguePosition{-435, 335, 0}, FastPassPosition{-227, 335, 0};
    static constexpr uint32_t CrusadeAskText = 230;
    static constexpr float CrusadeAskMaskAlpha = 0.5f;

    Velmo::Engine::AssetRef<Velmo::Engine::Label> ItemName{"SourceMaterialWnd.ItemName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ItemComment{"SourceMaterialWnd.ItemComment"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ItemPic{"SourceMaterialWnd.ItemPic"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ItemAtlas{"SourceMaterialWnd.ItemAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BadgeAtlas{"SourceMaterialWnd.BadgeAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> CrystalAtlas{"SourceMaterialWnd.CrystalAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> StagePart{"SourceMaterialWnd.StagePart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SallyBackground{"SourceMaterialWnd.SallyBackground"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> DropItemPart{"SourceMaterialWnd.DropItemPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> DropItemParent{"SourceMaterialWnd.DropItemParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> DropItemName{"SourceMaterialWnd.DropItemName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> DropItemComment{"SourceMaterialWnd.DropItemComment"};

    std::function<void()> BackAction{};
    std::function<void()> StartBattleAction{};
    SourceMaterialInfo Info{};
    bool Started = false;
    // A sweep or a restore is under way: a second request waits for its reply.
    bool Lock = false;
    uint32_t OpenFastPassStageId = 0;
    // The stage rows, drop cells and counters are copies the window makes as it fills.
    std::vector<Velmo::Engine::Ref<Velmo::Engine::Component>> StageObjs;
    std::vector<StageXml> StageXmls;  // beside StageObjs
    StageXml DropStageXml = nullptr;
    Velmo::Engine::Ref<Velmo::Engine::Component> SelectStage;
    std::vector<Velmo::Engine::Ref<ItemObj>> ItemObjs;
    Velmo::Engine::Ref<ItemObj> SelectItemObj;
    Velmo::Engine::Ref<Velmo::Engine::Component> FatigueObj;
    Velmo::Engine::Ref<Velmo::Engine::Component> FastPassObj;
    Velmo::Engine::Ref<Velmo::Engine::Component> FastPassOverlay;

    // Opens the window under `parent` and then takes the screen's transition mask away, also when
    // the asset is missing and no window opens.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, std::function<void()> backAction,
                                         std::function<void()> startBattleAction, SourceMaterialInfo info);

    // The alert of a refused sweep; 0 for success and for results outside the table.
    static uint32_t FastPassFailTextId(FastPassReply::ResultType result);

    void SetData(SourceMaterialInfo info);
    // Sortie for the stage of a row; the context is remembered for the return from the battle.
    void ClickStageObj(StageXml stage);
    void SallyBackAction();
    void OpenRestoreWnd(StageXml stage);
    void StartRestoreStageTime(StageXml stage);
    void RestoreStageTimesBack(int32_t result, uint32_t stageId);
    void ClickWeekStageLock(StageXml stage);
    // The drops panel for a row, its copy of the row placed over the pressed one.
    void OpenDropItem(Velmo::Engine::Component* row);
    // The items of a stage's drop list: ids without a row skipped, only the first money item.
    static std::vector<const GameCore::ItemSystem::ItemSetting*> DropRows(const std::vector<uint32_t>& ids);
    void CloseDropItemPart();
    void ClickFastPass(StageXml stage);
    void SendFastPass(uint32_t stageId, uint32_t times);
    void FastPassResponse(const FastPassReply& reply);
    void AgainFastPass(uint32_t stageId);
    void AskNeedJumpToCrusade();
    // Any raid data reply lifts the connecting mask; only a loaded one leaves for the raid page.
    void CrusadeReply(bool loaded);
    // Back to the screen that asked: its action runs and the window goes.
    void ClickBackBtn();
    // A battle is entered from the window: its action runs and the window goes.
    void StartBattle();

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(ItemName);
        v(ItemComment);
        v(ItemPic);
        v(StagePart);
        v(SallyBackground);
        v(DropItemPart);
        v(DropItemParent);
        v(DropItemName);
        v(DropItemComment);
        v(SelectStage);
        for (auto& cell : ItemObjs) v(cell);
        v(SelectItemObj);
        for (auto& row : StageObjs) v(row);
        v(FatigueObj);
        v(FastPassObj);
        v(FastPassOverlay);
    }

protected:
    void onDestroy() override;

private:
    Velmo::Engine::Routine Initialize(SourceMaterialInfo info);
    void ShowHeaderPieces();
    void Unlock();
    void ListenReplies();
    void Unsubscribe();
    void Close(const std::function<void()>& action);
    void Sortie(uint32_t stageId, uint32_t weekItem);
    void ClickItem(ItemObj* cell);
    void LongPressItem(ItemObj* cell);
    void ShowDropItemInfo();

    std::function<void()> m_StopRestore, m_StopCrusade;
    EscapeEntry m_DropEscape;
    int m_CreateBattleId = -1;
    Kit::Subscriptions m_Events;
    // The restore and the sweep, one at a time; the raid data's own.
    Kit::Request m_Request, m_Crusade;
    bool m_Subscribed = false;
};
