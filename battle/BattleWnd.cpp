/*
 * Runs the battle window from loading to leaving. Create loads the asset and hands over the battle
 * data; start then launches one routine that builds the model, waits for the preload, duplicates
 * the templates, replays saved orders, fills the slots and fades in before the battle events are
 * subscribed. Controls and views hold raw pointers to Model and LoadInfo, so both must exist
 * before they are initialised and stay alive as long as they do. ExitBattle ends it: it drops the
 * saved orders, releases the assets, destroys the window and moves on to the next screen.
 */
#include "battle/BattleWnd.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/GData.h"
#include "app/Platform/PlatformServices.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Screens/MainScreen.h"
#include "app/Sound/SoundManager.h"
#include "battle/BattleExtensions.h"
#include "battle/BattleLoadScreen.h"
#include "battle/BattleMenu.h"
#include "battle/BattleRecord.h"
#include "battle/ChangeHeroWnd.h"
#include "battle/DamageValue.h"
#include "core/Utilities/Probability.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Console.h"
#include "engine/Scene/Scene.h"
#include "equipment/BadgeWnd.h"
#include "gamecore/StageSystem/StageBase/CharacterStageManagerBase.h"
#include "heroes/HeroWnd.h"
#include "stages/MapOverlay.h"
#include "stages/StageManager.h"
#include "ui/Effects/ParticleOrderSet.h"
#include "ui/Extensions/ChildrenStarterWaitingExtension.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using GameCore::BattleSystem::Model::BattleMonster;
using GameCore::BattleSystem::Protocols::Structure::BattleKind;
using RulingResult = GameCore::BattleSystem::Model::BattleModel::RulingResult;

const std::string BattleWnd::Path = WindowPath::InBundles("GUI/Battle/BattleWnd");

namespace {

// A 16:9 screen keeps its view exactly; narrower ones widen theirs to show at least its width.
constexpr float kWideAspect = 16.0f / 9.0f;
// 16/9 rounded up, so the widening starts from a factor of about 1 just below the wide aspect and
// no jump is seen there.
constexpr float kWideFactor = 1.7778f;
constexpr float kFloorWidth = BattleWnd::BACKGROUND_WIDTH * 1.2f;
constexpr int kOpeningParticleOrder = 15;
constexpr uint8_t kGuildCrusadePage = 1;  // the guild screen's raid page

void SetAlpha(Image* image, float alpha) {
    if (image) image->color.a = alpha;
}

// A null pointer stays null through dynamic_cast, so a missing store and a store of another type
// both end in the empty list.
std::vector<GameCore::BattleSystem::Model::StageDataPtr> StageRecords() {
    using Stages = GameCore::StageSystem::StageBase::CharacterStageManagerBase;
    auto* store = dynamic_cast<Stages*>(GData::Find(StoreSlotOf<Stages>::value));
    std::vector<GameCore::BattleSystem::Model::StageDataPtr> out;
    if (!store) return out;
    for (const auto& stage : store->Datas()) out.push_back(stage);
    return out;
}

}  // namespace

// ---- Creation and the start sequence -----------------------------------------------------------

Routine BattleWnd::Create(SceneObject& parent, CreateBattleDataPtr battleData) {
    // A load that opens no window (the asset or its bundle missing, or the routine stopped on the
    // way) leaves no battle open, so that the next create or restore reply is heard again.
    struct OpenedOrCleared {
        bool Opened = false;
        ~OpenedOrCleared() {
            if (Opened) return;
            IsBattleOpen = false;
            Console::warning("Battle window not opened: its asset did not load");
        }
    } opening;
    // The first callback moves battleData out, so it serves a single window. The second refers to
    // opening, which lives in this routine's frame and therefore lasts through the co_await below.
    Routine load = WindowLoader::Load<BattleWnd>(
        Path, &parent,
        [battleData = std::move(battleData)](BattleWnd& w) mutable { w.BattleData = std::move(battleData); },
        [&opening](BattleWnd&) { opening.Opened = true; });
    co_await std::move(load);
}

void BattleWnd::start() {
    Routine sequence = StartSequence();
    m_StartRoutine = startRoutine(std::move(sequence));
}

// The order is fixed by what each step reads. Background and controls need Model and LoadInfo,
// ObjInitialize needs what CreateObj made, and the saved orders are replayed before DataInitialize
// so that the slots show the units as they stand after the replay.
Routine BattleWnd::StartSequence() {
    // The field of view grows as the screen narrows. At 4:3 the aspect is 1.3333, the factor
    // 1.7778 / 1.3333 is about 1.333, and a field of 60 becomes 80.
    if (MainCamera && MainCamera->aspect < kWideAspect)
        MainCamera->fieldOfView = MainCamera->fieldOfView * kWideFactor / MainCamera->aspect;
    if (!BattleData) {
        // The parameter is 0 because the way to the main window does not read it.
        ExitBattle(ReportEndActionType::GoToMainWnd, 0);
        co_return;
    }
    // The model's constructor takes a pointer to mutable data, hence the cast; it points to the
    // same object as BattleData, not to a copy.
    Model = std::make_shared<BattleModel>(
        GData::Settings(),
        std::const_pointer_cast<GameCore::BattleSystem::Protocols::Structure::CreateBattleData>(BattleData),
        StageRecords());
    // A model without its settings cannot be played, so the player is sent back to the stage named
    // by Parameter before anything is built.
    if (Model->SettingIsNull()) {
        ExitBattle(ReportEndActionType::RetreateBattle, static_cast<int32_t>(BattleData->Parameter));
        co_return;
    }

    SetAlpha(WhiteMask.get(), 0.0f);
    // Made before the loading screen, which receives it as a raw pointer.
    LoadInfo = GetPreLoadInfo();
    BattleLoadScreen* screen = LoadingParent ? BattleLoadScreen::Create(*LoadingParent, LoadInfo.get()) : nullptr;
    LoadScreen = screen;
    // LoadScreen is read again on each frame rather than the local pointer, so the wait also ends
    // if the reference becomes empty.
    if (screen) {
        while (LoadScreen && !LoadScreen->Finished) co_await NextFrame{};
    } else {
        // Without the loading screen nothing preloads; the battle still runs, without its pictures.
        Console::warning("Battle loading screen missing: the battle starts without preloaded assets");
    }

    SetBackground();
    CreateObj();
    ObjInitialize();
    // False means the saved orders had already decided the fight. The run-in, guide and round
    // display are then skipped and the sequence goes straight to RulingShow.
    const bool isContinue = RecoverBattleOrderAndCheckRulingResut();
    DataInitialize();
    // Holds the fade until the child components report that they have started. Without a waiter
    // there is nothing to wait for.
    if (auto waiter = ChildrenStarterWaitingExtension::GetChildrenComponentsWaiter(sceneObject(), this))
        while (!waiter->condition()) co_await NextFrame{};

    Routine endLoad = EndLoad(isContinue);
    co_await std::move(endLoad);

    InitailIsFinished = true;
    // Subscribed only after the replay and the entrance, when the views that the handlers work on
    // are in place.
    SubscribeBattleEvents();
    if (isContinue) {
        CheckGuide();
        if (RoundShow) RoundShow->Play(Model->Round);
        // Raised before StartPlay, because this flag keeps the menu, the unit popup and the skill
        // description shut while the action runs.
        BattleStarted = true;
        if (ActionFrameControl) ActionFrameControl->StartPlay();
    } else {
        RulingShow(Model->Result);
    }
}

// Tolerates a null Model, in which case the list is built from the settings alone.
std::shared_ptr<BattleLoadInfo> BattleWnd::GetPreLoadInfo() const {
    auto info = std::make_shared<BattleLoadInfo>(GData::Settings());
    if (Model) info->AddBattle(*Model);
    return info;
}

void BattleWnd::SetBackground() {
    const auto sprite = [this](const char* key) { return LoadInfo ? LoadInfo->GetBackground(key) : nullptr; };
    // Taken before the sprites are swapped. Back02, Mid and Floor are given this height too, so
    // the layers line up; the two front pieces keep their own size.
    const float height = Back01 ? Back01->size.y : 0.0f;
    const std::pair<SpriteRenderer*, const char*> wide[] = {
        {Back01.get(), Back01Path}, {Back02.get(), Back02Path}, {Mid.get(), MidPath}};
    for (const auto& [layer, key] : wide) {
        if (!layer) continue;
        layer->sprite = sprite(key);
        layer->size = Vector2(BACKGROUND_WIDTH, height);
    }
    if (Floor) {
        Floor->sprite = sprite(FloorPath);
        Floor->size = Vector2(kFloorWidth, height);
    }
    if (FrontRight) FrontRight->sprite = sprite(FrontRightPath);
    if (FrontLeft) FrontLeft->sprite = sprite(FrontLeftPath);
    if (Model->IsCycleBackground() && CycleBackgroundControl) CycleBackgroundControl->SetSwitch(true);
    // The front pieces are placed by the model, with their depth set to 0.
    if (FrontRight) FrontRight->transform().setLocalPosition(Vector3(Model->FrontRightX(), Model->FrontRightY(), 0.0f));
    if (FrontLeft) FrontLeft->transform().setLocalPosition(Vector3(Model->FrontLeftX(), Model->FrontLeftY(), 0.0f));
}

// Each piece needs both its template and its parent. If one is missing, the reference stays empty
// and the code that uses the piece skips it.
void BattleWnd::CreateObj() {
    if (SkillDescriptionTemplate && Order6) {
        SkillDescription& box =
            ComponentExtension::Duplicate(*SkillDescriptionTemplate, Order6.get(), Vector3(0.0f, 110.0f, 0.0f), false);
        // Kept hidden until LookSkillInfo opens it.
        box.sceneObject().setActive(false);
        SkillDescriptionWnd = &box;
    }
    if (UnitInfoTemplate && Order6) {
        SceneObject& popup = SceneObjectExtension::Duplicate(*UnitInfoTemplate, Order6.get(), Vector3(), false);
        UnitInfoOverlay = popup.getComponent<UnitInfo>();
    }
    if (BattleMenuTemplate && Order6) {
        MenuWnd = &SceneObjectExtension::Duplicate(*BattleMenuTemplate, Order6.get(), Vector3(), false);
        if (auto* menu = MenuWnd->getComponent<BattleMenu>()) {
            menu->ShowElementLineAction = [this] { ShowElementLine(); };
            menu->ShowHPAction = [this] { ShowHeroHP(); };
        }
    }
    if (ChangeHeroWndTemplate && InterfaceParent)
        ChangeHeroOverlay =
            &SceneObjectExtension::Duplicate(*ChangeHeroWndTemplate, InterfaceParent.get(), Vector3(), false);
    if (NextAnimator && InterfaceParent)
        Next = SceneObjectExtension::Duplicate(*NextAnimator, InterfaceParent.get(), Vector3(1107.0f, 0.0f, 0.0f), false)
                   .getComponent<Animator>();
    if (MissonCompleteAnimator && InterfaceParent)
        MissonComplete =
            SceneObjectExtension::Duplicate(*MissonCompleteAnimator, InterfaceParent.get(), false).getComponent<Animator>();
}

// Gives the controls their raw pointers and their callbacks into the window. It runs after
// CreateObj, since Next and MissonComplete do not exist before, and before DataInitialize fills
// the slots.
void BattleWnd::ObjInitialize() {
    if (Next) Next->sceneObject().setActive(false);
    if (MissonComplete) MissonComplete->sceneObject().setActive(false);
    if (UpanishadsControl) {
        UpanishadsControl->Close();
        UpanishadsControl->OpenAuotBtnAction = [this] {
            if (AutoBattleControl) AutoBattleControl->OpenAutoBtn();
        };
    }
    if (SkillSetInObj) SkillSetInObj->Initialize();
    if (LinkSkillSetInObj) LinkSkillSetInObj->Initialize(LoadInfo.get());
    // Both tweens are set back to their start and wait there; EndLoad plays them, and only when
    // the battle goes on.
    if (UpTweenP) UpTweenP->ResetToBeginning(true);
    if (UpTweenA) UpTweenA->ResetToBeginning(true);
    if (WaveObj) WaveObj->Initialize(Model.get());
    if (SpeedControl) SpeedControl->Initialize();
    if (AutoBattleControl) {
        // Empty slots are left out, so a place in this list is not a slot number: with slots 0 and
        // 2 filled, the second entry is the hero of slot 2.
        std::vector<BattleHero*> heros;
        for (int i = 0; i < 3; ++i)
            if (BattleHero* hero = Model->GetActivityHero(i)) heros.push_back(hero);
        AutoBattleControl->Initialize(heros);
        AutoBattleControl->ClickAutoAction = [this](bool isAuto) { ClickAuto(isAuto); };
    }
    if (ShowDamageControl) ShowDamageControl->Initialize(Model.get());
    if (ActionFrameControl) {
        ActionFrameControl->Initialize();
        ActionFrameControl->Model = Model.get();
        ActionFrameControl->UseSkillAction = [this](UseSkillParameter p) {
            SkillAnimation(p.Attacker, std::move(p.Skill), p.Target);
        };
        ActionFrameControl->HeroActiveAction = [this](BattleHero* hero) { HeroActive(hero); };
        ActionFrameControl->RoundEndAction = [this] { RoundEnd(); };
    }
    if (HeroInfoObj) {
        HeroInfoObj->Initialize();
        HeroInfoObj->LoadInfo = LoadInfo.get();
        HeroInfoObj->Model = Model.get();
        HeroInfoObj->ChangeStyleAction = [this](BattleHero* hero,
                                                const GameCore::BattleSystem::BattleStyleSetting* style) {
            ChangeStyle(hero, style);
        };
        HeroInfoObj->UseSkillAction = [this](BattleHero* hero, SkillInfoPtr skill) { UseSkill(hero, std::move(skill)); };
        HeroInfoObj->LookSkillInfoAction = [this](bool isOpen, BattleHero* hero, SkillInfoPtr skill) {
            LookSkillInfo(isOpen, hero, std::move(skill));
        };
        HeroInfoObj->ShowBuffAction = [this](BattleUnit* unit) { ShowInfo(unit); };
        HeroInfoObj->SelectSkillAction = [this] { HeroSelectSkill(); };
        // Reads the flag at the moment of asking, so the panel sees later changes of the select
        // mode.
        HeroInfoObj->CheckSelectModeFunc = [this] { return IsSelectMode; };
    }
    ChangeHeroInitialize();
}

// Recovery and ExitBattle both take the key from here, so what one reads is what the other
// deletes.
std::string BattleWnd::BattleRecordKey() { return PlayerPrefsManager::AccountKey(BATTLE_RECORD); }

// Answers whether there is still a battle to fight. No preferences, no text, an unreadable record
// and an empty list of orders all give true; after a replay it gives false only when one side has
// won.
bool BattleWnd::RecoverBattleOrderAndCheckRulingResut() {
    auto* prefs = PlatformServices::Current().Preferences.get();
    const std::string text = prefs ? prefs->GetString(BattleRecordKey(), "") : std::string();
    if (text.empty()) return true;
    auto orders = BattleRecord::Parse(text);
    // An unreadable record is no battle to resume: it goes, and the battle starts afresh.
    if (!orders) {
        // prefs cannot be null here: without it text would be empty and the method would already
        // have returned.
        prefs->DeleteKey(BattleRecordKey());
        PlayerPrefsManager::Commit();
        return true;
    }
    if (orders->empty()) return true;
    Model->BattleOrders = *orders;
    // Result is read after this call, so it reflects the saved orders.
    Model->VerifyOrder(*orders);
    return Model->Result != RulingResult::HERO_WIN && Model->Result != RulingResult::MONSTER_WIN;
}

// Reads the camera, the heroes and the monsters from the model, so it has to follow the replay;
// run earlier, it would show the opening line-up.
void BattleWnd::DataInitialize() {
    Distance = Model->CameraDistance();
    LookAt = BattleExtensions::LookAt(*Model);
    SetCamera(Distance, LookAt);
    if (WaveObj) WaveObj->UpdateData();

    // Each view is named by its side and slot, so a player's hand (and a play script) can name it.
    const auto makeView = [this](bool flip, Vector3 position, int slot) -> HeroControl* {
        // Without a view the record still holds its unit, and its forwards do nothing.
        if (!HeroControlTemplate || !HeroControlParent) return nullptr;
        HeroControl& view = ComponentExtension::Duplicate(*HeroControlTemplate, HeroControlParent.get(), false);
        view.sceneObject().setName((flip ? "Monster" : "Hero") + std::to_string(slot));
        // A template set on the view itself wins; the window's own is the fallback.
        if (!view.DamageValueTemplate) view.DamageValueTemplate = DamageValueTemplate;
        view.sceneObject().setActive(true);
        view.Initialize(flip, position, LoadInfo.get());
        return &view;
    };
    for (int i = 0; i < 3; ++i) {
        BattleHeroInfo& record = BattleHeroInfos[static_cast<std::size_t>(i)];
        HeroControl* view = makeView(false, RightPosition[static_cast<std::size_t>(i)], i);
        record.ClickControlAction = [this](BattleHero* hero) { ClickUnit(hero); };
        record.LongPressControlAction = [this](BattleHero* hero) { ShowInfo(hero); };
        // Initialize clears the view with a null unit, so SetUnit comes after it. Monsters get
        // their units in WaveInitialize at the end of this method.
        record.Initialize(view);
        if (BattleHero* hero = Model->GetActivityHero(i)) record.SetUnit(hero);
    }
    const bool crusade = Kind() == BattleKind::GUILD_CRUSADE;
    for (int i = 0; i < 3; ++i) {
        HeroControl* view = makeView(true, LeftPosition[static_cast<std::size_t>(i)], i);
        MonsterInfoObj* panel = nullptr;
        SceneObject* upper = UpTweenP ? &UpTweenP->sceneObject() : nullptr;
        if (crusade) {
            // A crusade has one panel, on the middle slot; slots 0 and 2 get null, which the
            // record accepts. This panel is given no SelectUnitAction, so the boss is picked
            // through its view.
            if (i == 1 && BossInfoObjTemplate && upper) {
                panel =
                    &ComponentExtension::Duplicate(*BossInfoObjTemplate, upper, Vector3(-380.0f, 295.0f, 0.0f), false);
                panel->ShowBuffAction = [this](BattleUnit* unit) { ShowInfo(unit); };
            }
        } else if (MonsterInfoObjTemplate && upper) {
            // Panels run leftwards by 188 a slot: x is -64 for slot 0, -252 for slot 1 and -440
            // for slot 2.
            panel = &ComponentExtension::Duplicate(
                *MonsterInfoObjTemplate, upper, Vector3(-64.0f - 188.0f * static_cast<float>(i), 295.0f, 0.0f), false);
            panel->ShowBuffAction = [this](BattleUnit* unit) { ShowInfo(unit); };
            panel->SelectUnitAction = [this](BattleUnit* unit) { ClickUnit(unit); };
        }
        if (panel) {
            // Named by its slot, as the views are, so that each plate can be told apart.
            panel->sceneObject().setName("MonsterInfo" + std::to_string(i));
            // Set before the panel is switched on, so it already knows the kind of battle when it
            // becomes active.
            panel->Kind = Kind();
            panel->sceneObject().setActive(true);
        }
        BattleMonsterInfo& record = BattleMonsterInfos[static_cast<std::size_t>(i)];
        record.ClickControlAction = [this](BattleMonster* monster) { ClickUnit(monster); };
        record.LongPressControlAction = [this](BattleMonster* monster) { ShowInfo(monster); };
        record.Initialize(view, panel);
    }
    WaveInitialize();
}

// Fades to white, swaps the loading screen for the battlefield behind the mask, then reveals it.
// Only a battle that goes on continues with the bars, the run-in and the opening voice.
Routine BattleWnd::EndLoad(bool isContinue) {
    PlayBGM();
    const float begin = scene()->time().time;
    // The elapsed time serves as the alpha, as the fade lasts one second: after 0.25 s the mask is
    // a quarter opaque.
    for (float elapsed = 0.0f; elapsed < 1.0f; elapsed = scene()->time().time - begin) {
        SetAlpha(WhiteMask.get(), elapsed);
        co_await NextFrame{};
    }
    // The loop stops at one second without drawing that value, so full white is set here. The mask
    // must be opaque before the loading screen closes behind it.
    SetAlpha(WhiteMask.get(), 1.0f);
    co_await WaitForSeconds{1.0f};

    // The heroes are moved to their starting points while the mask still covers them, so the jump
    // is not seen. SetRun passes over empty slots and dead heroes.
    if (isContinue)
        for (auto& record : BattleHeroInfos) {
            if (record.Control) record.SetPosition(record.Control->InitialPosition + RunStartPosition);
            record.SetRun();
        }
    if (LoadScreen) LoadScreen->Close();
    LoadScreen = nullptr;
    if (OpenBattleParticle && InterfaceParent) {
        SceneObject& particle =
            SceneObjectExtension::Duplicate(*OpenBattleParticle, InterfaceParent.get(), Vector3(), false);
        // Layer and order are set while the copy is still inactive, so it is not drawn with the
        // template's values first.
        particle.setLayer(sceneObject().layer());
        if (auto* order = particle.getComponent<ParticleOrderSet>()) order->BaseOrder = kOpeningParticleOrder;
        particle.setActive(true);
        m_OpenParticle = &particle;
    }
    // The particle stays for 0.7 s in all: 0.2 s with the mask up and 0.5 s after it is gone.
    co_await WaitForSeconds{0.2f};
    SetAlpha(WhiteMask.get(), 0.0f);
    co_await WaitForSeconds{0.5f};
    // Tested again after the waits, since the particle may never have been made or may have gone
    // in the meantime.
    if (m_OpenParticle) destroy(m_OpenParticle.get());
    m_OpenParticle = nullptr;
    // A decided battle stops here with the bars still at their start; the caller then shows the
    // result.
    if (!isContinue) co_return;

    if (UpTweenP) UpTweenP->ResetToPlay(true);
    if (UpTweenA) UpTweenA->ResetToPlay(true);
    if (ActionFrameControl) {
        ActionFrameControl->SlideIn();
        ActionFrameControl->FadeIn();
    }
    if (AutoBattleControl) AutoBattleControl->BattleStartOpen();

    // Ids are packed without the empty slots, so that the draw below cannot land on one.
    std::vector<Velmo::Guid> present;
    for (const auto& record : BattleHeroInfos)
        if (record.UniqueId() != Velmo::Guid()) present.push_back(record.UniqueId());
    VoiceLoadInfoPtr voice;
    if (!present.empty() && LoadInfo) {
        // A single hero needs no draw. Otherwise the result is used directly as an index, which
        // relies on GetRandomInt staying below the count it is given.
        const std::size_t pick = present.size() == 1
                                     ? 0
                                     : static_cast<std::size_t>(Velmo::Utilities::Probability::GetRandomInt(
                                           static_cast<int32_t>(present.size())));
        voice = LoadInfo->GetVoice(present[pick], GameCore::HeroSystem::VoiceUse::Wave_Battle_Start);
    }
    // The bars started above move during the run-in. The voice, fetched beforehand, plays when the
    // heroes have arrived, and the last loop holds the sequence until the bars have settled too.
    Routine runIn = HeroRunIn();
    co_await std::move(runIn);
    if (voice && voice->Voice && GData::Sound)
        BattleStartSound = GData::Sound->PlayVoice(voice->Voice, false, false, 1.0f);
    while (UIPlaying()) co_await NextFrame{};
}

// ---- Scene helpers ------------------------------------------------------------------------------

BattleKind BattleWnd::Kind() const { return Model ? Model->Kind() : BattleKind::NORMAL; }

// A tween counts as playing while its component is enabled, and a missing control counts as
// finished, so a wait on this cannot hang on a piece that was not made.
bool BattleWnd::UIPlaying() const {
    return (UpTweenA && UpTweenA->enabled()) || (UpTweenP && UpTweenP->enabled()) ||
           (HeroInfoObj && HeroInfoObj->Playing()) || (AutoBattleControl && AutoBattleControl->Playing()) ||
           (ActionFrameControl && ActionFrameControl->Playing());
}

// Moves the camera back from lookAt along its own line of sight and leaves its rotation alone.
// Unrotated, with lookAt (0, 1, 0) and distance 10, it ends at (0, 1, -10). The current values are
// stored even without a camera.
void BattleWnd::SetCamera(float distance, Vector3 lookAt) {
    if (MainCamera) {
        Transform& t = MainCamera->transform();
        t.setPosition(lookAt + (t.rotation() * Vector3(0.0f, 0.0f, -1.0f)) * distance);
    }
    NowDistance = distance;
    NowLookAt = lookAt;
}

void BattleWnd::PlayBGM() {
    if (!Model || !LoadInfo || !GData::Sound) return;
    const auto name = Model->BGM();
    // Without a track name the music is left as it is.
    if (!name) return;
    GData::Sound->PlayBgm(LoadInfo->GetBGM(*name), false);
}

// Refills all three monster slots. A slot with no monster in this wave receives null, which
// empties both its view and its panel.
void BattleWnd::WaveInitialize() {
    if (ActionFrameControl) ActionFrameControl->WaveInitialize();
    for (int i = 0; i < 3; ++i) BattleMonsterInfos[static_cast<std::size_t>(i)].SetUnit(Model->GetActivityMonster(i));
}

// ---- The way out --------------------------------------------------------------------------------

void BattleWnd::ExitBattle(ReportEndActionType endActionType, int32_t parameter) {
    // The saved orders go first, so the next battle does not replay those of this one.
    if (auto* prefs = PlatformServices::Current().Preferences.get()) {
        prefs->DeleteKey(BattleRecordKey());
        PlayerPrefsManager::Commit();
    }
    // The time scale belongs to the scene and outlives the window; left alone, a changed speed
    // would carry over into the next screen. Effects and voices are resumed along with it.
    if (Scene* s = scene(); s && s->time().timeScale != 1.0f) {
        s->setTimeScale(1.0f);
        if (GData::Sound) {
            GData::Sound->UnPause(SoundPlayer::SoundType::SOUND);
            GData::Sound->UnPause(SoundPlayer::SoundType::VOICE);
        }
    }
    // The two values are copied into the callback because the mask may run it after ExitBattle has
    // returned.
    auto leave = Kit::Bound(*this, [endActionType, parameter](BattleWnd& wnd) {
        // The records and references are emptied while the window still exists; unused assets are
        // freed only after it has been given up for destruction.
        wnd.ReleaseResource();
        destroy(&wnd.sceneObject());
        UIHost::FreeUnusedAssets();
        // While a guide is open it decides what comes next, and the requested end action is
        // dropped.
        if (GuideWnd* guide = GuideWnd::Instance.get()) {
            guide->NextGuide();
            return;
        }
        OpenScreen(endActionType, parameter);
    });
    // Without the screen router there is no mask to wait for; the battle still has to go.
    if (MainScreen::Instance())
        MainScreen::IntoChangeMask(leave, ChangeMask::MaskType::LOADING, true);
    else
        leave();
}

// Runs after the window has been given up for destruction and so works without it. The parameter
// is a stage id for the retreat, stage, sally and source actions; the others ignore it, and an
// unlisted action opens nothing.
void BattleWnd::OpenScreen(ReportEndActionType endActionType, int32_t parameter) {
    // The stage's area and degree come from its rows.
    const auto stage = [parameter](OpenMapInfo::OpenType type) {
        return OpenMapInfo(type, static_cast<uint32_t>(parameter));
    };
    switch (endActionType) {
    case ReportEndActionType::GoToMainWnd: MainScreen::OpenMainWnd(); break;
    case ReportEndActionType::RetreateBattle:
    case ReportEndActionType::OpenStage: MainScreen::OpenMapWnd(stage(OpenMapInfo::OpenType::OpenStage)); break;
    case ReportEndActionType::OpenSourceWnd:
    case ReportEndActionType::SourceReBattle:
        ReturnToSource(endActionType == ReportEndActionType::SourceReBattle, parameter);
        break;
    case ReportEndActionType::GoToGuildCrusade:
        MainScreen::OpenGuild(static_cast<GuildWndOverlayOpenType>(kGuildCrusadePage));
        break;
    case ReportEndActionType::OpenMap: MainScreen::OpenMapWnd(OpenMapInfo{}); break;
    case ReportEndActionType::OpenSally: MainScreen::OpenMapWnd(stage(OpenMapInfo::OpenType::OpenSally)); break;
    case ReportEndActionType::GoToHeroWnd: MainScreen::OpenHeroWnd(HeroWndInfo{}); break;
    default: break;
    }
}

// Leads back to the window from which the player set out for materials, or to the stage on the map
// if no such window was noted.
void BattleWnd::ReturnToSource(bool reBattle, int32_t parameter) {
    std::optional<SourceMaterialInfo> source;
    if (GData::IsInstalled(StoreSlot::StageManager)) {
        auto& stages = GData::Get<StageManager>();
        source = stages.OpenSourceInfo();
        // Cleared as soon as it is read, so a later battle begun from elsewhere does not return to
        // this source.
        stages.SetSourceInfo(std::nullopt);
    }
    using SourceType = SourceMaterialInfo::SourceType;
    // NONE stands both for a missing note and for one without a type. Past the return below,
    // source is therefore known to hold a value.
    const SourceType type = source ? source->SourceOpenType : SourceType::NONE;
    if (type == SourceType::NONE) {
        MainScreen::OpenMapWnd(OpenMapInfo(OpenMapInfo::OpenType::OpenStage, static_cast<uint32_t>(parameter)));
        return;
    }
    // A re-battle names the stage, so that the source window goes straight to its sortie.
    if (reBattle) source->StageId = static_cast<uint32_t>(parameter);
    if (type == SourceType::STRENGTHEN_BADGE) {
        BadgeWndInfo info;
        info.BadgeWndType = BadgeWndInfo::TabType::Badge;
        info.BadgeType = BadgeSubTab::Strengthen;
        info.SourceInfo = std::move(source);
        MainScreen::OpenBadgeSource(info);
        return;
    }
    HeroWndInfo info;
    // A source that is neither a badge nor a skill opens the rank-up tab.
    info.StartTabType =
        source->SourceOpenType == SourceType::HERO_SKILL ? HeroWndInfo::TabType::SKILL : HeroWndInfo::TabType::RANKUP;
    info.SourceInfo = std::move(source);
    MainScreen::OpenHeroWnd(info);
}

// Runs while the window still exists. It empties the references that code elsewhere tests before
// use, so a call arriving late finds nothing to act on.
void BattleWnd::ReleaseResource() {
    if (LoadInfo) {
        LoadInfo->ReleaseResource();
        // The views keep reading the emptied set until they go with the window.
        m_ReleasedLoadInfo = std::move(LoadInfo);
    }
    LoadInfo = nullptr;
    SkillDescriptionWnd = nullptr;
    UnitInfoOverlay = nullptr;
    MenuWnd = nullptr;
    ChangeHeroOverlay = nullptr;
    LoadScreen = nullptr;
    // Without Control the record's forwards do nothing, while Unit stays set.
    for (auto& record : BattleHeroInfos) record.Control = nullptr;
    for (auto& record : BattleMonsterInfos) {
        record.Control = nullptr;
        record.InfoObj = nullptr;
    }
    ChangeHeroBtn = nullptr;
    Next = nullptr;
    MissonComplete = nullptr;
    UIHost::ReleaseAsset(Path);
}

// Create clears the flag only for a window that never opened; for one that did, it is cleared
// here.
void BattleWnd::onDestroy() { IsBattleOpen = false; }

// ---- The HUD ------------------------------------------------------------------------------------

void BattleWnd::UpdateAllUnit() {
    if (!Model) return;
    for (int i = 0; i < 3; ++i) {
        BattleHero* hero = Model->GetActivityHero(i);
        BattleHeroInfos[static_cast<std::size_t>(i)].UpdateUnit(hero);
        // The hero panel shows one hero, so it is refreshed only when that hero's slot comes
        // round.
        if (hero && HeroInfoObj && HeroInfoObj->UniqueId() == hero->UniqueId()) HeroInfoObj->UpdateData(hero);
    }
    for (int i = 0; i < 3; ++i)
        BattleMonsterInfos[static_cast<std::size_t>(i)].UpdateUnit(Model->GetActivityMonster(i));
    if (ActionFrameControl) ActionFrameControl->UpdateAllUnit();
}

HeroControl* BattleWnd::GetHeroControl(const Velmo::Guid& uniqueId) const {
    // Refused first, because the empty Guid is also what an empty slot reports. Null is returned
    // as well for a unit that is not on the field or has no view.
    if (uniqueId == Velmo::Guid()) return nullptr;
    for (const auto& record : BattleHeroInfos)
        if (record.Unit && record.UniqueId() == uniqueId) return record.GetControl();
    for (const auto& record : BattleMonsterInfos)
        if (record.Unit && record.UniqueId() == uniqueId) return record.GetControl();
    return nullptr;
}

void BattleWnd::ShowHeroHP() {
    const bool show = PlayerPrefsManager::HP();
    const Velmo::Guid shown = HeroInfoObj ? HeroInfoObj->UniqueId() : Velmo::Guid();
    // The hero shown in the panel gets no bar of its own: with the preference on and slot 1 shown,
    // slots 0 and 2 have bars. The test of Unit keeps an empty slot from matching the empty id
    // used when there is no panel.
    for (auto& record : BattleHeroInfos) record.ShowHP(show && !(record.Unit && record.UniqueId() == shown));
}

void BattleWnd::HeroSelectSkill() {
    // Without a panel the target is the empty Guid, which makes SetSelect clear the monsters'
    // marks.
    const Velmo::Guid target = HeroInfoObj ? HeroInfoObj->Target() : Velmo::Guid();
    const auto mainTarget = HeroInfoObj ? HeroInfoObj->MainTarget() : GameCore::BattleSystem::SkillTargetEnum::NONE;
    for (auto& record : BattleMonsterInfos) record.SetSelect(target, mainTarget);
    NeedShowElementLine = true;
    ShowElementLine();
}

void BattleWnd::LookSkillInfo(bool isOpen, BattleHero* hero, SkillInfoPtr skill) {
    if (!SkillDescriptionWnd) return;
    // Closing comes before the checks below, so a box opened earlier can still be shut once the
    // battle or the select mode has begun.
    if (!isOpen) {
        SkillDescriptionWnd->sceneObject().setActive(false);
        return;
    }
    if (BattleStarted || IsSelectMode) return;
    SkillDescriptionWnd->sceneObject().setActive(true);
    SkillDescriptionWnd->SetData(hero, skill);
}

void BattleWnd::Menu() {
    if (BattleStarted || ClickLock || IsSelectMode) return;
    BattleMenu* menu = MenuWnd ? MenuWnd->getComponent<BattleMenu>() : nullptr;
    // An open menu is left alone; going on would let CloseOtherOverlay hide it and then open it
    // again.
    if (!menu || menu->IsOpen()) return;
    CloseOtherOverlay();
    menu->Open(Model.get());
}

void BattleWnd::CloseOtherOverlay() {
    BattleMenu* menu = MenuWnd ? MenuWnd->getComponent<BattleMenu>() : nullptr;
    // Speed is touched only if the menu was open: SpeedControl restores its own setting, and
    // without it the scale returns to 1.
    if (menu && menu->IsOpen()) {
        menu->Hide();
        if (SpeedControl) {
            SpeedControl->SetSpeed();
        } else if (Scene* s = scene()) {
            s->setTimeScale(1.0f);
        }
    }
    if (UnitInfoOverlay) UnitInfoOverlay->sceneObject().setActive(false);
    if (SkillDescriptionWnd) SkillDescriptionWnd->sceneObject().setActive(false);
}

// ---- Seams of the scenes -------------------------------------------------------------------------

void BattleWnd::ShowInfo(BattleUnit* unit) {
    // Both sides' long presses and the buff buttons arrive here, and are ignored while the action
    // runs.
    if (!unit || BattleStarted || !UnitInfoOverlay) return;
    UnitInfoOverlay->Open(unit);
}

void BattleWnd::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(SkillDescriptionWnd);
    v(UnitInfoOverlay);
    v(MenuWnd);
    v(ChangeHeroOverlay);
    v(LoadScreen);
    v(Next);
    v(MissonComplete);
    v(m_OpenParticle);
    // The slot records are plain objects rather than components, so the window has to hand over
    // the references they hold.
    for (auto& record : BattleHeroInfos) v(record.Control);
    for (auto& record : BattleMonsterInfos) {
        v(record.Control);
        v(record.InfoObj);
    }
}

// ---- The interface asset -----------------------------------------------------------------------

namespace {

// Path is defined further up in this file, and such objects are initialised in the order they are
// written, so it is ready when this line reads it.
const AssetRegistration g_Registration(BattleWnd::Path, BuildBattleWnd);

}  // namespace
