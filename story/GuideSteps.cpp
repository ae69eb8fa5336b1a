// The tutorial overlay's step methods and the fixed table that finds them by the name the guide
// table gives. Most steps press a control of a registered window through its tutorial hook and
// leave the advance to that window; the rest act themselves.
#include <array>
#include <utility>

#include "app/GData.h"
#include "app/Platform/PlatformServices.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Screens/MainScreen.h"
#include "battle/BattleWnd.h"
#include "equipment/BadgeWnd.h"
#include "equipment/ItemManager.h"
#include "gacha/DrawCardManager.h"
#include "gacha/DrawCardWnd.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "heroes/HeroManager.h"
#include "heroes/HeroWnd.h"
#include "home/MainWnd.h"
#include "stages/AreaStageWnd.h"
#include "stages/MapOverlay.h"
#include "stages/OpenMapInfo.h"
#include "story/GuideWndOverlay.h"
#include "team/EditTeamManager.h"
#include "team/EditTeamSelectWnd.h"
#include "team/EditTeamWnd.h"
#include "team/SallyWnd.h"
#include "team/SupportList.h"
#include "team/SupportSelect.h"
#include "ui/Kit/Bound.h"

using namespace GameCore::BattleSystem::Protocols::Structure;

namespace {

// Turns a registered window into its concrete class. The cast gives null both for a null pointer
// and for a component of another class, so callers need a single test for both cases.
template <class W>
W* As(const Velmo::Engine::Ref<Velmo::Engine::Component>& registered) {
    return dynamic_cast<W*>(registered.get());
}

using Step = std::pair<std::string_view, GuideWndOverlay::StepMethod>;
using G = GuideWndOverlay;

// The names are data keys of the guide table, spelled as it spells them.
constexpr std::array Steps{
    Step{"CreateBattle1", &G::CreateBattle1},
    Step{"CreateBattle2", &G::CreateBattle2},
    Step{"ClickNormalATK", &G::ClickNormalATK},
    Step{"UseSkill", &G::UseSkill},
    Step{"UseAddHPSkill", &G::UseAddHPSkill},
    Step{"GuideStartPlay", &G::GuideStartPlay},
    Step{"GuideSelectHero", &G::GuideSelectHero},
    Step{"GuideSelectMonster", &G::GuideSelectMonster},
    Step{"SelectSkill1", &G::SelectSkill1},
    Step{"SelectSkill2", &G::SelectSkill2},
    Step{"SelectSkill3", &G::SelectSkill3},
    Step{"SelectSkill4", &G::SelectSkill4},
    Step{"CloseColdTimeMessage", &G::CloseColdTimeMessage},
    Step{"GuideChangeStyle", &G::GuideChangeStyle},
    Step{"OpenHeroChange", &G::OpenHeroChange},
    Step{"ClickChangeHeroOK", &G::ClickChangeHeroOK},
    Step{"OpenUpanishadsSkillGuide", &G::OpenUpanishadsSkillGuide},
    Step{"SetBlackEventMask", &G::SetBlackEventMask},
    Step{"BattleUnlock", &G::BattleUnlock},
    Step{"Battle1End", &G::Battle1End},
    Step{"Battle2End", &G::Battle2End},
    Step{"BattleBackToAreaStageWnd", &G::BattleBackToAreaStageWnd},
    Step{"OpenDrawWnd", &G::OpenDrawWnd},
    Step{"ClickOneDrawBtn", &G::ClickOneDrawBtn},
    Step{"ClickDrawBackToMain", &G::ClickDrawBackToMain},
    Step{"OpenMainWnd", &G::OpenMainWnd},
    Step{"OpenEditTeamWnd", &G::OpenEditTeamWnd},
    Step{"OpenEditTeamSelectWnd", &G::OpenEditTeamSelectWnd},
    Step{"ClickTeamHero", &G::ClickTeamHero},
    Step{"SelectTeamHero", &G::SelectTeamHero},
    Step{"ClickTeamBackToMain", &G::ClickTeamBackToMain},
    Step{"OpenMapWnd", &G::OpenMapWnd},
    Step{"ClickAreaStage", &G::ClickAreaStage},
    Step{"ClickStage", &G::ClickStage},
    Step{"SupportSelect", &G::SupportSelect},
    Step{"AreaStageWndBackToMapWnd", &G::AreaStageWndBackToMapWnd},
    Step{"MapWndBackToMainWnd", &G::MapWndBackToMainWnd},
    Step{"OpenHeroWnd", &G::OpenHeroWnd},
    Step{"SelectFirstHero", &G::SelectFirstHero},
    Step{"ChangeToStyle", &G::ChangeToStyle},
    Step{"ChangeToAddExp", &G::ChangeToAddExp},
    Step{"ChangeToHeroRankUp", &G::ChangeToHeroRankUp},
    Step{"ChangeToSkillLevelUp", &G::ChangeToSkillLevelUp},
    Step{"OpenHeroWndToBadge", &G::OpenHeroWndToBadge},
    Step{"OpenHeroWndToAddExp", &G::OpenHeroWndToAddExp},
    Step{"EquipBadge", &G::EquipBadge},
    Step{"SelectBadge", &G::SelectBadge},
    Step{"ClickChangeBadgeBtn", &G::ClickChangeBadgeBtn},
    Step{"SetEventMask", &G::SetEventMask},
    Step{"CloseEquipGetSkillWnd", &G::CloseEquipGetSkillWnd},
    Step{"ClickCrystal", &G::ClickCrystal},
    Step{"SelectCrystal", &G::SelectCrystal},
    Step{"ClickCrystalBtn", &G::ClickCrystalBtn},
    Step{"ClickStyleB", &G::ClickStyleB},
    Step{"StyleEndAndSaveStep", &G::StyleEndAndSaveStep},
    Step{"SelectAddExpItem", &G::SelectAddExpItem},
    Step{"ShowAddExpFrame", &G::ShowAddExpFrame},
    Step{"CloseAddExpFrame", &G::CloseAddExpFrame},
    Step{"BackToSelectHeroWnd", &G::BackToSelectHeroWnd},
    Step{"HeroWndBackToMainWnd", &G::HeroWndBackToMainWnd},
    Step{"OpenBadgeWnd", &G::OpenBadgeWnd},
    Step{"OpenBadgeStrengthenWnd", &G::OpenBadgeStrengthenWnd},
    Step{"OpenCrystalWnd", &G::OpenCrystalWnd},
    Step{"OpenCrystalCombineWnd", &G::OpenCrystalCombineWnd},
    Step{"ClickJiugongge", &G::ClickJiugongge},
    Step{"OpenBattleOperationGuide", &G::OpenBattleOperationGuide},
    Step{"OpenElementGuide", &G::OpenElementGuide},
    Step{"OpenChangeStyleGuide", &G::OpenChangeStyleGuide},
    Step{"OpenChangeHeroGuide", &G::OpenChangeHeroGuide},
    Step{"OpenHeroInfoGuide", &G::OpenHeroInfoGuide},
    Step{"OpenHeroStyleGuide", &G::OpenHeroStyleGuide},
    Step{"OpenHeroAddExpGuide", &G::OpenHeroAddExpGuide},
    Step{"OpenHeroRankUpGuide", &G::OpenHeroRankUpGuide},
    Step{"OpenSkillLevelUpGuide", &G::OpenSkillLevelUpGuide},
    Step{"OpenShopGuide", &G::OpenShopGuide},
    Step{"OpenQuestGuide", &G::OpenQuestGuide},
    Step{"OpenBadgeStrengthenGuide", &G::OpenBadgeStrengthenGuide},
    Step{"OpenChangeHeroFrame", &G::OpenChangeHeroFrame},
    Step{"CloseChangeHeroFrame", &G::CloseChangeHeroFrame},
    Step{"SaveStep", &G::SaveStep},
    Step{"NextGuide", &G::NextGuide},
};

// An unset part is skipped, so steps can name parts without testing them first.
void Show(const GuideWndOverlay::Obj& part, bool shown) {
    if (part) part->setActive(shown);
}

}  // namespace

// Searches the table from the top for an exact, case-sensitive match: "SelectSkill1" is found,
// "selectskill1" is not. An unknown name gives nullptr, which the caller must test before calling
// through it.
GuideWndOverlay::StepMethod GuideWndOverlay::FindStep(std::string_view name) {
    for (const auto& [key, method] : Steps)
        if (key == name) return method;
    return nullptr;
}

// Acts on SelectFrame alone; a step that must also clear the text or the arrow needs HideMessage
// or Show(Arrow, false) as well.
void GuideWndOverlay::HideFrame() { Show(SelectFrame, false); }
void GuideWndOverlay::HideMessage() { Show(MessageObj, false); }
// Showing a panel doesn't advance the tutorial: neither this method nor the panel steps that use
// it call NextGuide.
void GuideWndOverlay::ShowPanel(const Obj& panel) { Show(panel, true); }

// --- battle ---------------------------------------------------------------------------------

void GuideWndOverlay::CreateBattle(uint32_t stageId, bool withSupport) {
    // Builds the battle on the client from edit team 0 and the stage table, then hands it to the
    // screen router. This account's saved battle record is deleted, and the deletion committed,
    // before anything else, so no record of an earlier battle remains beside the new one.
    auto& preferences = PlatformServices::RequirePreferences();
    preferences.DeleteKey(PlayerPrefsManager::AccountKey(::BattleWnd::BATTLE_RECORD));
    PlayerPrefsManager::Commit();
    auto data = std::make_shared<CreateBattleData>();
    // The seed is a constant here, unlike that of the tutorial draw, which comes with the server's
    // reply.
    data->Seed = 0;
    data->Kind = BattleKind::NORMAL;
    data->Parameter = stageId;
    // The store is tested before Get is called. Without the store or the team the hero list stays
    // empty, and the method still goes on to the monsters and the start.
    auto team = GData::IsInstalled(StoreSlot::EditTeamManager) ? GData::Get<EditTeamManager>().GetEditTeam(0) : nullptr;
    if (team) {
        std::vector<std::shared_ptr<GameCore::EditTeamSystem::Protocols::Structure::EditData>> entries;
        // Null entries are dropped now because the comparison below reads Pos without a test.
        for (const auto& entry : team->EditDatas)
            if (entry) entries.push_back(entry);
        // Heroes join in ascending Pos whatever order the team holds them in: positions 2, 0, 1
        // come out as 0, 1, 2. The stable sort keeps entries with equal positions in their stored
        // order, and sorting this list of pointers leaves the team's own list alone.
        std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a->Pos < b->Pos; });
        const HeroManager& heroes = GData::Get<HeroManager>();
        for (const auto& entry : entries) {
            // An empty uid marks the slot for a support hero. It is passed over unless withSupport
            // is set; then the hero comes from the sortie window's chosen support. If that window
            // or a part of its support info is missing, the slot is left out, so the battle can
            // have fewer heroes than the team has entries.
            if (entry->HeroUid.IsEmpty()) {
                if (!withSupport) continue;
                const auto* sally = As<::SallyWnd>(SallyWnd);
                const auto support = sally ? sally->GuideGetSupportInfo() : nullptr;
                if (!support || !support->SupportHeroInfo || !support->SupportHeroInfo->Hero) continue;
                auto hero = std::make_shared<CreateBattleHero>();
                // The support's badges and crystals come with the support info; ItemManager is
                // asked only for the player's own heroes below.
                hero->Hero = support->SupportHeroInfo->Hero;
                hero->Badges = support->SupportHeroInfo->SupportBadges;
                hero->Crystals = support->SupportHeroInfo->SupportCrystal;
                data->Heros.push_back(hero);
                continue;
            }
            // A uid without a hero record is left out of the battle too.
            auto record = heroes.GetHero(entry->HeroUid);
            if (!record) continue;
            auto hero = std::make_shared<CreateBattleHero>();
            hero->Hero = record;
            // Without the item store the hero still joins, only with no badges or crystals.
            if (GData::IsInstalled(StoreSlot::ItemManager)) {
                const ItemManager& items = GData::Get<ItemManager>();
                for (const auto& item : items.GetHeroEquipBadge(record->UniqueId)) hero->Badges.push_back(item);
                for (const auto& item : items.GetHeroEquipCrystal(record->UniqueId)) hero->Crystals.push_back(item);
            }
            data->Heros.push_back(hero);
        }
    }
    const auto& stages = GData::Settings().Stage;
    // The one test covers an absent stage table and an unknown stage id; both leave the battle
    // without waves. Each inner list becomes one wave: {{101, 102}, {103}} gives two MonsterWave
    // objects, the first with two monsters and the second with one.
    if (const auto* stage = stages ? stages->Find(stageId) : nullptr) {
        for (const auto& wave : stage->Monsters) {
            auto monsters = std::make_shared<MonsterWave>();
            for (uint32_t monsterId : wave) monsters->Waves.push_back(std::make_shared<CreateBattleMonster>(monsterId));
            data->Monsters.push_back(monsters);
        }
    }
    ::BattleWnd::IsBattleOpen = true;
    // IsBattleOpen is already true at this point, so code reached through this call sees the
    // battle as open.
    MainScreen::CheckBattleBeforDialog(data);
}

// Passing false keeps an empty team slot out of this battle; CreateBattle2 passes true and fills
// it with the chosen support.
void GuideWndOverlay::CreateBattle1() { CreateBattle(Battle1StageId, false); }

void GuideWndOverlay::CreateBattle2() {
    HideFrame();
    CreateBattle(Battle2StageId, true);
}

// In these methods the plain name BattleWnd is the overlay's registered reference, so the window
// class has to be written ::BattleWnd. The same holds for the other windows. With no battle window
// this step returns before it hides anything or advances, so frame and message stay up.
void GuideWndOverlay::ClickNormalATK() {
    auto* battle = As<::BattleWnd>(BattleWnd);
    if (!battle) return;
    HideMessage();
    HideFrame();
    battle->GuideClickNormalATK();
    NextGuide();
}

// The frame and the message are hidden even when no battle window is registered; only the press
// depends on it. The step doesn't advance by itself.
void GuideWndOverlay::UseSkill() {
    HideFrame();
    HideMessage();
    if (auto* battle = As<::BattleWnd>(BattleWnd)) battle->GuideUseSkill();
}

void GuideWndOverlay::UseAddHPSkill() {
    HideFrame();
    HideMessage();
    // The same hook as in UseSkill, here told which skill to use.
    if (auto* battle = As<::BattleWnd>(BattleWnd)) battle->GuideUseSkill(1009911);
}

void GuideWndOverlay::GuideStartPlay() {
    HideFrame();
    // The two hide helpers act on SelectFrame and MessageObj, so the arrow needs its own call.
    Show(Arrow, false);
    HideMessage();
    if (auto* battle = As<::BattleWnd>(BattleWnd)) battle->GuideStartPlay();
}

// Hides the frame only; a message that is up stays up.
void GuideWndOverlay::GuideSelectHero() {
    HideFrame();
    if (auto* battle = As<::BattleWnd>(BattleWnd)) battle->GuideSelectHero();
}

void GuideWndOverlay::GuideSelectMonster() {
    HideFrame();
    HideMessage();
    if (auto* battle = As<::BattleWnd>(BattleWnd)) battle->GuideSelectMonster();
    // Outside the window test, so the tutorial moves on even without a battle window. In
    // SelectSkill1, SelectSkill2 and SelectSkill3 the call is inside the test, and without the
    // window the step stays where it is.
    NextGuide();
}

void GuideWndOverlay::SelectSkill1() {
    HideFrame();
    HideMessage();
    if (auto* battle = As<::BattleWnd>(BattleWnd)) {
        // The hook is called before NextGuide, so the selection is requested before the next step
        // begins.
        battle->GuideSelectSkill(1009811);
        NextGuide();
    }
}

void GuideWndOverlay::SelectSkill2() {
    // The message is left up here, whereas SelectSkill1 and SelectSkill3 hide it.
    HideFrame();
    if (auto* battle = As<::BattleWnd>(BattleWnd)) {
        battle->GuideSelectSkill(1009922);
        NextGuide();
    }
}

void GuideWndOverlay::SelectSkill3() {
    HideFrame();
    HideMessage();
    if (auto* battle = As<::BattleWnd>(BattleWnd)) {
        battle->GuideSelectSkill(1000312);
        NextGuide();
    }
}

void GuideWndOverlay::SelectSkill4() {
    HideFrame();
    if (auto* battle = As<::BattleWnd>(BattleWnd)) battle->GuideSelectSkill(1000331);
    // Runs with or without a battle window, unlike in the three skill steps above.
    NextGuide();
}

// Presses nothing: clearing the frame and the message is the whole step, so it has to advance
// itself.
void GuideWndOverlay::CloseColdTimeMessage() {
    HideFrame();
    HideMessage();
    NextGuide();
}

void GuideWndOverlay::GuideChangeStyle() {
    auto* battle = As<::BattleWnd>(BattleWnd);
    // The same early return as in ClickNormalATK, but after the press this step does not call
    // NextGuide.
    if (!battle) return;
    HideMessage();
    HideFrame();
    battle->GuideChangeStyle();
}

void GuideWndOverlay::OpenHeroChange() {
    HideFrame();
    HideMessage();
    if (auto* battle = As<::BattleWnd>(BattleWnd)) battle->GuideHeroChange();
}

void GuideWndOverlay::ClickChangeHeroOK() {
    HideFrame();
    if (auto* battle = As<::BattleWnd>(BattleWnd)) battle->GuideClickChangeHeroOK();
}

void GuideWndOverlay::OpenUpanishadsSkillGuide() {
    // The panel is shown first and doesn't depend on the battle window, which is only told to
    // adjust its hero if it is there.
    ShowPanel(UpanishadsSkillGuide);
    if (auto* battle = As<::BattleWnd>(BattleWnd)) battle->GuideSetHeroZOL();
}

void GuideWndOverlay::SetBlackEventMask() {
    if (EvenetMask) {
        EvenetMask->sceneObject().setActive(true);
        // Half opacity turns the mask into a visible dimming. The value stays on the mask after
        // the object is switched off, so BattleUnlock has to set it back.
        EvenetMask->color.a = 0.5f;
    }
    NextGuide();
}

// Undoes SetBlackEventMask. Besides switching the object off it returns the alpha to 0, because
// SetEventMask later switches the same object on without touching its colour and would otherwise
// bring the dimming back.
void GuideWndOverlay::BattleUnlock() {
    SetGuideMask(false);
    HideMessage();
    if (EvenetMask) {
        EvenetMask->sceneObject().setActive(false);
        EvenetMask->color.a = 0.0f;
    }
}

// The battle window is given the level and experience kept in the overlay, not values read from a
// store at this moment. Battle2End does the same through its own hook.
void GuideWndOverlay::Battle1End() {
    SetGuideMask(false);
    if (auto* battle = As<::BattleWnd>(BattleWnd)) battle->GuideBattleEnd1(OldPlayerLevel, OldPlayerExp);
}

void GuideWndOverlay::Battle2End() {
    SetGuideMask(false);
    if (auto* battle = As<::BattleWnd>(BattleWnd)) battle->GuideBattleEnd2(OldPlayerLevel, OldPlayerExp);
}

void GuideWndOverlay::BattleBackToAreaStageWnd() {
    // The guide mask is switched on before the map is requested. The map is opened at
    // Battle2StageId, the stage that the map steps press and CreateBattle2 starts.
    SetGuideMask(true);
    MainScreen::OpenMapWnd(OpenMapInfo(OpenMapInfo::OpenType::OpenStage, Battle2StageId));
}

// --- draw -----------------------------------------------------------------------------------

void GuideWndOverlay::OpenDrawWnd() {
    // Lock is set before the send, so another tap while the reply is pending sends nothing. The
    // method opens no window itself: the reply goes to GuideProtocolHandle, which raises
    // GuidDrawCardAction on success and Refused otherwise, while a timeout leads to
    // SendDrawCardTimeout.
    if (Lock) return;
    Lock = true;
    m_Draw.Send<GameCore::GuideSystem::Protocols::M2C_GuideDrawCard>(
        std::make_shared<GameCore::GuideSystem::Protocols::C2M_GuideDrawCard>(),
        {.WhenCovered = true, .OnTimeout = Kit::Bound(*this, &GuideWndOverlay::SendDrawCardTimeout)});
}

void GuideWndOverlay::ClickOneDrawBtn() {
    auto* draw = As<::DrawCardWnd>(DrawWnd);
    // The window and the store are tested before the lock below is taken, so neither early return
    // can leave it set.
    if (!draw || !GData::IsInstalled(StoreSlot::DrawCardManager)) return;
    DrawCardManager& pools = GData::Get<DrawCardManager>();
    if (pools.DrawBtnLock) return;
    // This lock belongs to DrawCardManager, not to the overlay, so whoever else holds it blocks
    // this step, and this step blocks whoever else tests it.
    pools.DrawBtnLock = true;
    SetGuideMask(false);
    HideFrame();
    draw->GuideDrawCard();
}

void GuideWndOverlay::ClickDrawBackToMain() {
    HideFrame();
    if (auto* draw = As<::DrawCardWnd>(DrawWnd)) draw->BackToMainWnd();
}

// --- team, map and sortie -------------------------------------------------------------------

void GuideWndOverlay::OpenMainWnd() {
    // With the home window already registered there is nothing to open, so the step advances at
    // once. Otherwise the home window is opened from the mask's callback, and NextGuide isn't
    // called here.
    if (As<::MainWnd>(MainWnd)) {
        NextGuide();
        return;
    }
    MainScreen::IntoChangeMask([] { MainScreen::OpenMainWnd(); }, ChangeMask::MaskType::LOADING, false);
}

void GuideWndOverlay::OpenEditTeamWnd() {
    HideFrame();
    // Goes through the home window's own click method, so this step holds no logic for opening the
    // team screen.
    if (auto* home = As<::MainWnd>(MainWnd)) home->ClickEditTeam();
}

void GuideWndOverlay::OpenEditTeamSelectWnd() {
    HideFrame();
    if (auto* team = As<::EditTeamWnd>(EditTeamWnd)) team->OpenEditTeamSelectWnd();
}

void GuideWndOverlay::ClickTeamHero() {
    HideFrame();
    if (auto* picker = As<::EditTeamSelectWnd>(EditTeamSelectWnd)) picker->GuideClickHero();
}

void GuideWndOverlay::SelectTeamHero() {
    HideFrame();
    // Confirms through the picker's OK button; choosing the hero is the separate step
    // ClickTeamHero.
    if (auto* picker = As<::EditTeamSelectWnd>(EditTeamSelectWnd)) picker->ClickOKBtn();
}

void GuideWndOverlay::ClickTeamBackToMain() {
    HideFrame();
    if (auto* team = As<::EditTeamWnd>(EditTeamWnd)) team->ClickHomeBtn();
}

void GuideWndOverlay::OpenMapWnd() {
    HideFrame();
    if (auto* home = As<::MainWnd>(MainWnd)) home->ClickSally();
}

void GuideWndOverlay::ClickAreaStage() {
    HideFrame();
    // Uses the same stage id as ClickStage and CreateBattle2, so the area, the stage and the
    // battle that follows agree.
    if (auto* map = As<::MapOverlay>(MapOverlay)) map->ClickGuideAreaStage(Battle2StageId);
}

void GuideWndOverlay::ClickStage() {
    HideFrame();
    auto* map = As<::MapOverlay>(MapOverlay);
    const auto& stages = GData::Settings().Stage;
    // ClickStage wants the table row rather than the id, so the row is looked up first. Without a
    // map, a stage table or a matching row nothing is pressed, though the frame is already hidden.
    const auto* stage = stages ? stages->Find(Battle2StageId) : nullptr;
    if (map && stage) map->ClickStage(stage);
}

void GuideWndOverlay::SupportSelect() {
    auto* sally = As<::SallyWnd>(SallyWnd);
    // Null when the sortie window or its page is missing; the readiness test below then doesn't
    // hold the step back. With a page, a support must be selected, the lock must be open and the
    // list, if there is one, must answer CanAction with true.
    const ::SupportSelect* page = sally ? sally->SupportSelectPage.get() : nullptr;
    // Until the list has settled on a support its enter does nothing: a tap that early would spend
    // the step and strand the tutorial, so the step waits for the next tap.
    if (page && (!page->SelectSupport || page->Lock || (page->SupportListObj && !page->SupportListObj->CanAction()))) {
        // Returning before HideFrame keeps the frame on screen, so the player still sees where to
        // tap.
        SetEvent = false;
        return;
    }
    HideFrame();
    if (sally) sally->GuideSupportSelect();
}

void GuideWndOverlay::AreaStageWndBackToMapWnd() {
    HideFrame();
    if (auto* area = As<::AreaStageWnd>(AreaStageWnd)) area->ClickBack();
}

void GuideWndOverlay::MapWndBackToMainWnd() {
    HideFrame();
    if (auto* map = As<::MapOverlay>(MapOverlay)) map->BackToMainWnd();
}

// --- hero, badge and crystal ----------------------------------------------------------------

void GuideWndOverlay::OpenHeroWnd() {
    HideFrame();
    if (auto* home = As<::MainWnd>(MainWnd)) home->ClickHeroBtn();
}

void GuideWndOverlay::SelectFirstHero() {
    HideFrame();
    if (auto* hero = As<::HeroWnd>(HeroWnd)) hero->GuideSelectHero();
    // Called whether or not the hero window is there, as in the tab steps below.
    NextGuide();
}

namespace {

// Shared by the tab steps. The reference is a parameter because a free function can't see the
// overlay's HeroWnd member. Without a hero window nothing is pressed, and the callers advance all
// the same.
void HeroTab(const Velmo::Engine::Ref<Velmo::Engine::Component>& registered, int32_t tab) {
    if (auto* hero = As<::HeroWnd>(registered)) hero->ClickTabBtn(tab);
}

}  // namespace

void GuideWndOverlay::ChangeToStyle() {
    HideFrame();
    HeroTab(HeroWnd, 1);
    NextGuide();
}

void GuideWndOverlay::ChangeToAddExp() {
    HideFrame();
    // The same number that OpenHeroWndToAddExp passes as the start tab.
    HeroTab(HeroWnd, 3);
    NextGuide();
}

void GuideWndOverlay::ChangeToHeroRankUp() {
    HideFrame();
    HeroTab(HeroWnd, 4);
    NextGuide();
}

void GuideWndOverlay::ChangeToSkillLevelUp() {
    HideFrame();
    // The style tab holds the skill level-up in this tutorial, not the skill tab.
    HeroTab(HeroWnd, 1);
    NextGuide();
}

void GuideWndOverlay::OpenHeroWndAt(int32_t tab) {
    // If the hero window is already registered it is left on its current tab, and the step only
    // advances; tab counts just for a window opened here.
    if (!As<::HeroWnd>(HeroWnd)) {
        HeroWndInfo info;
        // The cast isn't checked, so tab must be a valid TabType value; the two callers below pass
        // the constants 1 and 3.
        info.StartTabType = static_cast<HeroWndInfo::TabType>(tab);
        info.CanOpenSourceWnd = false;
        const auto& heroRows = GData::Settings().Hero;
        for (const auto& hero : GData::Get<HeroManager>().Datas()) {
            // The sub group is a column of the hero table, not read from the hero record, so each
            // hero is matched through its row. Null heroes, an absent table and ids without a row
            // are passed over.
            const auto* row = hero && heroRows ? heroRows->Find(hero->HeroId) : nullptr;
            // The first hero of the group wins. If none matches, SelectHeroData keeps its default
            // and the window is opened all the same.
            if (row && row->SubGroupID == GuideHeroGroupId) {
                info.SelectHeroData = hero;
                break;
            }
        }
        MainScreen::OpenHeroWnd(info);
    }
    NextGuide();
}

void GuideWndOverlay::OpenHeroWndToBadge() { OpenHeroWndAt(1); }
void GuideWndOverlay::OpenHeroWndToAddExp() { OpenHeroWndAt(3); }

// This step and the two after it are separate presses in the same window. Each hides the frame,
// calls one hook and leaves the advance to the window, so they rely on the guide table to run them
// in order.
void GuideWndOverlay::EquipBadge() {
    HideFrame();
    if (auto* hero = As<::HeroWnd>(HeroWnd)) hero->GuideEquipBadge();
}

void GuideWndOverlay::SelectBadge() {
    HideFrame();
    if (auto* hero = As<::HeroWnd>(HeroWnd)) hero->GuideSelectBadge();
}

void GuideWndOverlay::ClickChangeBadgeBtn() {
    HideFrame();
    if (auto* hero = As<::HeroWnd>(HeroWnd)) hero->GuideClickChangeBadgeBtn();
}

void GuideWndOverlay::SetEventMask() {
    // Leaves the alpha as it was last set, for instance 0 after BattleUnlock or 0.5 after
    // SetBlackEventMask.
    if (EvenetMask) EvenetMask->sceneObject().setActive(true);
    NextGuide();
}

void GuideWndOverlay::CloseEquipGetSkillWnd() {
    HideFrame();
    // The counterpart of SetEventMask: the mask object is switched off before the hook is called
    // and stays off for the next step.
    if (EvenetMask) EvenetMask->sceneObject().setActive(false);
    if (auto* hero = As<::HeroWnd>(HeroWnd)) hero->GuideCloseEquipGetSkillWnd();
    NextGuide();
}

void GuideWndOverlay::ClickCrystal() {
    HideFrame();
    if (auto* hero = As<::HeroWnd>(HeroWnd)) hero->GuideClickCrystal();
}

void GuideWndOverlay::SelectCrystal() {
    HideFrame();
    if (auto* hero = As<::HeroWnd>(HeroWnd)) hero->GuideSelectCrystal();
}

void GuideWndOverlay::ClickCrystalBtn() {
    HideFrame();
    if (auto* hero = As<::HeroWnd>(HeroWnd)) hero->GuideClickCrystalBtn();
}

void GuideWndOverlay::ClickStyleB() {
    // The message goes along with the frame here; the crystal steps above leave it up.
    HideFrame();
    HideMessage();
    if (auto* hero = As<::HeroWnd>(HeroWnd)) hero->GuideClickStyleB();
}

void GuideWndOverlay::StyleEndAndSaveStep() {
    HideFrame();
    HideMessage();
    Show(Arrow, false);
    // Ends in SaveStep rather than NextGuide. Frame, message and arrow are cleared beforehand, so
    // none of them is still up when the save begins.
    SaveStep();
}

void GuideWndOverlay::SelectAddExpItem() {
    HideFrame();
    if (auto* hero = As<::HeroWnd>(HeroWnd)) hero->GuideSelectAddEXPItem();
    // Advances even without a hero window, since only the press is inside the test.
    NextGuide();
}

void GuideWndOverlay::ShowAddExpFrame() {
    Show(HeroAddExpFrame, true);
    SetGuideMask(false);
}

// The guide mask is off after this step as well as after ShowAddExpFrame; closing this frame
// doesn't bring it back, whereas CloseChangeHeroFrame does.
void GuideWndOverlay::CloseAddExpFrame() {
    SetGuideMask(false);
    HideMessage();
    Show(HeroAddExpFrame, false);
}

void GuideWndOverlay::BackToSelectHeroWnd() {
    HideFrame();
    if (auto* hero = As<::HeroWnd>(HeroWnd)) hero->OpenSelectWnd();
}

void GuideWndOverlay::HeroWndBackToMainWnd() {
    HideFrame();
    if (auto* hero = As<::HeroWnd>(HeroWnd)) hero->ClickHomeBtn();
}

void GuideWndOverlay::OpenBadgeWnd() {
    HideFrame();
    if (auto* home = As<::MainWnd>(MainWnd)) home->ClickBadge();
}

void GuideWndOverlay::OpenBadgeStrengthenWnd() {
    HideFrame();
    // This step and the next two each pass 1, but to different methods: ClickBadgeTab, ClickTabBtn
    // and ClickCrystalTab. The number has a meaning only together with its method, so the calls
    // aren't interchangeable.
    if (auto* badge = As<::BadgeWnd>(BadgeWnd)) badge->ClickBadgeTab(1);
    NextGuide();
}

void GuideWndOverlay::OpenCrystalWnd() {
    HideFrame();
    if (auto* badge = As<::BadgeWnd>(BadgeWnd)) badge->ClickTabBtn(1);
    NextGuide();
}

void GuideWndOverlay::OpenCrystalCombineWnd() {
    HideFrame();
    if (auto* badge = As<::BadgeWnd>(BadgeWnd)) badge->ClickCrystalTab(1);
    NextGuide();
}

void GuideWndOverlay::ClickJiugongge() {
    HideFrame();
    if (auto* home = As<::MainWnd>(MainWnd)) home->ClickJiugongge();
    // Saved after the press, and also when no home window was there to press.
    SaveStep();
}

// --- explanation panels ---------------------------------------------------------------------

void GuideWndOverlay::OpenBattleOperationGuide() { ShowPanel(BattleOperationGuide); }
// The panel steps differ only in the object they show; an unset panel is skipped by Show, and the
// step then does nothing.
void GuideWndOverlay::OpenElementGuide() { ShowPanel(ElementGuide); }
void GuideWndOverlay::OpenChangeStyleGuide() { ShowPanel(ChangeStyleGuide); }
void GuideWndOverlay::OpenChangeHeroGuide() { ShowPanel(ChangeHeroGuide); }
void GuideWndOverlay::OpenHeroInfoGuide() { ShowPanel(HeroInfoGuide); }
void GuideWndOverlay::OpenHeroStyleGuide() { ShowPanel(HeroStyleGuide); }
void GuideWndOverlay::OpenHeroAddExpGuide() { ShowPanel(HeroAddExpGuide); }
void GuideWndOverlay::OpenHeroRankUpGuide() { ShowPanel(HeroRankUpGuide); }
void GuideWndOverlay::OpenSkillLevelUpGuide() { ShowPanel(SkillLevelUpGuide); }
void GuideWndOverlay::OpenShopGuide() { ShowPanel(ShopGuide); }
void GuideWndOverlay::OpenQuestGuide() { ShowPanel(QuestGuide); }
void GuideWndOverlay::OpenBadgeStrengthenGuide() { ShowPanel(BadgeStrengthenGuide); }

void GuideWndOverlay::OpenChangeHeroFrame() {
    // The mask is lifted while the frame is up; CloseChangeHeroFrame puts it back, hides the frame
    // and only then advances, so the next step starts with the mask on.
    SetGuideMask(false);
    Show(ChangeHeroFrame, true);
}

void GuideWndOverlay::CloseChangeHeroFrame() {
    SetGuideMask(true);
    Show(ChangeHeroFrame, false);
    NextGuide();
}
