// The guild raid tab of the guild window: the current boss with its figure, the guild's week and
// the week's finish reward, the player's damage rank this week, the time left, the material gauge
// and a strip of the latest attacks; the challenge opens the sortie window for a raid battle.
// Everything comes from the guild store and the game data.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/Sprite.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/Guilds/Protocols/Structure/GuildCharacterData.h"
#include "gamecore/Guilds/Protocols/Structure/GuildCrusadeData.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Kit/OwnMask.h"
#include "ui/Rewards/GetItemObj.h"
#include "ui/Tweens/TweenPosition.h"

class HeroSD;
class SallyWnd;
class GuildCrusadeReportObj;
class GuildCrusadeBossDetail;
class MaterialInfo;

class GuildCrusadeMainPage : public Velmo::Engine::Component {
public:
    using OpenData = GameCore::Guilds::Protocols::Structure::GuildCrusadeOpenData;
    using CrusadeData = GameCore::Guilds::Protocols::Structure::GuildCrusadeData;
    using Member = GameCore::Guilds::Protocols::Structure::GuildCharacterData;

    static const std::string Path;
    static constexpr uint32_t NowWeekTextId = 5704;
    // The buttons' captions.
    static constexpr uint32_t ChallengeText = 9679, ShopText = 9680, RankRewardText = 9681, RecordText = 9682;
    static constexpr uint32_t NotRankedTextId = 5746;
    static constexpr uint32_t EndedTextId = 5747;
    static constexpr uint32_t DaysLeftTextId = 5766;
    static constexpr uint32_t HoursLeftTextId = 5767;
    static constexpr uint32_t MinutesLeftTextId = 5768;
    static constexpr uint32_t DailyLimitReachedTextId = 5779;
    static constexpr uint32_t MaterialShortTextId = 5776;
    static constexpr uint32_t NoWeekStageTextId = 5777;
    static constexpr size_t RewardCells = 5;
    static constexpr size_t MaxReports = 10;
    static constexpr float ReportCollapsedY = -260.0f;
    static constexpr float ReportMoveSecs = 0.2f;
    // The figure's frames are placed relative to the stage row's point.
    static constexpr float BossSDOffsetX = -388.0f;
    static constexpr float BossSDOffsetY = -91.0f;

    std::shared_ptr<const OpenData> NowOpenData;
    std::shared_ptr<const CrusadeData> NowCrusade;
    bool IsExpandReport = false;
    bool IsReportMove = false;
    // The report lines made from the template.
    std::vector<Velmo::Engine::Ref<GuildCrusadeReportObj>> GuildCrusadeReportObjs;
    std::map<uint32_t, std::vector<std::shared_ptr<Velmo::Engine::Sprite>>> LoadHeroSDs;
    // Insertion order, no repeats.
    std::vector<std::string> LoadPaths;
    Velmo::Engine::Ref<SallyWnd> m_SallyWnd;
    // Set by the host: hides (false) or shows again (true) the guild window around the sortie.
    std::function<void(bool)> OpenSallyAction;
    std::function<void()> OpenCrusadeShopAction;

    // The entries to the raid's other pages (rank rewards, records, the week's damage report, the
    // week reward claim with its own state), set by the features that own them.
    static inline std::function<void(GuildCrusadeMainPage&)> OpenRankRewardCheckAction;
    static inline std::function<void(GuildCrusadeMainPage&)> OpenCrusadgeInfoAction;
    static inline std::function<void(GuildCrusadeMainPage&)> ClickRankArrowAction;
    static inline std::function<void(GuildCrusadeMainPage&)> ClickTreasureAction;

    Velmo::Engine::AssetRef<Velmo::Engine::Label> NowWeek{"GuildCrusadeMainPage.NowWeek"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BossName{"GuildCrusadeMainPage.BossName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BossHP{"GuildCrusadeMainPage.BossHP"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BossLevel{"GuildCrusadeMainPage.BossLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> NowRank{"GuildCrusadeMainPage.NowRank"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> RemainingTime{"GuildCrusadeMainPage.RemainingTime"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Element{"GuildCrusadeMainPage.Element"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> BossBackground{"GuildCrusadeMainPage.BossBackground"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> BossHPBar{"GuildCrusadeMainPage.BossHPBar"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Treasure{"GuildCrusadeMainPage.Treasure"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> HelpPart{"GuildCrusadeMainPage.HelpPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Help1Pic{"GuildCrusadeMainPage.Help1Pic"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Help2Pic{"GuildCrusadeMainPage.Help2Pic"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ChallengeBtn{"GuildCrusadeMainPage.ChallengeBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> RamainTimePart{"GuildCrusadeMainPage.RamainTimePart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ReportArea{"GuildCrusadeMainPage.ReportArea"};
    Velmo::Engine::AssetRefs<GetItemObj> GetItems{"GuildCrusadeMainPage.GetItems"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ReportPart{"GuildCrusadeMainPage.ReportPart"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> ReportPartTweenP{"GuildCrusadeMainPage.ReportPartTweenP"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ReportArrow{"GuildCrusadeMainPage.ReportArrow"};
    std::shared_ptr<Velmo::Engine::Sprite> UpArrow;
    std::shared_ptr<Velmo::Engine::Sprite> DownArrow;
    Velmo::Engine::Ref<MaterialInfo> m_MaterialInfo;
    Velmo::Engine::AssetRef<HeroSD> BossSD{"GuildCrusadeMainPage.BossSD"};
    Velmo::Engine::AssetRef<Velmo::Engine::CanvasGroup> MainCanvasGroup{"GuildCrusadeMainPage.MainCanvasGroup"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ElementAtlas{"GuildCrusadeMainPage.ElementAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BossPicAtlas{"GuildCrusadeMainPage.BossPicAtlas"};
    Velmo::Engine::AssetRef<GuildCrusadeReportObj> ReportObjTemplate{"GuildCrusadeMainPage.ReportObjTemplate"};
    Velmo::Engine::AssetRef<GuildCrusadeBossDetail> BossDetailTemplate{"GuildCrusadeMainPage.BossDetailTemplate"};

    // Made under `parent`, not yet filled; a missing asset ends it without a page.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent,
                                         std::function<void(GuildCrusadeMainPage&)> created);

    // Fills the page anew from the store, behind the loading mask.
    void SetData();
    void CloseWnd();

    void ClickChallenge();
    void ClickShopWnd();
    void OpenHelpPart();
    void CloseHelpPart();
    void ClickReportArrow();
    void OpenBossDetail();
    void OpenRankRewardCheck();
    void OpenCrusadgeInfo();
    void ClickRankArrow();
    void ClickTreasure();
    void LongPressItem(const GameCore::ItemSystem::ItemSetting* item);

    // The current week: the guild's, 1 without progress.
    int32_t CurrentWeek() const { return NowCrusade ? NowCrusade->Week : 1; }

    // Competition ranks (1, 2, 2, 4) of this week's damage by account, members without damage left out.
    static std::map<Velmo::Guid, int32_t> WeekRanks(const std::vector<std::shared_ptr<Member>>& members, uint32_t group,
                                                    int32_t week);
    static std::string RemainingTimeText(Velmo::DateTime now, Velmo::DateTime end);
    // Where the expanded strip stops for this many entries.
    static float ExpandedReportY(size_t entries);

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

private:
    Velmo::Engine::Routine WaitLoadPic();
    Velmo::Engine::Routine WaitReportOpen();
    void SetCrusadeInfo();
    // Fills the boss and reward parts; false when the game data lacks what they need.
    bool SetBossAndReward(uint32_t group);
    void SetReportPart(uint32_t group);
    void ShowFilled();
    void BackCrusadeAction();

    EscapeEntry m_Escape;
    Velmo::Engine::RoutineHandle m_LoadRoutine;
    // The mask over the page until it is filled (the boss figure loaded); a close takes it away.
    Kit::OwnMask m_Mask;
};

void BuildGuildCrusadeMainPage(Velmo::Engine::SceneObject& root);
