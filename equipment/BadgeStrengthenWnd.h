// The badge window's strengthen page: the badge grid of the list page and, for the selected
// badge, what one level-up costs. The page only checks locally whether to offer the level-up;
// the server decides it. Also the two result overlays shown when a badge is made or maxed.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "app/Sound/SoundManager.h"
#include "engine/Assets/AssetField.h"
#include "engine/Routines/Routine.h"
#include "engine/UI/Animator.h"
#include "equipment/style/ListPages.h"
#include "gamecore/BattleSystem/SkillSetting.h"
#include "gamecore/ItemSystem/BadgeSetting.h"
#include "gamecore/ItemSystem/StrengthenCombineSetting.h"
#include "equipment/SourceMaterialInfo.h"
#include "platform/EventSource.h"
#include "ui/Items/CostItemObj.h"
#include "ui/Items/ItemKit.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Kit/Request.h"

// One skill cell of the confirmation: the skill at the next level, new or raised.
class StrengthenSkillObj : public Velmo::Engine::Component {
public:
    using SkillSetting = GameCore::BattleSystem::SkillSetting;
    // Handed the cell itself, so one handler can serve several cells.
    std::function<void(StrengthenSkillObj*)> ClickAction;
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> SkillAtlas{"StrengthenSkillObj.SkillAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> SkillPic{"StrengthenSkillObj.SkillPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SelectBg{"StrengthenSkillObj.SelectBg"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> UpPic{"StrengthenSkillObj.UpPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NewPic{"StrengthenSkillObj.NewPic"};
    bool m_IsNew = false, m_IsUp = false;

    const SkillSetting* SkillXml() const { return m_SkillXml; }
    bool CheckNewUp() const { return m_IsNew || m_IsUp; }
    // Hides the cell when the skill has no row.
    void SetData(uint32_t skillXid, bool isNew, bool isUp);
    void SetSelect(bool open);
    void ClickObj();

    // How a skill slot changes from the current level's skill to the next level's.
    struct Change {
        // A default Change is a slot with nothing to show: Shown false, id 0, neither new nor
        // raised.
        bool Shown = false;
        uint32_t SkillId = 0;
        bool IsNew = false, IsUp = false;
    };
    // Static and given both rows, so the comparison depends on no cell; the result carries the id
    // and the two flags that SetData takes.
    static Change Compare(const SkillSetting* cur, const SkillSetting* next);

private:
    // A plain pointer to a const row: the cell neither frees nor edits it. Null until a skill is
    // set.
    const SkillSetting* m_SkillXml = nullptr;
};

// Reuses BadgeView's list and selection and replaces what follows from them: the SetBadgeInfo hook
// leads to SetStrengthenInfo. BadgeWnd drives the page from outside: it creates it once, binds
// OpenSourceWndAction, may preset NowBadge, then calls SetData on each showing.
class BadgeStrengthenWnd : public BadgeView {
public:
    using ItemSetting = GameCore::ItemSystem::ItemSetting;
    static constexpr uint32_t LevelTextId = 5401, MaxLevelTextId = 5272, CooldownTextId = 5327;
    // RRGGBB hex digits without a leading #. ShortColor is pure red, RaisedColor (181, 4, 8) a
    // darker one.
    static constexpr const char* ShortColor = "FF0000";
    static constexpr const char* RaisedColor = "B50408";

    const GameCore::ItemSystem::StrengthenCombineSetting* StrengthenXml = nullptr;
    // The reply is heard by BadgeWnd, not here, and arrives as a call to BadgeStrengthenCallBack.
    Kit::Request LevelUp;
    // BadgeWnd binds it to its OpenSourceWnd right after making the page and before the first
    // SetData. Calling an empty std::function throws, so a page made elsewhere needs it set as
    // well.
    std::function<void(SourceMaterialInfo)> OpenSourceWndAction;

    Velmo::Engine::AssetRefs<CostItemObj> CostItems{"BadgeStrengthenWnd.CostItems"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ItemArea{"BadgeStrengthenWnd.ItemArea"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> MaxPart{"BadgeStrengthenWnd.MaxPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CheckWnd{"BadgeStrengthenWnd.CheckWnd"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> EffectMask{"BadgeStrengthenWnd.EffectMask"};
    // A scene object, not an Animator, in spite of the name. The key string repeats the spelling,
    // so renaming the member alone leaves the key as it is.
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> StrenghtEffectAnimator{
        "BadgeStrengthenWnd.StrenghtEffectAnimator"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> StrengthenBtn{"BadgeStrengthenWnd.StrengthenBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> BadgePic{"BadgeStrengthenWnd.BadgePic"};
    // The confirmation's badge picture.
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BadgeAtlas{"BadgeStrengthenWnd.BadgeAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> CostMoney{"BadgeStrengthenWnd.CostMoney"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> StrengthenBadgeName{"BadgeStrengthenWnd.StrengthenBadgeName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> CheckBadgeRank{"BadgeStrengthenWnd.CheckBadgeRank"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BeforeLevel{"BadgeStrengthenWnd.BeforeLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> AfterLevel{"BadgeStrengthenWnd.AfterLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BeforeMoney{"BadgeStrengthenWnd.BeforeMoney"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> AfterMoney{"BadgeStrengthenWnd.AfterMoney"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> CheckSkillName{"BadgeStrengthenWnd.CheckSkillName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> CheckSkillLevel{"BadgeStrengthenWnd.CheckSkillLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> CheckSkillCD{"BadgeStrengthenWnd.CheckSkillCD"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> CheckSkillComment{"BadgeStrengthenWnd.CheckSkillComment"};
    Velmo::Engine::AssetRefs<StrengthenSkillObj> StrengthenSkillObjs{"BadgeStrengthenWnd.StrengthenSkillObjs"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> StrenghtEffect{"BadgeStrengthenWnd.StrenghtEffect"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> LevelUpSound{"BadgeStrengthenWnd.LevelUpSound"};
    std::shared_ptr<SoundPlayer> LevelUpSoundPlayer;
    std::string GrayShader = "UI/Gray";

    // Set in the constructor so that the inherited flag is in place before the first SetData.
    BadgeStrengthenWnd() { KeepsSelection = true; }

    // BadgeWnd calls it on each showing, once the page is active and any badge carried back from
    // the source window is in NowBadge.
    void SetData();
    // Besides the selection hook, BadgeWnd::CloseSourceWnd calls it without looking at NowBadge or
    // at whether the page is showing, so neither may be taken for granted here.
    void SetStrengthenInfo();
    bool CheckCanStrengthen() const;
    void ClickCostItem(const ItemSetting* setting);
    void LongPressCostItem(const ItemSetting* setting);
    void ClickStrengthenBtn();
    void ClickStrengthenSkill(StrengthenSkillObj* cell);
    void CloseCheckWnd();
    void SendBadgeStrengthen();
    // Gets no arguments: what is shown next has to come from the page's own state and the item
    // data, not from the reply.
    void BadgeStrengthenCallBack();
    void SkipEffect();

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        // The base goes first so that the refs inherited from BadgeView are visited too; without
        // this call they would be left out.
        BadgeView::visitRefs(v);
        v(StrenghtEffect);
    }

protected:
    void onDestroy() override;
    void SetBadgeInfo() override { SetStrengthenInfo(); }
    void OnEmptyList() override;

private:
    const GameCore::ItemSystem::BadgeSetting* BadgeRow() const;
    void SetButtonGray(bool gray);
    Velmo::Engine::Routine PlayEffect();
    Velmo::Engine::RoutineHandle m_EffectRoutine;
    // One entry for the confirmation and one for the effect, so each can be pushed and removed
    // without disturbing the other.
    EscapeEntry m_CheckEscape, m_EffectEscape;
};

// The overlay shown when a badge is made, and when one reaches its highest level; it can be closed
// once its animation has had time to play.
class BadgeResultAni : public Velmo::Engine::Component {
public:
    enum class Kind : uint8_t { Create, MaxStrengthen };
    static constexpr uint32_t CreateTextId = 3470, MaxTextId = 3471;
    // The highest-level overlay waits 8.5 seconds, 2.5 longer than the 6.0 of the create overlay.
    static constexpr float CreateCloseSeconds = 6.0f, MaxCloseSeconds = 8.5f;

    Kind Type = Kind::Create;
    Velmo::Engine::Ref<Velmo::Engine::Animator> m_Ani;
    Velmo::Engine::Ref<Velmo::Engine::Image> m_BadgeIcon;
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BadgeAtlas{"BadgeResultAni.BadgeAtlas"};
    Velmo::Engine::Ref<Velmo::Engine::Label> m_GetText;
    bool bCanClose = false;

    // The create animation's state by the number of materials of the badge's strengthen row.
    static const char* CreateState(size_t materials);
    void SetData(const GameCore::ItemSystem::BadgeSetting* row);
    void CloseObj();

private:
    Velmo::Engine::Routine WaitClose(float seconds);
};

// BadgeWnd.cpp hands this function itself to bindTemplate, so its signature has to stay one which
// that call accepts.
void BuildBadgeStrengthenWnd(Velmo::Engine::SceneObject& root);
// Takes the kind as well, since one component class serves both overlays and Type tells them
// apart.
void BuildBadgeResultAni(Velmo::Engine::SceneObject& root, BadgeResultAni::Kind kind);
