// The battle menu and its settings: opened from the HUD between actions, it freezes the battle,
// shows the stage, the drops so far and the current wave's drop tables, the party with its fallen
// heroes, and offers retreat, the battle help and the four battle settings.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Math/Color.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/BattleSystem/Protocols/Structure/CreateBattleData.h"
#include "gamecore/HeroSystem/MonsterSetting.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Kit/Request.h"

namespace GameCore::BattleSystem::Model {
class BattleModel;
class BattleHero;
}  // namespace GameCore::BattleSystem::Model

class ItemObj;

// One party cell: the hero's icon, level and the fallen mark.
class MenuHero : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroIconAtlas{"MenuHero.HeroIconAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroIcon{"MenuHero.HeroIcon"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Level{"MenuHero.Level"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Retreat{"MenuHero.Retreat"};
    GameCore::BattleSystem::Protocols::Structure::BattleKind Kind{};
    GameCore::BattleSystem::Model::BattleHero* Hero = nullptr;

    // None hides the cell.
    void SetData(GameCore::BattleSystem::Model::BattleHero* hero);

    void visitRefs(Velmo::Engine::RefVisitor& v) override;
};

// One possible drop: the item's icon and its chance.
class MonsterDropItemInfo : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetRef<ItemObj> ItemObjTemplate{"MonsterDropItemInfo.ItemObjTemplate"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Probability{"MonsterDropItemInfo.Probability"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ItemParent{"MonsterDropItemInfo.ItemParent"};
    // The item cell, made from its template on first use.
    Velmo::Engine::Ref<ItemObj> Item;

    // None, or a drop whose item has no row, hides the entry.
    void SetData(const GameCore::HeroSystem::MonsterDropItem* drop);
    // The treasure popup for chests, else the item popup.
    void LongPressItem(ItemObj* item);
    // `rate` in hundredths of a percent: whole percents rounded half to even from 1%, below that
    // up to two decimals ("0.5%").
    static std::string ProbabilityText(int32_t rate);

    void visitRefs(Velmo::Engine::RefVisitor& v) override;
};

// One monster's drop row: its icon and up to three drops.
class MonsterDropInfo : public Velmo::Engine::Component {
public:
    static constexpr std::size_t DropCount = 3;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> IconAtlas{"MonsterDropInfo.IconAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> MonsterIcon{"MonsterDropInfo.MonsterIcon"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ItemParent{"MonsterDropInfo.ItemParent"};
    Velmo::Engine::AssetRef<MonsterDropItemInfo> MonsterDropItemTemplate{"MonsterDropInfo.MonsterDropItemTemplate"};
    std::array<Velmo::Engine::Ref<MonsterDropItemInfo>, DropCount> DropItems{};

    // None destroys the row.
    void SetData(const GameCore::HeroSystem::MonsterSetting* row);

    void visitRefs(Velmo::Engine::RefVisitor& v) override;
};

// One settings row: a switch stored in the account's preferences, on when absent.
class SetInfoBox : public Velmo::Engine::Component {
public:
    enum class SetInfoOption : int32_t { UseSkill = 0, Target = 1, HP = 2, AutoSkill = 3 };
    static constexpr int32_t OptionCount = 4;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BattleMenuAtlas{"SetInfoBox.BattleMenuAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Title{"SetInfoBox.Title"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> Btn{"SetInfoBox.Btn"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> OnOffText{"SetInfoBox.OnOffText"};
    Velmo::Engine::Color AskOnColor = Velmo::Engine::Color::white();
    Velmo::Engine::Color AskOffColor = Velmo::Engine::Color::white();
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> EnterSound{"SetInfoBox.EnterSound"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> CancelSound{"SetInfoBox.CancelSound"};
    SetInfoOption Option = SetInfoOption::UseSkill;
    std::function<void()> ShowElementLineAction;
    std::function<void()> ShowHPAction;
    bool OptionIsOn = true;

    static uint32_t TitleTextId(SetInfoOption option);
    static Velmo::Engine::Vector3 RowPosition(SetInfoOption option);
    static bool Read(SetInfoOption option);

    void ClickOnOff();
    // Deletes the row's preference (back to on), rereads and redraws.
    void ResetDefault();
    void Draw();

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

protected:
    void start() override;
};

class SetInfoMenu : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetRef<SetInfoBox> SetInfoBoxTemplate{"SetInfoMenu.SetInfoBoxTemplate"};
    std::function<void()> ShowElementLineAction;
    std::function<void()> ShowHPAction;
    // The rows it makes from its template.
    std::vector<Velmo::Engine::Ref<SetInfoBox>> SetInfoBoxs;

    // Every row back to on; the lines and HP displays are redrawn once.
    void Default();
    void Close();
    bool IsOpen() const { return sceneObject().activeSelf(); }

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

protected:
    void start() override;
};

class BattleMenu : public Velmo::Engine::Component {
public:
    using BattleModel = GameCore::BattleSystem::Model::BattleModel;
    using BattleHero = GameCore::BattleSystem::Model::BattleHero;

    static constexpr const char* Path = "GUI/Battle/BattleMenu";
    static constexpr int32_t RetreatTextId = 247;
    static constexpr int32_t DontRetreatTextId = 249;
    static constexpr int32_t RetreatTimeoutTextId = 1014;
    static constexpr std::size_t PartyCells = 6;

    int32_t HERO_AMOUNT = 6;
    Velmo::Engine::AssetRef<MenuHero> MenuHeroTemplate{"BattleMenu.MenuHeroTemplate"};
    Velmo::Engine::AssetRef<MonsterDropInfo> MobDropInfoTemplate{"BattleMenu.MobDropInfoTemplate"};
    Velmo::Engine::AssetRef<SetInfoMenu> SetInfoMenuTemplate{"BattleMenu.SetInfoMenuTemplate"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> DropItemPart{"BattleMenu.DropItemPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> StageName{"BattleMenu.StageName"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> DropItemParent{"BattleMenu.DropItemParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> DropItemAmount{"BattleMenu.DropItemAmount"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> HeroParent{"BattleMenu.HeroParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SetBtn{"BattleMenu.SetBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> RetreatBtn{"BattleMenu.RetreatBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> RetreatBtnLock{"BattleMenu.RetreatBtnLock"};
    std::function<void()> ShowElementLineAction;
    std::function<void()> ShowHPAction;
    // The cells and rows it makes from its templates when it opens.
    std::vector<Velmo::Engine::Ref<MenuHero>> MenuHeros;
    std::vector<Velmo::Engine::Ref<MonsterDropInfo>> MobDropInfos;
    // Owned by the battle window.
    BattleModel* Model = nullptr;
    std::vector<BattleHero*> AllHeros;
    // The settings popup, made from its template when first opened.
    Velmo::Engine::Ref<SetInfoMenu> SetInfoMenuObj;
    float OldScale = 1.0f;
    bool IsLock = false;

    // Without a model the menu closes instead.
    void Open(BattleModel* model);
    // Closes and resumes at the speed from before the menu.
    void Back();
    // Hidden by the battle window, which then restores its own speed; the sounds resume.
    void Hide();
    bool IsOpen() const { return sceneObject().activeSelf(); }
    void Retreat();
    void DontRetreatTip();
    void OpenSetInfoMenu();
    void OpenHelpWnd();

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

protected:
    void start() override;

private:
    void SendExit();
    void PushBackKey();
    bool m_Started = false;
    EscapeEntry m_Escape;
    Kit::Request m_Exit;
};

void BuildBattleMenu(Velmo::Engine::SceneObject& root);
