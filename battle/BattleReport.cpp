/*
 * Shows the result of a battle and leads the player to the next screen. BattleReport's start fills
 * the stage name, portrait, buttons and panels from the battle-end reply. PopupChain then brings
 * the panel in, counts up experience, shows its popups one at a time and finally enables the
 * buttons. Clicks lead to CloseAction with an action code, and ClickLock keeps a second click from
 * starting another way out. After a guild crusade, the crusade panel replaces awards and
 * experience, and Back first waits for the guild store to load. The Build functions assemble the
 * windows.
 */
#include "battle/BattleReport.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "app/GData.h"
#include "app/Screens/MainScreen.h"
#include "app/Screens/WindowCreators.h"
#include "app/Sound/SoundManager.h"
#include "app/Stores/IFriendStore.h"
#include "app/Stores/IGuildManager.h"
#include "battle/BattleAtlases.h"
#include "ui/Atlases/SpriteWords.h"
#include "battle/BattleExtensions.h"
#include "battle/BattleWnd.h"
#include "battle/GuildCrusadeBattleTip.h"
#include "battle/InviteFriendAskWnd.h"
#include "battle/MaterialInfo.h"
#include "battle/ShowFirstPassItem.h"
#include "core/Loggers/LogManager.h"
#include "core/Text/Format.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/Guilds/CrusadeStageSetting.h"
#include "gamecore/Guilds/Protocols/GuildProtocols.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/HeroSystem/MonsterSetting.h"
#include "gamecore/HeroSystem/Protocols/GameSettingContextExtensionsToProtocol.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "gamecore/SupportSystem/SupportBase/CharacterSupportManagerBase.h"
#include "gamecore/battle/Model/BattleHero.h"
#include "heroes/HeroExtensions.h"
#include "heroes/HeroItemInfo.h"
#include "stages/FatigueManager.h"
#include "stages/StageExtensions.h"
#include "stages/StageManager.h"
#include "ui/Dialogs/AlertYesNoWnd.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/Items/ItemObj.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"
#include "ui/Kit/ParticleEffect.h"

using namespace Velmo::Engine;
using GameCore::BattleSystem::Protocols::Structure::BattleKind;
using GameCore::StageSystem::StageType;
using ReportEndActionType = BattleReport::ReportEndActionType;

namespace {

// This helper and the two below accept null, so a report built without one of its parts still
// runs.
void SetActive(SceneObject* object, bool active) {
    if (object) object->setActive(active);
}

void SetText(Label* label, std::string text) {
    if (label) label->setText(std::move(text));
}

void SetEnabled(Component* component, bool enabled) {
    if (component) component->setEnabled(enabled);
}

// Callers pass the level being worked towards: at level 7 they fetch row 8, which holds the
// experience needed to get there. Null means a missing table, a negative level or no such row, and
// callers read it as nothing left to count against.
const GameCore::ExpSetting* ExpRow(int32_t level) {
    const auto& table = GData::Settings().Exp;
    return table && level >= 0 ? table->Find(static_cast<uint32_t>(level)) : nullptr;
}

// Id 0 stands for no stage, as in the NextStage of a last stage, and gives null without a lookup.
const GameCore::StageSystem::StageSetting* StageRow(uint32_t id) {
    const auto& table = GData::Settings().Stage;
    return table && id != 0 ? table->Find(id) : nullptr;
}

// Game time: the counting follows the battle speed like every other battle visual.
float GameTime(const Component& c) {
    const Scene* s = c.scene();
    return s ? static_cast<float>(s->time().time) : 0.0f;
}

template <class T>
T* StoreOf(StoreSlot slot) {
    // Null for an empty slot and for a store of another type alike, without a log line. Callers
    // treat both as the feature being absent.
    return dynamic_cast<T*>(GData::Find(slot));
}

std::shared_ptr<SoundPlayer> PlayClip(const std::shared_ptr<AudioClip>& clip, bool loop) {
    // Gives null without a clip or a sound manager, so whoever keeps the player must allow for
    // null.
    return clip && GData::Sound ? GData::Sound->PlaySound(clip, loop, 1.0f) : nullptr;
}

// Clearing the pointer matters as much as stopping: the count sound starts only while its pointer
// is null. A second call does nothing.
void StopPlayer(std::shared_ptr<SoundPlayer>& player) {
    if (player) player->Stop();
    player.reset();
}

// The flag is taken by value, so this routine and the popup's CloseAction each own a share and
// neither can leave the other with a dead pointer. The wait ends when the popup sets it.
Routine WaitClosed(std::shared_ptr<bool> closed) {
    while (!*closed) co_await NextFrame{};
}

// One count-up of experience, the player's or a hero cell's: the total shared out over the show
// time of game time, level-ups one a frame as the count reaches them, then the rest at once.
struct ExpCountUp {
    const Component& Host;
    int64_t Total;
    // Zero or less skips the timed part, and the whole total is added at once.
    float ShowTime;
    // This and NowExp refer to the host's own fields, so its Draw and LevelUp see every step. The
    // host must therefore outlive the routine.
    int64_t& NowAddExp;
    int64_t& NowExp;
    // Whether the timed part may go on (a row to count against, below the cap).
    std::function<bool()> Counting;
    // LevelUp takes the row's need off NowExp, so this may be true only while a row exists and
    // NowExp covers its need. Otherwise NowExp would go negative or a null row would be read.
    std::function<bool()> CanLevel;
    std::function<void()> LevelUp;
    std::function<void()> Draw;
    // The looping count sound, started once.
    std::function<void()> StartSound;
    // Called on both ways out of the routine. A host destroyed in mid-count has to stop the sound
    // itself.
    std::function<void()> StopSound;
};

Routine CountUpExp(ExpCountUp c) {
    const float startTime = GameTime(c.Host);
    int64_t counted = 0;
    for (;;) {
        const float elapsed = GameTime(c.Host) - startTime;
        // ShowTime is tested here, ahead of the division by it below. Counting can also end the
        // loop early, for example when a hero reaches the level cap.
        if (!(elapsed < c.ShowTime && c.ShowTime > 0.0f && c.Counting())) break;
        // The share due by now, rounded down. With a total of 100 over 2 seconds, the target at
        // 0.5 seconds is 25; if 10 are counted already, this pass adds 15.
        const auto target = static_cast<int64_t>(elapsed / c.ShowTime * static_cast<float>(c.Total));
        // Called on every pass, so the callback itself has to see to it that only one sound
        // starts.
        c.StartSound();
        const int64_t step = target - counted;
        // A small total can stand still for several frames. Progress is measured from the whole
        // target each time, so the fractions rounded off are not lost.
        if (step >= 1) {
            c.NowAddExp += step;
            c.NowExp += step;
            // The clock runs on during these level-up frames. The next target is taken from the
            // time elapsed, so the count catches up by itself.
            while (c.CanLevel()) {
                c.LevelUp();
                co_await NextFrame{};
            }
            c.Draw();
            counted = target;
        }
        co_await NextFrame{};
    }
    // Makes the sum exact whatever happened above. If the timed part stopped at 60 of 100, the
    // other 40 are added here in one step.
    const int64_t rest = c.Total - counted;
    if (rest <= 0) {
        c.StopSound();
        co_return;
    }
    c.NowAddExp += rest;
    c.NowExp += rest;
    while (c.CanLevel()) {
        c.LevelUp();
        co_await NextFrame{};
    }
    c.Draw();
    c.StopSound();
}

}  // namespace

// ---- Hero cell -------------------------------------------------------------------------------

void ReportHero::SetData(std::shared_ptr<const AddExpHero> hero, BattleKind kind) {
    Hero = std::move(hero);
    Kind = kind;
    // A cell without a hero, or whose hero has no settings row, hides itself. PopupChain later
    // skips it because it is not active.
    if (!Hero || !BattleExtensions::GetSetting(Hero.get())) {
        sceneObject().setActive(false);
        return;
    }
    sceneObject().setActive(true);
}

void ReportHero::start() { UpdateData(); }

void ReportHero::UpdateData() {
    // Both start and PlayExpAnimation call this, in either order. Filling the cell twice would set
    // a running count back to the old values and could show a second heart.
    if (m_Updated) return;
    const auto* row = Hero ? BattleExtensions::GetSetting(Hero.get()) : nullptr;
    if (!row) return;
    // Set only once a row is found, so a call made before the hero is known does not block a later
    // one.
    m_Updated = true;
    if (HeroPic) {
        HeroPic->sprite = HeroIconAtlas ? HeroIconAtlas->getSprite(std::to_string(row->SubGroupID)) : nullptr;
    }
    HeroExtensions::SetRankPic(row->Rank, Rank.get(), RankAtlas, "{0}");
    HeroExtensions::SetRankPic(row->Rank, Background.get(), RankBackgroundAtlas, "{0}");
    HeroExtensions::SetRankPic(row->Rank, Frame.get(), RankFrameAtlas, "{0}");
    HeroExtensions::SetElement(row->Element, Element.get(), ElementAtlas, "{0}");
    MaxLevel = BattleExtensions::GetMaxLevel(Hero.get());
    // The cell starts from the values before the battle, and the count-up carries them to the new
    // ones.
    NowLevel = Hero->OldLevel;
    NowExp = Hero->OldExp;
    NowAddExp = 0;
    ExpXml = ExpRow(NowLevel + 1);
    SetActive(ExpPart.get(), Kind != BattleKind::GUILD_CRUSADE);
    DrawLevel();
    // Level and experience are both compared, because a level gain can bring the experience back
    // to its old number: level 2 with 0 to level 3 with 0 would be missed by experience alone.
    if (Hero->FavorabilityLevel() != Hero->OldFavorabilityLevel || Hero->FavorabilityExp() != Hero->OldFavorabilityExp)
        startRoutine(FavorabilityHeart());
}

void ReportHero::DrawLevel() {
    SetText(Level.get(), "Lv" + std::to_string(NowLevel));
    // A guild crusade gives no hero experience, and UpdateData has switched that part off, so the
    // level is all there is to draw.
    if (Kind == BattleKind::GUILD_CRUSADE) return;
    SetText(AddExpValue.get(), "+" + std::to_string(NowAddExp));
    if (!ExpBar) return;
    if (!Hero) {
        ExpBar->setFillAmount(0.0f);
        return;
    }
    // At the cap, without a next row or with a need of 0, the bar is shown full, which also avoids
    // dividing by zero. Otherwise 30 of 120 fills a quarter.
    const bool counting = NowLevel < MaxLevel && ExpXml && ExpXml->HeroExp != 0;
    ExpBar->setFillAmount(counting ? static_cast<float>(NowExp) / static_cast<float>(ExpXml->HeroExp) : 1.0f);
}

// Relies on the CanLevel check made just before it. The need has to come off before ExpXml moves
// to the next row: level 7 with 130 experience and a need of 100 becomes level 8 with 30.
void ReportHero::LevelUp() {
    NowExp -= ExpXml->HeroExp;
    ++NowLevel;
    ExpXml = ExpRow(NowLevel + 1);
    PlayClip(LevelUpSound, false);
    if (LvUPTweenA) LvUPTweenA->ResetToPlay(true);
    if (LvUPTweenP) LvUPTweenP->ResetToPlay(true);
}

Routine ReportHero::PlayExpAnimation() {
    // The count may begin before start has run, and NowLevel and NowExp must hold the old values
    // by then.
    UpdateData();
    if (!Hero || Hero->AddExp <= 0 || NowLevel == MaxLevel) co_return;
    // The braces fill ExpCountUp in member order, and the last four callbacks share one type, so
    // swapping two of them would still compile. At the level cap the remaining experience still
    // raises the "+" figure while the bar stays full.
    Routine count = CountUpExp(
        {*this, Hero->AddExp, ExpShowTime, NowAddExp, NowExp, [this] { return ExpXml && NowLevel < MaxLevel; },
         [this] { return NowLevel < MaxLevel && ExpXml && ExpXml->HeroExp > 0 && NowExp >= ExpXml->HeroExp; },
         [this] { LevelUp(); }, [this] { DrawLevel(); },
         [this] {
             if (!m_AddExpAudio) m_AddExpAudio = PlayClip(AddExpSound, true);
         },
         [this] { StopPlayer(m_AddExpAudio); }});
    co_await std::move(count);
}

Routine ReportHero::FavorabilityHeart() {
    if (!AddFavorabilityHeart) co_return;
    // The heart goes under ParticlePart if there is one, otherwise under the cell itself.
    SceneObject& heart = SceneObjectExtension::Duplicate(
        *AddFavorabilityHeart, ParticlePart ? ParticlePart.get() : &sceneObject(), Vector3(), false);
    heart.setActive(true);
    PlayClip(HeartSound, false);
    // The heart may be destroyed by something else during the wait. The Ref then tests false and
    // no second destroy is made.
    Ref<SceneObject> particle(&heart);
    co_await WaitForSeconds{2.5f};
    if (particle) destroy(particle.get());
}

// A count cut off by the cell's end never reaches its StopSound, and the looping clip would play
// on.
void ReportHero::onDestroy() { StopPlayer(m_AddExpAudio); }

// Hands the visitor the cell's references to scene objects and components. A reference added to
// the class belongs here too; atlases, clips and counters are not listed.
void ReportHero::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(Background);
    v(HeroPic);
    v(Frame);
    v(Element);
    v(Level);
    v(Rank);
    v(ExpPart);
    v(ExpBar);
    v(AddExpValue);
    v(LvUPTweenA);
    v(LvUPTweenP);
    v(AddFavorabilityHeart);
    v(ParticlePart);
}

// ---- Award panel -----------------------------------------------------------------------------

void ReportAward::Initialize(const GameCore::BattleSystem::Protocols::M2C_BattleEnd& data) {
    sceneObject().setActive(true);
    SetText(GetMoney.get(), ": " + std::to_string(data.TotalMoney));
    // The money label is already set at this point, so it shows even when no cells can be made.
    if (!ItemObjTemplate || !DropItemParent) return;
    // Makes one cell, hooks up its long press and records it. The order of the calls is the order
    // in which DropItemShow fades the cells in, with stage money ahead of the drops.
    auto cell = [this]() -> ItemObj& {
        ItemObj& item = ComponentExtension::Duplicate(*ItemObjTemplate, DropItemParent.get(), false);
        item.LongPressAction = [this](ItemObj* pressed) { LongPressItem(pressed); };
        DropItems.emplace_back(&item);
        return item;
    };
    // A reward of 0 makes no cell, so the first drop then takes the first place.
    if (data.StageMoney != 0) cell().SetStageMoney(data.StageMoney);
    for (const auto& drop : data.DropItemDatas) cell().SetData(drop);
    // Hidden until their turn to fade in.
    for (auto& item : DropItems) SetActive(&item->sceneObject(), false);
}

void ReportAward::DropItemShow() {
    for (std::size_t i = 0; i < DropItems.size(); ++i) {
        // A cell that is gone is skipped but keeps its turn, so the later delays do not move up.
        if (!DropItems[i]) continue;
        DropItems[i]->sceneObject().setActive(true);
        // Each cell starts one delay after the one before: with a base of 0.1 seconds, the third
        // cell, i = 2, waits 0.2 seconds.
        DropItems[i]->PlayAlpha(static_cast<float>(i) * DropItemDelayBase);
    }
}

void ReportAward::LongPressItem(ItemObj* item) {
    if (item) HeroItemInfo::Open(item->ItemXml);
}

void ReportAward::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(ItemObjTemplate);
    v(GetMoney);
    v(DropItemParent);
    for (auto& item : DropItems) v(item);
}

// ---- Crusade panel ---------------------------------------------------------------------------

std::string ReportCrusade::DamageRateText(int64_t damage, int64_t maxHP) {
    // A boss without hit points counts as fully beaten, and the next line caps overkill, so 150
    // damage on 100 reads 100%. Rounding leaves at most three decimals: 1 of 3 gives 33.333%, and
    // 1 of 4 gives 25%.
    double rate = maxHP > 0 ? static_cast<double>(damage) / static_cast<double>(maxHP) : 1.0;
    rate = std::min(rate, 1.0) * 100.0;
    rate = std::round(rate * 1000.0) / 1000.0;
    return Velmo::Text::Format("{0:0.###}", rate) + "%";
}

void ReportCrusade::Initialize(const GameCore::BattleSystem::Protocols::M2C_BattleEnd& data) {
    sceneObject().setActive(true);
    const auto& crusade = data.CrusadeData;
    if (!crusade) {
        LogManager::Log("CrusadeData is null");
        return;
    }
    // For a crusade, Parameter does not name a stage directly. Together with the week it picks a
    // crusade stage, which gives the stage row, which in turn names the boss. A broken link in
    // this chain is logged and ends the set-up.
    const auto crusadeStage = GameCore::Guilds::CrusadeStageSetting::GetCrusadeStage(data.Parameter, crusade->Week);
    if (!crusadeStage) {
        LogManager::Log("CrusadeStageXml is null");
        return;
    }
    const auto* stage = StageRow(crusadeStage->StageId);
    if (!stage) {
        LogManager::Log("StageXml is null");
        return;
    }
    if (BossBackground) {
        BossBackground->sprite =
            BossBackgroundAtlas ? BossBackgroundAtlas->getSprite(std::to_string(stage->BackgroundId)) : nullptr;
        BossBackground->setNativeSize();
    }
    const auto& monsters = GData::Settings().Monster;
    // A missing boss row does not end the set-up as the lookups above do: the boss fields are
    // blanked, and score and money are still drawn.
    const auto* boss = monsters ? monsters->Find(stage->GetCrusadeBoss()) : nullptr;
    if (boss) {
        if (Boss) Boss->sprite = BossAtlas ? BossAtlas->getSprite(std::to_string(boss->SubGroupId)) : nullptr;
        SetText(BossName.get(), Velmo::StrOrEmpty(boss->Name));
        SetText(BossLevel.get(), "Lv" + std::to_string(boss->Level));
        HeroExtensions::SetElement(boss->Element, ElementPic.get(), ElementAtlas, "{0}");
        // Clamped so that a final blow larger than what was left shows 0: 500 left and 620 damage
        // would otherwise read -120.
        const int64_t remaining = std::max<int64_t>(crusade->BossOldHP - crusade->AccumulationDamage, 0);
        SetText(HPValue.get(), std::to_string(remaining) + "/" + std::to_string(boss->HP));
        if (HPBar)
            HPBar->setFillAmount(boss->HP < 1 ? 1.0f : static_cast<float>(remaining) / static_cast<float>(boss->HP));
        // Measured against the boss's full hit points, not those left before this battle. With
        // 1000 in full, 400 left and 300 dealt, the rate is 30% while the bar drops to a tenth.
        SetText(DamageRate.get(), DamageRateText(crusade->AccumulationDamage, boss->HP));
    } else {
        LogManager::Log("BossXml is null");
        SetActive(Boss ? &Boss->sceneObject() : nullptr, false);
        SetText(BossName.get(), "");
        SetText(BossLevel.get(), "");
        SetText(HPValue.get(), "");
        if (HPBar) HPBar->setFillAmount(1.0f);
        SetText(DamageRate.get(), "0%");
    }
    SetText(Score.get(), std::to_string(crusade->GetScore));
    SetText(GetMoney.get(), Velmo::Text::Format("(    +{0})", data.StageMoney));
}

void ReportCrusade::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(BossBackground);
    v(Boss);
    v(BossName);
    v(BossLevel);
    v(HPValue);
    v(HPBar);
    v(ElementPic);
    v(Score);
    v(DamageRate);
    v(GetMoney);
}

// ---- Report: set-up --------------------------------------------------------------------------

void BattleReport::start() {
    // Both tweens go back to their beginning, so the panel waits there until PopupChain plays
    // them.
    if (RerpotTweenAlpha) RerpotTweenAlpha->ResetToBeginning(true);
    if (RerpotTweenPosition) RerpotTweenPosition->ResetToBeginning(true);
    // Must come first: SetupButtons reads the StageXml and NextStageXml that are found here.
    SetupStage();
    SetupPortrait();
    SetupButtons();
    SetupPanels();
    if (IsWin()) {
        SetActive(WinPart.get(), true);
        SetActive(LosePart.get(), false);
        CreateHeroCells();
        // As in the hero cells, the count starts from the values before the battle and
        // AddPlayerExp moves them on.
        NowLevel = Data->OldLevel;
        NowExp = Data->OldCharacterExp;
        NowAddExp = 0;
        ExpXml = ExpRow(NowLevel + 1);
        DrawLevel();
        // Disabled is not hidden. SetupButtons decides which buttons are seen, while the disabling
        // here lasts until Release, so these cannot be pressed while the popups are still coming.
        SetEnabled(ReBattleBtn.get(), false);
        SetEnabled(NextBtn.get(), false);
        BattleEndSound = PlayClip(BattleWinSound, false);
    } else {
        SetActive(WinPart.get(), false);
        SetActive(LosePart.get(), true);
        SetEnabled(GoToHeroWndBtn.get(), false);
        BattleEndSound = PlayClip(BattleLoseSound, false);
    }
    // There is no home button while a guide window exists, so the guide's steps cannot be left
    // that way.
    SetActive(HomeBtn.get(), !GuideWnd::Instance);
    SetEnabled(BackBtn.get(), false);
    // The answer to the crusade load arrives through these store events, not through the request
    // made in SendLoadCrusadeData. Other screens can cause them too, which is why both handlers
    // test m_CrusadeLoading first.
    if (auto* guild = StoreOf<IGuildManager>(StoreSlot::GuildManager)) {
        m_GuildEvents.Listen(guild->LoadGuildCrusade, *this, &BattleReport::OpenGuildCrusade);
        m_GuildEvents.Listen(guild->LoadGuildCrusadeFailed, [this] { LoadCrusadeEnded(false); });
    }
    // The click handlers refuse to act before this is set, because they read what start has just
    // prepared.
    Started = true;
}

void BattleReport::SetupStage() {
    SetText(StageName.get(), "");
    if (Kind() == BattleKind::GUILD_CRUSADE) {
        // The week comes from the reply. This path leaves NextStageXml alone, as a crusade has no
        // next stage to offer.
        const int32_t week = Data && Data->CrusadeData ? Data->CrusadeData->Week : 0;
        const auto crusadeStage = GameCore::Guilds::CrusadeStageSetting::GetCrusadeStage(Parameter(), week);
        StageXml = crusadeStage ? StageRow(crusadeStage->StageId) : nullptr;
        if (StageXml) SetText(StageName.get(), Velmo::StrOrEmpty(StageXml->Name));
        return;
    }
    StageXml = StageRow(Parameter());
    if (!StageXml) return;
    SetText(StageName.get(), Velmo::StrOrEmpty(StageXml->Name));
    // Null when the stage has no successor, and the next button then stays hidden.
    NextStageXml = StageRow(StageXml->NextStage);
}

void BattleReport::SetupPortrait() {
    // The hero who struck the last blow has priority, and the first hero in the reply stands in.
    // With neither, no book is found and the body picture is hidden.
    const GameCore::HeroSystem::HeroBookSetting* book = nullptr;
    Velmo::Guid uniqueId;
    if (FinalAttackHero) {
        book = FinalAttackHero->HeroBookXml;
        uniqueId = FinalAttackHero->UniqueId();
    } else if (Data && !Data->UpdateHeros.empty() && Data->UpdateHeros[0] && Data->UpdateHeros[0]->Hero) {
        book = GameCore::HeroSystem::Protocols::GameSettingContextExtensionsToProtocol::GetHeroBookSetting(
            *Data->UpdateHeros[0]->Hero, GData::Settings());
        uniqueId = Data->UpdateHeros[0]->UniqueId();
    }
    if (!book) {
        SetActive(HeroBody ? &HeroBody->sceneObject() : nullptr, false);
        return;
    }
    if (!LoadInfo) return;
    using VoiceUse = GameCore::HeroSystem::VoiceUse;
    const auto voice = LoadInfo->GetVoice(uniqueId, IsWin() ? VoiceUse::Battle_Win : VoiceUse::Battle_Lose);
    const auto body = LoadInfo->GetUnitBody(uniqueId);
    // Voice, face and body are used together or not at all, so a body never appears with another
    // hero's face and no line is spoken without its picture.
    if (!voice || !voice->Voice || !voice->Face || !body) return;
    if (HeroBody) {
        HeroBody->sprite = body;
        HeroBody->setNativeSize();
    }
    if (HeroFace) {
        HeroFace->sprite = voice->Face;
        HeroFace->setNativeSize();
    }
    HeroExtensions::SetHeroPicPosition(*book, HeroBody.get(), HeroFace.get());
    if (GData::Sound) GData::Sound->PlayVoice(voice->Voice, false, false, 1.0f);
}

// True while the stage store remembers a source the stage was opened from. Back and the rebattle
// button then return there, and the next button is hidden.
bool BattleReport::HasSourceContext() const {
    const auto* stages = StoreOf<StageManager>(StoreSlot::StageManager);
    return stages && stages->OpenSourceInfo().has_value();
}

void BattleReport::SetupButtons() {
    // A crusade offers neither a repeat nor a next stage from here.
    if (Kind() == BattleKind::GUILD_CRUSADE) {
        SetActive(ReBattleBtnObj.get(), false);
        SetActive(NextBtnObj.get(), false);
        return;
    }
    const auto* fatigue = StoreOf<FatigueManager>(StoreSlot::FatigueManager);
    const bool stages = StoreOf<StageManager>(StoreSlot::StageManager) != nullptr;
    const bool weekNone =
        Data && Data->WeekStageOpenType == GameCore::BattleSystem::Protocols::Structure::WeekStageOpenType::NONE;
    // The stage must exist, have tries left and be affordable in AP, and the reply must not have
    // opened a week stage. A missing stage or fatigue store counts as not playable, and the order
    // of the tests keeps null pointers from being read.
    auto playable = [&](const StageSetting* stage) {
        return stage && stages && StageExtensions::HaveTimes(*stage) && fatigue && fatigue->APIsEnough(stage->CostAP) &&
               weekNone;
    };
    // A lost battle shows neither button. A won one still hides this button for stages marked
    // IsPassNoShow.
    SetActive(ReBattleBtnObj.get(), IsWin() && StageXml && !StageXml->IsPassNoShow() && playable(StageXml));
    SetActive(NextBtnObj.get(), IsWin() && NextStageXml && !HasSourceContext() && playable(NextStageXml));
}

void BattleReport::SetupPanels() {
    if (Kind() == BattleKind::GUILD_CRUSADE) {
        SetActive(MaterialInfoControl ? &MaterialInfoControl->sceneObject() : nullptr, false);
        SetActive(ReportAwardControl ? &ReportAwardControl->sceneObject() : nullptr, false);
        if (ReportCrusadeControl && Data) ReportCrusadeControl->Initialize(*Data);
        return;
    }
    const auto* guild = StoreOf<IGuildManager>(StoreSlot::GuildManager);
    // The gauge needs both a guild and a guild record in the reply. Initialize reads that record
    // below without testing it again.
    const bool gauge = guild && guild->HasGuild() && Data && Data->GuildCharacter;
    if (MaterialInfoControl) {
        MaterialInfoControl->sceneObject().setActive(gauge);
        if (gauge) MaterialInfoControl->Initialize(Data->GuildCharacter->CrusadeGroup, Data->GuildCharacter.get());
    }
    if (ReportAwardControl && Data) ReportAwardControl->Initialize(*Data);
    SetActive(ReportCrusadeControl ? &ReportCrusadeControl->sceneObject() : nullptr, false);
}

void BattleReport::CreateHeroCells() {
    if (!ReportHeroTemplate || !HeroParent) return;
    // The full number of cells is always made. Places beyond the reply's heroes get null and hide
    // themselves, so the shown ones keep fixed positions.
    for (std::size_t i = 0; i < HeroCells; ++i) {
        const Vector3 position(HeroCellX0 + HeroCellStep * static_cast<float>(i), HeroCellY, 0.0f);
        ReportHero& cell = ComponentExtension::Duplicate(*ReportHeroTemplate, HeroParent.get(), position, false);
        // Each cell by its place, so a player's hand (and a play script) can name it.
        cell.sceneObject().setName("ReportHero" + std::to_string(i + 1));
        ReportHeros.emplace_back(&cell);
        const auto& heroes = Data->UpdateHeros;
        cell.SetData(i < heroes.size() ? heroes[i] : nullptr, Kind());
    }
}

void BattleReport::DrawLevel() {
    SetText(GetExp.get(), "EXP  +  " + std::to_string(NowAddExp));
    if (!ExpBar) return;
    if (!Data) {
        ExpBar->setFillAmount(0.0f);
        return;
    }
    // Without a next row or with a need of 0 the bar is full, as in the hero cells. With 50 of 200
    // it stands at a quarter.
    ExpBar->setFillAmount(
        ExpXml && ExpXml->PlayerExp != 0 ? static_cast<float>(NowExp) / static_cast<float>(ExpXml->PlayerExp) : 1.0f);
}

// Same order and precondition as the hero's LevelUp. The player has no MaxLevel: the top is
// reached when ExpRow finds no next row, and both counting conditions then turn false.
void BattleReport::LevelUp() {
    NowExp -= ExpXml->PlayerExp;
    ++NowLevel;
    ExpXml = ExpRow(NowLevel + 1);
    PlayClip(LevelUpSound, false);
}

Routine BattleReport::AddPlayerExp() {
    const int64_t total = Data ? static_cast<int64_t>(Data->AddCharacterExp) : 0;
    // Without a reply or a gain the routine ends before a sound starts or anything is redrawn.
    if (total == 0) co_return;
    Routine count =
        CountUpExp({*this, total, ExpShowTime, NowAddExp, NowExp, [this] { return ExpXml && ExpXml->PlayerExp > 0; },
                    [this] { return ExpXml && ExpXml->PlayerExp > 0 && NowExp >= ExpXml->PlayerExp; },
                    [this] { LevelUp(); }, [this] { DrawLevel(); },
                    [this] {
                        if (!m_AddExpAudio) m_AddExpAudio = PlayClip(AddExpSound, true);
                    },
                    [this] { StopPlayer(m_AddExpAudio); }});
    co_await std::move(count);
}

// ---- Report: presentation --------------------------------------------------------------------

void BattleReport::Play() { startRoutine(PopupChain()); }

Routine BattleReport::PlayAnimation() {
    // Hosted by the report itself so that it ends with the report, whoever waits for it.
    Ref<BattleReport> self(this);
    // The waiter may outlive the report. self then turns false and the wait below ends.
    RoutineHandle presentation = startRoutine(PopupChain());
    while (self && presentation.isRunning()) co_await NextFrame{};
}

Routine BattleReport::PopupChain() {
    if (RerpotTweenAlpha) RerpotTweenAlpha->PlayForward();
    if (IsWin()) {
        if (RerpotTweenPosition) RerpotTweenPosition->PlayForward();
        // A tween that is still enabled is still running, so the awards and counts start once the
        // panel has arrived.
        while ((RerpotTweenAlpha && RerpotTweenAlpha->enabled()) ||
               (RerpotTweenPosition && RerpotTweenPosition->enabled()))
            co_await NextFrame{};
    } else {
        // After a loss the panel does not slide, so only the fade is waited for.
        if (RerpotTweenPosition) RerpotTweenPosition->ResetToBeginning(false);
        while (RerpotTweenAlpha && RerpotTweenAlpha->enabled()) co_await NextFrame{};
    }

    if (Kind() != BattleKind::GUILD_CRUSADE) {
        if (ReportAwardControl) ReportAwardControl->DropItemShow();
        // The heroes' counts run side by side, each hosted by its own cell, and are not waited
        // for. Only the player's count below holds up the chain.
        for (auto& cell : ReportHeros)
            if (cell && cell->sceneObject().activeSelf()) cell->startRoutine(cell->PlayExpAnimation());
        Routine exp = AddPlayerExp();
        co_await std::move(exp);
    }

    // The report's root stays beside the screen and only its panel slides onto it: the popups go
    // on the panel, where the player sees them.
    SceneObject* onScreen = RerpotTweenPosition ? &RerpotTweenPosition->sceneObject() : &sceneObject();
    // NowLevel is final here because the player's count has been awaited. Going from 9 to 11 shows
    // one popup covering both levels.
    if (Data && Data->OldLevel < NowLevel && WindowCreators::PlayerLvUp) {
        auto closed = std::make_shared<bool>(false);
        WindowCreators::PlayerLvUp(*onScreen, Data->OldLevel, NowLevel, [closed] { *closed = true; });
        Routine wait = WaitClosed(closed);
        co_await std::move(wait);
    }

    // Shown at most once per run, and only the first of the first-pass items is presented.
    if (!ShowFirstPassWnd && Data && !Data->GetFirstPassItems.empty() && ShowFirstPassItemTemplate) {
        auto closed = std::make_shared<bool>(false);
        ShowFirstPassItem& stamp = ComponentExtension::Duplicate(*ShowFirstPassItemTemplate, onScreen, false);
        ShowFirstPassWnd = &stamp;
        stamp.CloseAction = [closed] { *closed = true; };
        stamp.sceneObject().setActive(true);
        stamp.SetParticlePosition();
        stamp.SetData(Data->GetFirstPassItems[0]);
        Routine wait = WaitClosed(closed);
        co_await std::move(wait);
    }

    const auto invite = Data ? Data->InviteFriend : nullptr;
    // An empty invite id means there is nobody to propose, so the store lookups are skipped.
    if (invite && !Velmo::StrOrEmpty(invite->InviteId).empty() && InviteFriendAskWndTemplate) {
        const std::string& id = Velmo::StrOrEmpty(invite->InviteId);
        const auto* friends = StoreOf<IFriendStore>(StoreSlot::FriendManager);
        const auto* support =
            StoreOf<GameCore::SupportSystem::SupportBase::CharacterSupportManagerBase>(StoreSlot::SupportManager);
        // The question is meant for strangers, so friends and the player's own id are left out. A
        // missing store counts as no match, and the question then appears.
        const bool isFriend = friends && friends->IsFriendOf(id);
        const bool isSelf = support && support->InviteId() == id;
        if (!isFriend && !isSelf) {
            auto closed = std::make_shared<bool>(false);
            InviteFriendAskWnd& ask = ComponentExtension::Duplicate(*InviteFriendAskWndTemplate, onScreen, false);
            // The friend and the callback are set before the window is activated, so it finds both
            // when it comes up.
            ask.Friend = invite;
            ask.CloseAction = [closed] { *closed = true; };
            ask.sceneObject().setActive(true);
            Routine wait = WaitClosed(closed);
            co_await std::move(wait);
        }
    }

    // The end of the chain is where the buttons come back to life, so a popup that is never closed
    // keeps them disabled.
    Release();
}

void BattleReport::Release() {
    SetButtonsEnabled(true);
    ShowFirstPassWnd = nullptr;
    // A report that is itself about a crusade never proposes one, and without a guild record there
    // is nothing to judge by.
    if (Kind() == BattleKind::GUILD_CRUSADE || !Data || !Data->GuildCharacter) return;
    if (GuildCrusadeBattleTip::NeedShowGuildCrusadeBattleTip(*Data->GuildCharacter)) AskCrusadeTip();
}

void BattleReport::SetButtonsEnabled(bool enabled) {
    SetEnabled(ReBattleBtn.get(), enabled);
    SetEnabled(BackBtn.get(), enabled);
    SetEnabled(NextBtn.get(), enabled);
    SetEnabled(GoToHeroWndBtn.get(), enabled);
}

void BattleReport::AskCrusadeTip() {
    // Yes loads the crusade and passes this same question as the retry, so a timeout asks the
    // player again. No has no callback, and the report simply stays.
    AlertYesNoWnd::Create(CrusadeTipTextId,
                          Kit::Bound(*this,
                                     [](BattleReport& report) {
                                         report.SendLoadCrusadeData(Kit::Bound(report, &BattleReport::AskCrusadeTip));
                                     }),
                          nullptr, 0.0f);
}

// ---- Report: leaving -------------------------------------------------------------------------

void BattleReport::StopSounds() {
    if (GData::Sound) GData::Sound->CloseVoice();
    StopPlayer(BattleEndSound);
}

// A one-way step: neither the click lock nor the key lock is taken back here. CloseAction comes
// last because it may take the report down, and no member may be touched after that.
void BattleReport::Leave(ReportEndActionType action, uint32_t parameter) {
    ClickLock = true;
    // The key stays dead until the battle, and this report with it, is gone.
    m_EscapeLock.Hold();
    StopSounds();
    if (CloseAction) CloseAction(action, parameter);
}

void BattleReport::ClickBack() {
    // The escape key calls this method directly as well, so the button's enabled state has to be
    // tested here. Otherwise the key would close the report while its popups are still running.
    if (!Started || ClickLock || !BackBtn || !BackBtn->enabled()) return;
    if (Kind() == BattleKind::GUILD_CRUSADE) {
        // The crusade screen needs fresh data first. OpenGuildCrusade leaves the report when it
        // arrives, and a null retry means a timeout just unlocks the buttons.
        SendLoadCrusadeData(nullptr);
        return;
    }
    // The first match wins: a remembered source, then the map if no stage is known, then the stage
    // list. A won MAIN stage 101 with NextStage 102 opens 102, while a lost one opens 101 again.
    if (HasSourceContext())
        Leave(ReportEndActionType::OpenSourceWnd, Parameter());
    else if (!StageXml)
        Leave(ReportEndActionType::OpenMap, 0);
    else if (StageXml->Type == StageType::MAIN && IsWin() && StageXml->NextStage != 0)
        Leave(ReportEndActionType::OpenStage, StageXml->NextStage);
    else
        Leave(ReportEndActionType::OpenStage, StageXml->Id);
}

void BattleReport::ClickReBattle() {
    if (!Started || ClickLock || !Data) return;
    if (HasSourceContext())
        Leave(ReportEndActionType::SourceReBattle, Parameter());
    else
        Leave(ReportEndActionType::OpenSally, Parameter());
}

void BattleReport::ClickNext() {
    if (!Started || ClickLock || !Data || !StageXml) return;
    const auto* next = StageRow(StageXml->NextStage);
    if (!next) return;
    // Story stages open in the stage view, the others go straight to the sally.
    const bool story = next->Type == StageType::MAIN_STORY || next->Type == StageType::EVENT_STORY;
    Leave(story ? ReportEndActionType::OpenStage : ReportEndActionType::OpenSally, next->Id);
}

void BattleReport::ClickHomeBtn() {
    if (!Started || ClickLock || !Data) return;
    Leave(ReportEndActionType::GoToMainWnd, Parameter());
}

void BattleReport::ClicGoToHeroWnd() {
    if (!Started || ClickLock) return;
    // Locked before the mask starts, because Leave runs in its callback and a second click could
    // come in between. Leave does not test the lock itself, so it still goes through.
    ClickLock = true;
    MainScreen::IntoChangeMask(
        Kit::Bound(*this, [](BattleReport& report) { report.Leave(ReportEndActionType::GoToHeroWnd, 0); }),
        ChangeMask::MaskType::LOADING, true);
}

void BattleReport::SendLoadCrusadeData(std::function<void()> retry) {
    if (ClickLock) return;
    ClickLock = true;
    m_EscapeLock.Hold();
    // Raised before the request goes out, so an answer is recognised as belonging to this report
    // however soon it comes.
    m_CrusadeLoading = true;
    m_CrusadeRetry = std::move(retry);
    // Only the timeout reports back through this call. Success and refusal arrive through the
    // guild store events that start listens to.
    m_LoadCrusade.Send<GameCore::Guilds::Protocols::M2C_LoadCrusadeData>(
        std::make_shared<GameCore::Guilds::Protocols::C2M_LoadCrusadeData>(),
        {.Blur = false, .WhenCovered = true, .OnTimeout = Kit::Bound(*this, [](BattleReport& report) {
                                                 report.LoadCrusadeEnded(true);
                                             })});
}

void BattleReport::LoadCrusadeEnded(bool timedOut) {
    // The first ending wins: a refusal that comes in after the timeout changes nothing.
    if (!m_CrusadeLoading) return;
    m_CrusadeLoading = false;
    // A refused reply already has the guild store's alert up: asking again would cover it.
    std::function<void()> retry = timedOut ? std::move(m_CrusadeRetry) : nullptr;
    // The member is cleared explicitly because a moved-from function may still hold a value.
    m_CrusadeRetry = nullptr;
    ClickLock = false;
    m_EscapeLock.Release();
    // Runs last, since the retry can lead back to SendLoadCrusadeData, which refuses while
    // ClickLock is set and stores a new m_CrusadeRetry.
    if (retry) retry();
}

void BattleReport::OpenGuildCrusade() {
    // The store raises this for every crusade load, and one this report did not ask for must not
    // close it. ClickLock stays set, so no other button can act while the screen changes.
    if (!m_CrusadeLoading) return;
    m_CrusadeLoading = false;
    m_CrusadeRetry = nullptr;
    StopSounds();
    if (Started && CloseAction) CloseAction(ReportEndActionType::GoToGuildCrusade, 0);
}

// ---- Report: lifetime ------------------------------------------------------------------------

void BattleReport::onEnable() {
    // The Pushed test keeps a repeated enable from putting a second entry on the escape stack.
    // onDisable takes the entry off again.
    if (!m_Escape.Pushed()) m_Escape.Push(Kit::Bound(*this, &BattleReport::ClickBack));
}

void BattleReport::onDisable() { m_Escape.Remove(); }

void BattleReport::Unsubscribe() { m_GuildEvents.Clear(); }

void BattleReport::onDestroy() {
    // The guild store's events must no longer reach this report once it is destroyed.
    Unsubscribe();
    StopPlayer(m_AddExpAudio);
}

// Besides the single references, the hero cells made at run time are visited one by one.
void BattleReport::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(ReportHeroTemplate);
    v(ShowFirstPassItemTemplate);
    v(InviteFriendAskWndTemplate);
    v(HeroBody);
    v(HeroFace);
    v(WinPart);
    v(LosePart);
    v(StageName);
    v(HeroParent);
    v(ExpBar);
    v(GetExp);
    v(ReBattleBtnObj);
    v(ReBattleBtn);
    v(NextBtnObj);
    v(NextBtn);
    v(GoToHeroWndBtn);
    v(BackBtn);
    v(HomeBtn);
    v(RerpotTweenAlpha);
    v(RerpotTweenPosition);
    v(ReportAwardControl);
    v(ReportCrusadeControl);
    v(MaterialInfoControl);
    v(ShowFirstPassWnd);
    for (auto& cell : ReportHeros) v(cell);
}

// ---- Asset -----------------------------------------------------------------------------------

namespace {

void BuildReportHero(SceneObject& root) {
    WindowBuilder<ReportHero> b(root);
    ReportHero& cell = b.window();
    cell.HeroIconAtlas = Atlases::HeroIcons("HeroIconAtlas");
    cell.ElementAtlas = Atlases::Elements("ElementAtlas");
    cell.RankAtlas = Atlases::Ranks("RankAtlas");
    cell.RankBackgroundAtlas = Atlases::Ranks("RankBackgroundAtlas");
    cell.RankFrameAtlas = Atlases::Ranks("RankFrameAtlas");
    cell.LevelUpSound = std::make_shared<AudioClip>("HeroLevelUp", 1.0f);
    cell.AddExpSound = std::make_shared<AudioClip>("HeroAddExp", 0.5f);
    cell.HeartSound = std::make_shared<AudioClip>("FavorabilityHeart", 1.0f);
    b.image("Background", &ReportHero::Background);
    b.image("HeroPic", &ReportHero::HeroPic);
    b.image("Frame", &ReportHero::Frame);
    b.image("Element", &ReportHero::Element);
    b.image("Rank", &ReportHero::Rank);
    b.label("Level", &ReportHero::Level);
    b.object("ExpPart", &ReportHero::ExpPart);
    b.image("ExpPart/ExpBar", &ReportHero::ExpBar);
    b.label("ExpPart/AddExp", &ReportHero::AddExpValue);
    // The level-up mark is transparent until its hero levels: then it fades in as it rises.
    b.image("LvUp", nullptr, "Report_LvUp");
    b.add<CanvasGroup>("LvUp").setAlpha(0.0f);
    auto& fade = b.add<Velmo::UI::TweenAlpha>("LvUp", &ReportHero::LvUPTweenA);
    fade.from = 0.0f;
    fade.to = 1.0f;
    fade.duration = 0.3f;
    // Both level-up tweens start disabled so that a new cell does not play them. LevelUp sets them
    // going through ResetToPlay.
    fade.setEnabled(false);
    auto& rise = b.add<Velmo::UI::TweenPosition>("LvUp", &ReportHero::LvUPTweenP);
    rise.from = Vector3(0.0f, -20.0f, 0.0f);
    rise.to = Vector3::zero();
    rise.duration = 0.3f;
    rise.setEnabled(false);
    b.object("Particle", &ReportHero::ParticlePart);
    Kit::ParticleEffect(b.object("Templates/Heart"), BattleAtlases::ParticleShader);
    b.part("Templates/Heart", &ReportHero::AddFavorabilityHeart);
    // Keeps the pattern heart out of sight. FavorabilityHeart activates each copy it makes outside
    // this branch.
    b.part("Templates").setActive(false);
    // A cell stays hidden until SetData finds a hero for it.
    root.setActive(false);
}

void BuildReportAward(SceneObject& root) {
    WindowBuilder<ReportAward> b(root);
    b.label("Money", &ReportAward::GetMoney);
    b.object("Drops", &ReportAward::DropItemParent);
    // The item cell's build leaves it shown, and its copies rely on that.
    b.bindTemplate("Templates/ItemObj", BuildItemObj, &ReportAward::ItemObjTemplate).sceneObject().setActive(true);
    // Switching off the parent hides the pattern cell without changing its own active flag.
    b.part("Templates").setActive(false);
}

void BuildReportCrusade(SceneObject& root) {
    WindowBuilder<ReportCrusade> b(root);
    ReportCrusade& crusade = b.window();
    crusade.BossBackgroundAtlas = Atlases::StageBackgrounds("BossBackgroundAtlas");
    crusade.BossAtlas = Atlases::MonsterIcons("BossAtlas");
    crusade.ElementAtlas = Atlases::Elements("ElementAtlas");
    b.image("BossBackground", &ReportCrusade::BossBackground);
    b.image("Boss", &ReportCrusade::Boss);
    b.label("BossName", &ReportCrusade::BossName);
    b.label("BossLevel", &ReportCrusade::BossLevel);
    b.label("HPValue", &ReportCrusade::HPValue);
    b.image("HPBar", &ReportCrusade::HPBar);
    b.image("Element", &ReportCrusade::ElementPic);
    b.label("Score", &ReportCrusade::Score);
    b.label("DamageRate", &ReportCrusade::DamageRate);
    b.label("Money", &ReportCrusade::GetMoney);
    // Shown by ReportCrusade::Initialize, which other kinds of battle never call.
    root.setActive(false);
}

}  // namespace

void BuildBattleReport(SceneObject& root) {
    WindowBuilder<BattleReport> b(root);
    BattleReport& report = b.window();
    report.BattleWinSound = std::make_shared<AudioClip>("BattleWin", 4.0f);
    report.BattleLoseSound = std::make_shared<AudioClip>("BattleLose", 4.0f);
    report.LevelUpSound = std::make_shared<AudioClip>("PlayerLevelUp", 1.0f);
    report.AddExpSound = std::make_shared<AudioClip>("PlayerAddExp", 0.5f);
    // The panel fades in from transparent as it slides in (or, after a loss, where it stands).
    b.add<CanvasGroup>("Panel");
    auto& fade = b.add<Velmo::UI::TweenAlpha>("Panel", &BattleReport::RerpotTweenAlpha);
    fade.from = 0.0f;
    fade.to = 1.0f;
    fade.setEnabled(false);
    // The battle places the report beside the screen; the slide brings its panel onto it.
    auto& slide = b.add<Velmo::UI::TweenPosition>("Panel", &BattleReport::RerpotTweenPosition);
    slide.from = Vector3::zero();
    // The negative of the report's own offset, so the two cancel out: with the report placed at x
    // = 1280, the panel slides to -1280 inside it and ends at 0 on the screen.
    slide.to = Vector3(-BattleWnd::ReportPosition.x, 0.0f, 0.0f);
    slide.setEnabled(false);
    b.image("Panel/HeroBody", &BattleReport::HeroBody);
    b.image("Panel/HeroBody/Face", &BattleReport::HeroFace);
    b.object("Panel/Win", &BattleReport::WinPart);
    b.image("Panel/Lose", nullptr, "Report_Lose");
    b.part("Panel/Lose", &BattleReport::LosePart).setActive(false);
    b.label("Panel/StageName", &BattleReport::StageName);
    b.object("Panel/Win/Heros", &BattleReport::HeroParent);
    b.image("Panel/Win/ExpBar", &BattleReport::ExpBar);
    b.label("Panel/Win/GetExp", &BattleReport::GetExp);
    // Builds a button, wires up its click and gives it its picture. The reference is returned so
    // that the caller can bind it to a field.
    const auto endButton = [&b](const char* path, void (BattleReport::*click)(), const char* sprite) -> Button& {
        Button& button = b.button(path, click);
        button.targetGraphic->sprite = b.spriteNamed(sprite);
        return button;
    };
    b.bind(&BattleReport::ReBattleBtn,
           endButton("Panel/ReBattleBtn", &BattleReport::ClickReBattle, "Report_ReBattleBtn"));
    // Button and object are bound separately: the object is switched to show or hide the button,
    // the component to make it clickable.
    b.part("Panel/ReBattleBtn", &BattleReport::ReBattleBtnObj);
    b.bind(&BattleReport::NextBtn, endButton("Panel/NextBtn", &BattleReport::ClickNext, "Report_NextBtn"));
    b.part("Panel/NextBtn", &BattleReport::NextBtnObj);
    b.bind(&BattleReport::GoToHeroWndBtn, endButton("Panel/HeroBtn", &BattleReport::ClicGoToHeroWnd, "Report_HeroBtn"));
    b.bind(&BattleReport::BackBtn, endButton("Panel/BackBtn", &BattleReport::ClickBack, "Report_BackBtn"));
    // Only its object is kept, so home is never disabled along with the other buttons. Started and
    // ClickLock are what hold it back, and it works while the popups run.
    endButton("Panel/HomeBtn", &BattleReport::ClickHomeBtn, "Report_HomeBtn");
    b.part("Panel/HomeBtn", &BattleReport::HomeBtn);
    SceneObject& award = b.object("Panel/Award");
    BuildReportAward(award);
    // The award panel has to be built first, because the component fetched here is put there by
    // BuildReportAward. The crusade panel below follows the same order.
    b.bind(&BattleReport::ReportAwardControl, *award.getComponent<ReportAward>());
    SceneObject& crusade = b.object("Panel/Crusade");
    BuildReportCrusade(crusade);
    b.bind(&BattleReport::ReportCrusadeControl, *crusade.getComponent<ReportCrusade>());
    b.bind(&BattleReport::MaterialInfoControl, BuildMaterialInfo(b.object("Panel/Material"), false));
    b.bindTemplate("Templates/ReportHero", BuildReportHero, &BattleReport::ReportHeroTemplate);
    b.bindTemplate("Templates/ShowFirstPassItem", BuildShowFirstPassItem, &BattleReport::ShowFirstPassItemTemplate);
    b.bindTemplate("Templates/InviteFriendAskWnd", BuildInviteFriendAskWnd, &BattleReport::InviteFriendAskWndTemplate);
    // Hides all three patterns at once; the report duplicates them under other parents.
    b.part("Templates").setActive(false);
}

// Registered during static initialisation, which ties the report's path to its builder before the
// program asks for the window.
static const AssetRegistration kBattleReportAsset(BattleReport::Path, BuildBattleReport);
