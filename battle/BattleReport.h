// The battle report: opened over the battle once the server has answered the end of battle. It
// shows win or loss, the stage, a portrait with its voice, the player's and up to five heroes'
// experience counting up with their level-ups, the money and drops or a guild raid's damage and
// score, then runs its popups (player level-up, first-clear stamp, add-friend question, raid hint)
// before it lets the player leave through one of its end buttons.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "battle/BattleLoadInfo.h"
#include "battle/BattleWnd.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/BattleSystem/Protocols/BattleEndProtocols.h"
#include "gamecore/ExpSetting.h"
#include "platform/EventSource.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Escape/EscapeLock.h"
#include "ui/Kit/Request.h"
#include "ui/Kit/Subscriptions.h"
#include "ui/Tweens/TweenAlpha.h"
#include "ui/Tweens/TweenPosition.h"

class ItemObj;
class MaterialInfo;
class InviteFriendAskWnd;
class ShowFirstPassItem;
class SoundPlayer;

namespace GameCore::StageSystem {
class StageSetting;
}

// One hero cell: the hero's icon, rank, element, level and experience counting up.
class ReportHero : public Velmo::Engine::Component {
public:
    using AddExpHero = GameCore::BattleSystem::Protocols::Structure::AddExpHero;
    using AtlasPtr = std::shared_ptr<Velmo::Engine::SpriteAtlas>;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroIconAtlas{"ReportHero.HeroIconAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ElementAtlas{"ReportHero.ElementAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> RankAtlas{"ReportHero.RankAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> RankBackgroundAtlas{"ReportHero.RankBackgroundAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> RankFrameAtlas{"ReportHero.RankFrameAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> LevelUpSound{"ReportHero.LevelUpSound"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> AddExpSound{"ReportHero.AddExpSound"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Background{"ReportHero.Background"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroPic{"ReportHero.HeroPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Frame{"ReportHero.Frame"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Element{"ReportHero.Element"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Level{"ReportHero.Level"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Rank{"ReportHero.Rank"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ExpPart{"ReportHero.ExpPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ExpBar{"ReportHero.ExpBar"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> AddExpValue{"ReportHero.AddExpValue"};
    float ExpShowTime = 2.0f;
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> LvUPTweenA{"ReportHero.LvUPTweenA"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> LvUPTweenP{"ReportHero.LvUPTweenP"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> AddFavorabilityHeart{"ReportHero.AddFavorabilityHeart"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> HeartSound{"ReportHero.HeartSound"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ParticlePart{"ReportHero.ParticlePart"};
    GameCore::BattleSystem::Protocols::Structure::BattleKind Kind{};
    std::shared_ptr<const AddExpHero> Hero;
    int32_t MaxLevel = 1;
    int32_t NowLevel = 1;
    int64_t NowExp = 0;
    int64_t NowAddExp = 0;
    const GameCore::ExpSetting* ExpXml = nullptr;

    // None, or a hero without row, hides the cell.
    void SetData(std::shared_ptr<const AddExpHero> hero, GameCore::BattleSystem::Protocols::Structure::BattleKind kind);
    void UpdateData();
    // Runs only with experience to add and below the cap.
    Velmo::Engine::Routine PlayExpAnimation();
    void DrawLevel();

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

protected:
    void start() override;
    void onDestroy() override;

private:
    Velmo::Engine::Routine FavorabilityHeart();
    void LevelUp();
    std::shared_ptr<SoundPlayer> m_AddExpAudio;
    bool m_Updated = false;
};

// The money and dropped items of a battle that is not a guild raid.
class ReportAward : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetRef<ItemObj> ItemObjTemplate{"ReportAward.ItemObjTemplate"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> GetMoney{"ReportAward.GetMoney"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> DropItemParent{"ReportAward.DropItemParent"};
    float DropItemDelayBase = 0.25f;
    // The cells it makes from its template.
    std::vector<Velmo::Engine::Ref<ItemObj>> DropItems;

    void Initialize(const GameCore::BattleSystem::Protocols::M2C_BattleEnd& data);
    // Cell i fades in after i times DropItemDelayBase.
    void DropItemShow();
    // The treasure popup for chests, else the item popup.
    void LongPressItem(ItemObj* item);

    void visitRefs(Velmo::Engine::RefVisitor& v) override;
};

// A guild raid's boss with the damage dealt and the score.
class ReportCrusade : public Velmo::Engine::Component {
public:
    using AtlasPtr = std::shared_ptr<Velmo::Engine::SpriteAtlas>;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BossBackgroundAtlas{"ReportCrusade.BossBackgroundAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BossAtlas{"ReportCrusade.BossAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ElementAtlas{"ReportCrusade.ElementAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> BossBackground{"ReportCrusade.BossBackground"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Boss{"ReportCrusade.Boss"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BossName{"ReportCrusade.BossName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BossLevel{"ReportCrusade.BossLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HPValue{"ReportCrusade.HPValue"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HPBar{"ReportCrusade.HPBar"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ElementPic{"ReportCrusade.ElementPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Score{"ReportCrusade.Score"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> DamageRate{"ReportCrusade.DamageRate"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> GetMoney{"ReportCrusade.GetMoney"};

    // A missing raid record, raid stage row or stage row is logged and leaves the panel as it is.
    void Initialize(const GameCore::BattleSystem::Protocols::M2C_BattleEnd& data);
    // The damage share of the boss's HP, limited to 100%, with up to three decimals.
    static std::string DamageRateText(int64_t damage, int64_t maxHP);

    void visitRefs(Velmo::Engine::RefVisitor& v) override;
};

class BattleReport : public Velmo::Engine::Component {
public:
    using M2C_BattleEnd = GameCore::BattleSystem::Protocols::M2C_BattleEnd;
    using BattleKind = GameCore::BattleSystem::Protocols::Structure::BattleKind;
    using ReportEndActionType = BattleWnd::ReportEndActionType;
    using StageSetting = GameCore::StageSystem::StageSetting;

    static constexpr const char* Path = "GUI/Battle/BattleReport";
    static constexpr std::size_t HeroCells = 5;
    static constexpr float HeroCellX0 = -345.0f;
    static constexpr float HeroCellStep = 172.5f;
    static constexpr float HeroCellY = 33.0f;
    static constexpr uint32_t CrusadeTipTextId = 230;

    Velmo::Engine::AssetRef<ReportHero> ReportHeroTemplate{"BattleReport.ReportHeroTemplate"};
    Velmo::Engine::AssetRef<ShowFirstPassItem> ShowFirstPassItemTemplate{"BattleReport.ShowFirstPassItemTemplate"};
    Velmo::Engine::AssetRef<InviteFriendAskWnd> InviteFriendAskWndTemplate{"BattleReport.InviteFriendAskWndTemplate"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> BattleWinSound{"BattleReport.BattleWinSound"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> BattleLoseSound{"BattleReport.BattleLoseSound"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> LevelUpSound{"BattleReport.LevelUpSound"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> AddExpSound{"BattleReport.AddExpSound"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroBody{"BattleReport.HeroBody"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroFace{"BattleReport.HeroFace"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> WinPart{"BattleReport.WinPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> LosePart{"BattleReport.LosePart"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> StageName{"BattleReport.StageName"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> HeroParent{"BattleReport.HeroParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ExpBar{"BattleReport.ExpBar"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> GetExp{"BattleReport.GetExp"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ReBattleBtnObj{"BattleReport.ReBattleBtnObj"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> ReBattleBtn{"BattleReport.ReBattleBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NextBtnObj{"BattleReport.NextBtnObj"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> NextBtn{"BattleReport.NextBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> GoToHeroWndBtn{"BattleReport.GoToHeroWndBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> BackBtn{"BattleReport.BackBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> HomeBtn{"BattleReport.HomeBtn"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> RerpotTweenAlpha{"BattleReport.RerpotTweenAlpha"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> RerpotTweenPosition{"BattleReport.RerpotTweenPosition"};
    Velmo::Engine::AssetRef<::ReportAward> ReportAwardControl{"BattleReport.ReportAwardControl"};
    Velmo::Engine::AssetRef<::ReportCrusade> ReportCrusadeControl{"BattleReport.ReportCrusadeControl"};
    Velmo::Engine::AssetRef<::MaterialInfo> MaterialInfoControl{"BattleReport.MaterialInfoControl"};
    float ExpShowTime = 2.0f;
    int32_t HERO_CNT = 5;

    std::shared_ptr<const M2C_BattleEnd> Data;
    // Owned by the battle window, which outlives the report.
    GameCore::BattleSystem::Model::BattleHero* FinalAttackHero = nullptr;
    std::shared_ptr<BattleLoadInfo> LoadInfo;
    std::function<void(ReportEndActionType, uint32_t)> CloseAction;
    // Set once the first-frame set-up is done; the creator waits for it before playing.
    bool Started = false;

    // The stamp now open and the hero cells made at set-up.
    Velmo::Engine::Ref<ShowFirstPassItem> ShowFirstPassWnd;
    std::vector<Velmo::Engine::Ref<ReportHero>> ReportHeros;
    int32_t NowLevel = 1;
    int64_t NowExp = 0;
    int64_t NowAddExp = 0;
    const GameCore::ExpSetting* ExpXml = nullptr;
    bool ClickLock = false;
    std::shared_ptr<SoundPlayer> BattleEndSound;
    const StageSetting* StageXml = nullptr;
    const StageSetting* NextStageXml = nullptr;

    BattleKind Kind() const { return Data ? Data->Kind : BattleKind::NORMAL; }
    uint32_t Parameter() const { return Data ? Data->Parameter : 0u; }
    bool IsWin() const { return Data && Data->Result == M2C_BattleEnd::ResultType::WIN; }

    // The presentation and the popup chain, then the end buttons are released.
    Velmo::Engine::Routine PlayAnimation();
    void Play();

    void ClickBack();
    void ClickReBattle();
    void ClickNext();
    void ClicGoToHeroWnd();
    void ClickHomeBtn();
    // `retry` runs after a time-out or a refused reply has unlocked the report.
    void SendLoadCrusadeData(std::function<void()> retry);
    void OpenGuildCrusade();

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void SetupStage();
    void SetupPortrait();
    void SetupButtons();
    void SetupPanels();
    void CreateHeroCells();
    void DrawLevel();
    void LevelUp();
    Velmo::Engine::Routine AddPlayerExp();
    Velmo::Engine::Routine PopupChain();
    void Release();
    void AskCrusadeTip();
    void Leave(ReportEndActionType action, uint32_t parameter);
    void StopSounds();
    void LoadCrusadeEnded(bool timedOut);
    void Unsubscribe();
    bool HasSourceContext() const;
    void SetButtonsEnabled(bool enabled);

    EscapeEntry m_Escape;
    // Held from a crusade load to its end, and from the way out for good.
    EscapeLock m_EscapeLock;
    Kit::Request m_LoadCrusade;
    bool m_CrusadeLoading = false;
    std::function<void()> m_CrusadeRetry;
    // The guild store's events by id: the store may be gone before the report (a set of the kit
    // would unsubscribe from it then), so the ends look the store up.
    // The guild store's events: the store may go before the report, which the set allows for.
    Kit::Subscriptions m_GuildEvents;
    std::shared_ptr<SoundPlayer> m_AddExpAudio;
};

// The cells of a report built into another asset (the battle window's template).
void BuildBattleReport(Velmo::Engine::SceneObject& root);
