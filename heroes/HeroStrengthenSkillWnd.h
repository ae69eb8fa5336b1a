// The skill tab of the hero window: the skills of the hero's current style, the selected skill's
// texts, what its next level costs, and one level per request after a confirmation, ending in
// the skill-up effect and a summary box.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "app/Sound/SoundManager.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RecyclingList.h"
#include "equipment/SourceMaterialInfo.h"
#include "gamecore/BattleSystem/SkillSetting.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"
#include "heroes/HeroManager.h"
#include "heroes/HeroSkillObj.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Escape/EscapeLock.h"
#include "ui/Items/CostItemObj.h"
#include "ui/Kit/Request.h"

// The skill-up effect: the raised skill's icon; its animation lives in the template.
class HeroSkillUpAni : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> SkillAtlas{"HeroSkillUpAni.SkillAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> SkillIcon{"HeroSkillUpAni.SkillIcon"};
    // None destroys the effect.
    void SetData(const GameCore::BattleSystem::SkillSetting* skillXml);
};

// The window is the source of its own list: cellCount and fillCell both read StrengthSkillInfos,
// so after that vector changes the list has to be told, or its cells show rows that have moved or
// gone.
class HeroStrengthenSkillWnd : public Velmo::Engine::Component, public Velmo::Engine::RecyclingListSource {
public:
    using HeroPtr = std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::HeroData>;
    using SkillSetting = GameCore::BattleSystem::SkillSetting;
    static constexpr const char* Path = "GUI/HeroWnd/HeroStrengthenSkillWnd";
    static constexpr float CellHeight = 75.0f;
    // The highest level a skill reaches. A skill at 9 can still be raised, to 10; at 10 there is
    // no next level whose cost could be shown.
    static constexpr int32_t TopLevel = 10;
    // The skill at its top level: the level text and the notice in place of the materials.
    static constexpr uint32_t TopLevelText = 5262;
    static constexpr float EffectMinSeconds = 3.5f;

    Velmo::Engine::AssetRef<Velmo::Engine::RecyclingList> Scroller{"HeroStrengthenSkillWnd.Scroller"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SkillNameArea{"HeroStrengthenSkillWnd.SkillNameArea"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SkillName{"HeroStrengthenSkillWnd.SkillName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SkillLevel{"HeroStrengthenSkillWnd.SkillLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SkillCD{"HeroStrengthenSkillWnd.SkillCD"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SkillComment{"HeroStrengthenSkillWnd.SkillComment"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NeedItemArea{"HeroStrengthenSkillWnd.NeedItemArea"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NeedItemAreaMax{"HeroStrengthenSkillWnd.NeedItemAreaMax"};
    Velmo::Engine::AssetRefs<CostItemObj> CostItemObjs{"HeroStrengthenSkillWnd.CostItemObjs"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> NeedMoney{"HeroStrengthenSkillWnd.NeedMoney"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> TotalMoney{"HeroStrengthenSkillWnd.TotalMoney"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> StrengthenBtn{"HeroStrengthenSkillWnd.StrengthenBtn"};
    std::string GrayShader = "UI/Gray";
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Prompt{"HeroStrengthenSkillWnd.Prompt"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CheckWnd{"HeroStrengthenSkillWnd.CheckWnd"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> CheckSkillPic{"HeroStrengthenSkillWnd.CheckSkillPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> CheckSkillName{"HeroStrengthenSkillWnd.CheckSkillName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> CheckSkillComment{"HeroStrengthenSkillWnd.CheckSkillComment"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> CheckSkillCD{"HeroStrengthenSkillWnd.CheckSkillCD"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BeforeLevel{"HeroStrengthenSkillWnd.BeforeLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> NextLevel{"HeroStrengthenSkillWnd.NextLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BeforeMoney{"HeroStrengthenSkillWnd.BeforeMoney"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> AfterMoney{"HeroStrengthenSkillWnd.AfterMoney"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> SkillAtlas{"HeroStrengthenSkillWnd.SkillAtlas"};
    Velmo::Engine::AssetRef<HeroSkillUpAni> SkillUpAniPrefab{"HeroStrengthenSkillWnd.SkillUpAniPrefab"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> EffectMask{"HeroStrengthenSkillWnd.EffectMask"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> EffectPart{"HeroStrengthenSkillWnd.EffectPart"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> LeveUpSound{"HeroStrengthenSkillWnd.LeveUpSound"};

    // HeroWnd binds this to PlayVoiceEnd, which stops a running hero voice and puts the base face
    // back.
    std::function<void()> CloseDailogAction;
    // HeroWnd binds this to its OpenSourceWnd, which does nothing when the item has no row in the
    // source table or when the hero window was opened without leave to show sources.
    std::function<void(const SourceMaterialInfo&)> OpenSourceWndAction;
    // Comes in through SetData alone on HeroWnd's side. The calls for a style change or a finished
    // level-up pass no hero, so whoever needs the raised levels must not expect them as an
    // argument.
    HeroPtr NowHero;
    bool IsStyleA = true;
    // A copy of the flag the hero window was opened with; HeroWnd tests its own flag again before
    // it opens the sources.
    bool CanOpenSource = true;
    // The rows of the list: the index given to fillCell is an index into this vector, and an empty
    // vector means a list without cells.
    std::vector<StrengthSkillInfo> StrengthSkillInfos;
    std::vector<StrengthSkillInfo> NormalSkillInfos, InitativeSkillInfos, PassiveSkillInfos;
    // A bare pointer to a settings row, which the window does not own. It starts null, so code
    // that reads the selection has to allow for none.
    const SkillSetting* SelectSkillXml = nullptr;
    bool IsClickStart = false;
    const SkillSetting* SkillXml = nullptr;
    // The effect copied from its template while it plays.
    Velmo::Engine::Ref<HeroSkillUpAni> SkillUpAni;
    std::shared_ptr<SoundPlayer> LevelUpSound;

    // HeroWnd calls this each time it opens the skill tab or shows another hero on it, with the
    // panel already set active, so it has to replace what an earlier hero left behind.
    void SetData(HeroPtr hero, bool isStyleA, bool canOpenSource);
    // HeroWnd calls this straight after SetData, to bring back the skill from which a sources
    // window was opened.
    void SelectSkill(uint32_t skillId);
    // HeroWnd calls this just when the style really changes and the skill tab is the open one; a
    // hidden tab learns the style from its next SetData.
    void ClickStyle(bool isStyleA);
    // Runs on the server's reply, after HeroWnd has read the hero again from the store and redrawn
    // its marks and header.
    void SkillLevelUpCallback(uint32_t skillGroupId);
    // A level-up is in flight: sent and not yet answered.
    bool Sending() const { return m_LevelUp.Pending(); }
    // HeroWnd calls this whenever the sources window closes, whichever tab is open, so it must
    // also work while this panel is hidden.
    void SkillAreaUpdateItem();

    void ClickStrengthenBtn();
    void SendSkillLevelUp();
    void CloseCheckWnd();
    void SkipEffect();

    void ClickSkillObj(HeroSkillObj& cell);
    void LongPressSkillObj(HeroSkillObj& cell);
    void ClickCostItem(const CostItemObj::ItemSetting* item);
    void LongPressCostItem(const CostItemObj::ItemSetting* item);

    // The cells the list shows now, in list order.
    std::vector<HeroSkillObj*> SkillObjs() const;

    // Level 9 or less, materials listed and all owned, money enough.
    static bool CanStrengthen(const SkillSetting& skill);

    int cellCount() const override { return static_cast<int>(StrengthSkillInfos.size()); }
    void fillCell(Velmo::Engine::SceneObject& cell, int index) override;

    // The base class reports its references first; SkillUpAni is added by hand because it is a
    // copy made at run time.
    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(SkillUpAni);
    }

protected:
    void onDisable() override;

private:
    void EndEffect();
    void SetSkill(bool clickFlag);
    void UpdateSkillText();
    void UpdateTotalMoney();
    void OpenCheckWnd();
    // A coroutine, so it takes the group id by value: a reference could dangle once the routine
    // has been suspended.
    Velmo::Engine::Routine SkillLevelUpAni(uint32_t skillGroupId);

    Velmo::Engine::RoutineHandle m_EffectRoutine;
    // Sending() just passes on this request's pending state, so there is no second flag to keep in
    // step with it.
    Kit::Request m_LevelUp;
    EscapeEntry m_CheckEscape;
    EscapeLock m_EffectLock;
};

// The tab's layout under `root`, for the hero window's template.
void BuildHeroStrengthenSkillWnd(Velmo::Engine::SceneObject& root);
