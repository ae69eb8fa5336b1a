/*
 * Runs a tutorial as a loop over guide-table rows: SetData lays one row out on screen, ClickEvent
 * starts its action, and NextGuide finds the following row and passes it to SetData. GuideXml is
 * the row being shown, SetEvent keeps a step's action from starting twice, and Lock keeps SaveStep
 * from sending while a save is pending. Replies arrive through the subscriptions made in start;
 * they go on, close the overlay or re-arm the step through RetryStep. Create must store the group
 * number before it activates the object, because start reads it. BuildGuideWnd makes the object
 * tree that Create copies.
 */
#include "story/GuideWndOverlay.h"

#include "app/GData.h"
#include "app/GameMainObject.h"
#include "app/Managers/Character.h"
#include "app/Network/Replies.h"
#include "app/Screens/DialogWndCreateArgs.h"
#include "app/Screens/MainScreen.h"
#include "core/Loggers/Logger.h"
#include "engine/Math/Quaternion.h"
#include "engine/UI/WindowBuilder.h"
#include "gacha/DrawCardManager.h"
#include "gamecore/GameSettingContext.h"
#include "home/MainWnd.h"
#include "story/GuideManager.h"
#include "story/GuideProtocolHandle.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using namespace GameCore::GuideSystem;
using namespace GameCore::GuideSystem::Protocols;
using Velmo::Loggers::Logger;

const std::string GuideWndOverlay::Path = WindowPath::InBundles("GUI/Guide/GuideWnd");

namespace {

GuideManager* Manager() { return dynamic_cast<GuideManager*>(GData::Find(StoreSlot::GuideManager)); }

// The step's row of the guide table as now loaded, held by the table's own pointer; none without it.
std::shared_ptr<const GuideSetting> StepRow(uint32_t guideId) {
    const auto& table = GData::Settings().Guide;
    const GuideSetting* row = table ? table->Find(guideId) : nullptr;
    if (!row) return nullptr;
    // Find gives a bare pointer, so the table is walked for the shared pointer to the same row.
    // Returning that one shares ownership, and the row outlives a reload that empties the table.
    for (const auto& held : *table)
        if (held.get() == row) return held;
    return nullptr;
}

}  // namespace

Routine GuideWndOverlay::Create(uint32_t group) {
    if (Instance) co_return;
    auto request = UIHost::LoadAsync(Path);
    WindowLoader::Waiting waiting(Path);
    co_await request;
    waiting.Arrived();
    // Other code ran during the co_await, so the test at the top no longer proves that the slot is
    // free.
    if (Instance) {
        // Another create opened it meanwhile; that overlay gives back its own load's reference.
        UIHost::ReleaseAsset(Path);
        co_return;
    }
    std::shared_ptr<const GuideWndOverlay> source = WindowLoader::Source<GuideWndOverlay>(*request, Path);
    if (!source) {
        Logger::Instance().Warning("The tutorial overlay's asset {0} is missing; no tutorial opens.", Path);
        co_return;
    }
    GuideWndOverlay& wnd = ComponentExtension::Duplicate(*source, GData::AlertCanvas.get(), false);
    Instance = &wnd;
    // The group goes in while the copy is still inactive. With the default of 0, start would close
    // the overlay at once.
    wnd.m_NowGroupId = group;
    wnd.sceneObject().setActive(true);
}

void GuideWndOverlay::start() {
    if (m_NowGroupId == 0) {
        DestroyWnd();
        return;
    }
    m_Events.Listen(GuideProtocolHandle::GuidDrawCardAction, *this, &GuideWndOverlay::GuidDrawCardCallBack);
    m_Events.Listen(GuideProtocolHandle::SetMainGuideAction, *this, &GuideWndOverlay::SetMainGuideCallBack);
    // The reply to a feature tutorial's save ends the overlay at once, whereas the main save's
    // reply may lead on to another group.
    m_Events.Listen(GuideProtocolHandle::SetDispersionGuideAction, *this, &GuideWndOverlay::DestroyWnd);
    m_Events.Listen(GuideManager::GroupsRebuilt, *this, &GuideWndOverlay::ReadStepAgain);
    // A refused draw reply has shown its text: the step may be tried again.
    m_Events.Listen(Replies<M2C_GuideDrawCard>::Refused, [this] {
        Lock = false;
        RetryStep();
    });
    // The draw button has its own lock in DrawCardManager; it must be opened as well, or the
    // re-armed step would meet a button still locked.
    m_Events.Listen(Replies<M2C_GuideDrawConfirm>::Refused, [this] {
        if (GData::IsInstalled(StoreSlot::DrawCardManager)) GData::Get<DrawCardManager>().DrawBtnLock = false;
        RetryStep();
    });
    auto begin = Kit::Bound(*this, [](GuideWndOverlay& w) {
        const GuideManager* manager = Manager();
        w.SetData(manager ? manager->GetGroupStartID(w.m_NowGroupId) : 0);
    });
    // With a root object the first step waits for OutSoliderMask to call begin; without one
    // nothing would call it, so it runs here.
    if (GameMainObject* root = GData::gameMainObject.get())
        root->OutSoliderMask(begin);
    else
        begin();
}

void GuideWndOverlay::onEnable() { m_EscapeLock.Hold(); }
void GuideWndOverlay::onDisable() { m_EscapeLock.Release(); }

void GuideWndOverlay::onDestroy() {
    m_Events.Clear();
    // DestroyWnd has already emptied the slot on the usual road, and a newer overlay may hold it
    // by now; the comparison keeps this one from clearing the other's entry.
    if (Instance.get() == this) Instance = nullptr;
}

void GuideWndOverlay::SetGuideMask(bool isOpen) {
    if (TransparentMask) TransparentMask->setActive(isOpen);
}

void GuideWndOverlay::SetData(uint32_t guideId) {
    // Re-arms ClickEvent for the new step; left true from the step before, it would make every tap
    // on this one do nothing.
    SetEvent = false;
    SetGuideMask(true);
    std::shared_ptr<const GuideSetting> row = StepRow(guideId);
    if (!row) {
        Logger::Instance().Warning("Guide Setting is null. Guide Id = {0}", guideId);
        return;
    }
    GuideXml = row;
    if (row->DialogId != 0) {
        // The story takes the taps; an earlier step's highlight must not lie over it.
        if (SelectFrame) SelectFrame->setActive(false);
        if (Arrow) Arrow->setActive(false);
        // The number is copied out because the callback may run later, when GuideXml could already
        // be another row.
        const uint32_t dialog = row->DialogId;
        MainScreen::IntoChangeMask(Kit::Bound(*this,
                                              [dialog](GuideWndOverlay& w) {
                                                  DialogWndCreateArgs args;
                                                  args.Parent = GData::MainCanvas;
                                                  args.DialogId = dialog;
                                                  args.CanSkip = true;
                                                  args.RestoreOriginBgm = false;
                                                  // The end of the story is what advances this step:
                                                  // ClickEvent refuses rows with a DialogId, and the
                                                  // return below skips the message, highlight and
                                                  // arrow.
                                                  args.BackAction = Kit::Bound(w, &GuideWndOverlay::NextGuide);
                                                  MainScreen::OpenDialog(args);
                                              }),
                                   ChangeMask::MaskType::LOADING, false);
        return;
    }
    const std::string text = Velmo::StrOrEmpty(row->Text);
    // A row without text leaves MessageObj as it was, shown or hidden.
    if (!text.empty() && MessageObj) {
        MessageObj->setActive(true);
        MessageObj->transform().setLocalPosition(Vector3(row->TextPosX, row->TextPosY, 0.0f));
        if (MessageText) MessageText->setText(text);
    }
    if (SelectFrame) {
        SelectFrame->setActive(row->IsSltClick());
        SelectFrame->transform().setSize(Vector2(row->SltWeight, row->SltHight));
        SelectFrame->transform().setLocalPosition(Vector3(row->SltPosX, row->SltPosY, 0.0f));
    }
    if (SelectFrameMask) SelectFrameMask->setActive(row->IsSltMask());
    // The frame pulses only when no arrow points at it, so a step draws the eye with one or the
    // other.
    if (FrameTweenS) FrameTweenS->setEnabled(row->ArrowType == ArrowType::NoArrow);
    if (Arrow) {
        // Angles are counted from the down arrow, which needs no turn: up is a half turn, and left
        // and right are a quarter turn each way.
        float angle = 0.0f;
        switch (row->ArrowType) {
        case ArrowType::UpArrow: angle = 180.0f; break;
        case ArrowType::DownArrow: angle = 0.0f; break;
        case ArrowType::LeftArrow: angle = -90.0f; break;
        case ArrowType::RightArrow: angle = 90.0f; break;
        default: break;
        }
        const bool shown = row->ArrowType != ArrowType::NoArrow;
        Arrow->setActive(shown);
        if (shown) {
            Arrow->transform().setLocalPosition(Vector3(row->ArrowPosX, row->ArrowPosY, ArrowZ));
            Arrow->transform().setLocalRotation(Quaternion::euler(0.0f, 0.0f, angle));
        }
    }
    // Three kinds of step part here. One with a highlight to tap waits for that tap; one without
    // it but with a method runs the method now; one with neither waits for a tap on the blocker.
    // This stays last, so that a method which goes straight to the next step does not get this
    // row's layout put over the new one.
    if (!row->IsSltClick() && !Velmo::StrOrEmpty(row->CallFunction).empty()) ClickEvent();
}

void GuideWndOverlay::ClickEvent() {
    // A story step goes on when its story ends; a tap meanwhile would advance twice.
    if (SetEvent || !GuideXml || GuideXml->DialogId != 0) return;
    const std::string name = Velmo::StrOrEmpty(GuideXml->CallFunction);
    // A row without a method is only something to read, so the tap itself leads to the next row.
    if (name.empty()) {
        SetEvent = true;
        NextGuide();
        return;
    }
    // The name comes from downloaded game data: only the tutorial's own steps may run.
    const StepMethod method = FindStep(name);
    if (!method) {
        Logger::Instance().Warning("Guide step {0} has no method named {1}; ignored.", GuideXml->Id, name);
        return;
    }
    // Set before the call, not after: a method that reaches NextGuide has SetData clear the flag
    // for the new step, and setting it afterwards would block that step's taps.
    SetEvent = true;
    (this->*method)();
}

void GuideWndOverlay::ClickMask() {
    // Beside a highlight a tap does nothing; a step with nothing to tap starts on any tap.
    if (GuideXml && !GuideXml->IsSltClick()) ClickEvent();
}

// Every panel's button leads here, so all are hidden without asking which one was open.
// ChangeHeroFrame and HeroAddExpFrame are left out, as they take no taps and have step methods of
// their own.
void GuideWndOverlay::ClosePanels() {
    for (const Obj* panel : {&BattleOperationGuide, &ElementGuide, &ChangeStyleGuide, &ChangeHeroGuide,
                             &UpanishadsSkillGuide, &HeroInfoGuide, &HeroStyleGuide, &HeroAddExpGuide, &HeroRankUpGuide,
                             &SkillLevelUpGuide, &ShopGuide, &QuestGuide, &BadgeStrengthenGuide})
        if (*panel) (*panel)->setActive(false);
    NextGuide();
}

void GuideWndOverlay::NextGuide() {
    if (!GuideXml) {
        DestroyWnd();
        return;
    }
    const GuideManager* manager = Manager();
    if (!manager) {
        DestroyWnd();
        return;
    }
    uint32_t next = manager->GetNextGuideID(GuideXml->GroupId, GuideXml->Id);
    if (next == 0) {
        // Past a group's last row the next group number is tried: after group 3 comes 4, and if 4
        // has no start row the overlay closes. Group numbers must therefore follow each other
        // without a gap.
        m_NowGroupId += 1;
        next = manager->GetGroupStartID(m_NowGroupId);
        if (next == 0) {
            Logger::Instance().Warning("Next Guide Id is zero, Group Id = {0}", m_NowGroupId);
            DestroyWnd();
            return;
        }
    }
    SetData(next);
}

void GuideWndOverlay::SaveStep() {
    // Lock drops a second save while one is pending. It stays set through the automatic resend and
    // is freed by the main save's reply or the final timeout.
    if (!GuideXml || Lock) return;
    if (GuideXml->GuideType == GuideType::Dispersion) {
        SendDispersionGuide();
        return;
    }
    Lock = true;
    const Character& character = GData::Character();
    if (character.Data()) {
        OldPlayerLevel = character.Level();
        OldPlayerExp = character.Exp();
    }
    SendMainSave(false);
}

void GuideWndOverlay::SendMainSave(bool second) {
    auto send = std::make_shared<C2M_SetMainGuide>();
    send->GroupId = m_NowGroupId;
    // The flag chooses what a timeout does. The first send (false) leads to SendSaveStepTimeout,
    // which sends again with true; a second timeout goes to SendDrawCardTimeout, which gives up
    // and shows the alert. One SaveStep thus sends a main save at most twice.
    auto onTimeout = second ? Kit::Bound(*this, &GuideWndOverlay::SendDrawCardTimeout)
                            : Kit::Bound(*this, &GuideWndOverlay::SendSaveStepTimeout);
    m_Save.Send<M2C_SetMainGuide>(std::move(send),
                                  {.Blur = false, .WhenCovered = true, .OnTimeout = std::move(onTimeout)});
}

uint32_t GuideWndOverlay::SavedDispersionGroup(uint32_t nowGroupId) {
    switch (nowGroupId) {
    case 101: return static_cast<uint32_t>(DispersionGroup::Quest_Shop_Jiugongge);
    case 103: return static_cast<uint32_t>(DispersionGroup::Badge_Strengthen);
    case 105: return static_cast<uint32_t>(DispersionGroup::Crystal_Combine);
    case 107: return static_cast<uint32_t>(DispersionGroup::Hero_Rank_Up);
    case 109: return static_cast<uint32_t>(DispersionGroup::Skill_Level_Up);
    default: return 0;
    }
}

void GuideWndOverlay::SendDispersionGuide() {
    Lock = true;
    const uint32_t group = SavedDispersionGroup(m_NowGroupId);
    // A group outside the table, such as 102, gives 0: nothing is sent, so no reply would free
    // Lock and it is freed here.
    if (group == 0) {
        Logger::Instance().Warning("Unknow Dispersion Group Id = {0}", m_NowGroupId);
        Lock = false;
        return;
    }
    SendDispersionSave(group);
}

void GuideWndOverlay::SendDispersionSave(uint32_t group) {
    auto send = std::make_shared<C2M_SetDispersionGuide>();
    // The number is already the enum's own value, so group 101 goes out as 10 rather than as 101.
    send->GroupId = static_cast<DispersionGroup>(group);
    m_Save.Send<M2C_SetDispersionGuide>(
        std::move(send),
        {.Blur = false, .WhenCovered = true, .OnTimeout = Kit::Bound(*this, &GuideWndOverlay::SendSaveStepTimeout)});
}

void GuideWndOverlay::SendSaveStepTimeout() {
    if (!GuideXml) {
        Lock = false;
        return;
    }
    if (GuideXml->GuideType == GuideType::Dispersion)
        // A feature tutorial's record is asked for again every 10 s until a reply comes.
        SendDispersionSave(SavedDispersionGroup(m_NowGroupId));
    else
        SendMainSave(true);
}

// Also the last road of a main save that timed out twice. Lock is freed first, since SaveStep
// would otherwise ignore the next try.
void GuideWndOverlay::SendDrawCardTimeout() {
    Lock = false;
    RetryStep();
    AlertWnd::Create(TimeoutText, 0);
}

void GuideWndOverlay::RetryStep() {
    // The request's mask is gone with its end; the step stays for the next touch.
    SetEvent = false;
    SetGuideMask(true);
}

void GuideWndOverlay::ReadStepAgain() {
    if (!GuideXml) return;
    const uint32_t id = GuideXml->Id;
    if (std::shared_ptr<const GuideSetting> row = StepRow(id)) {
        // Only the row is swapped. SetData is not called, so an action already started is not run
        // a second time and the layout on screen stays as it was.
        GuideXml = std::move(row);
        return;
    }
    Logger::Instance().Warning("Guide step {0} is not in the reloaded game data; the tutorial closes.", id);
    DestroyWnd();
}

void GuideWndOverlay::SetMainGuideCallBack(M2C_SetMainGuide::ResultType result) {
    Lock = false;
    if (result != M2C_SetMainGuide::ResultType::Success) {
        // Its text is shown; the save is the step's action, so the next touch tries it again.
        RetryStep();
        return;
    }
    const GuideManager* manager = Manager();
    if (manager && manager->NeedGuide()) {
        // SetEvent is not cleared on this road; if the step's action set it, further taps do
        // nothing until NextGuide reaches SetData.
        Kit::AfterMask(Kit::Bound(*this, &GuideWndOverlay::NextGuide));
        return;
    }
    MainScreen::CheckBundle(nullptr);
    DestroyWnd();
}

void GuideWndOverlay::GuidDrawCardCallBack(const M2C_GuideDrawCard&) {
    Lock = false;
    HideFrame();
    Kit::AfterMask(Kit::Bound(*this, [](GuideWndOverlay& w) {
        // The leading :: names the global window class, because the member MainWnd hides it inside
        // this class. If that member holds no such window, nothing is clicked.
        if (auto* home = dynamic_cast<::MainWnd*>(w.MainWnd.get())) home->ClickDrawCard();
    }));
}

void GuideWndOverlay::DestroyWnd() {
    // Emptied here and not left to onDestroy, so that a Create right after this call finds the
    // slot free.
    if (Instance.get() == this) Instance = nullptr;
    if (UIHost* host = UIHost::Current()) {
        host->UnloadAssetBundleOfAsset(Path);
        host->UnloadUnusedAssets();
    }
    // The overlay's own object goes, so the callers in this class return straight after DestroyWnd
    // without touching the step again.
    Velmo::Engine::destroy(&sceneObject());
}

namespace {

void BuildGuideWnd(SceneObject& root) {
    using W = GuideWndOverlay;
    WindowBuilder<W> b(root);
    // The darkening around the highlight shows only; the blocker above it takes the taps.
    b.fill("SelectFrameMask");
    b.image("SelectFrameMask", nullptr, "guide_select_mask").raycastTarget = false;
    b.part("SelectFrameMask", &W::SelectFrameMask).setActive(false);
    b.fill("TransparentMask");
    // Fully transparent, yet it keeps its raycast target, so it is unseen and still catches taps.
    b.image("TransparentMask").color.a = 0.0f;
    b.button("TransparentMask", &W::ClickMask);
    b.part("TransparentMask", &W::TransparentMask);
    b.fill("EvenetMask");
    Image& eventMask = b.image("EvenetMask", &W::EvenetMask);
    eventMask.color.a = 0.0f;
    eventMask.sceneObject().setActive(false);
    // The highlight lies above both blockers: it is the one place a tap starts the step.
    b.image("SelectFrame", nullptr, "guide_select_frame").transform().setSize({160.0f, 160.0f});
    b.button("SelectFrame", &W::ClickEvent);
    b.part("SelectFrame", &W::SelectFrame).setActive(false);
    auto& pulse = b.add<Velmo::UI::TweenScale>("SelectFrame", &W::FrameTweenS);
    // Grows from 1.0 to 1.1 in 0.6 s and shrinks back in the same time, 1.2 s for a full beat. It
    // starts switched off and SetData turns it on.
    pulse.from = Vector3::one();
    pulse.to = Vector3(1.1f, 1.1f, 1.0f);
    pulse.style = Velmo::UI::UITweener::Style::PingPongLoop;
    pulse.duration = 0.6f;
    pulse.setEnabled(false);
    // The arrow may lie across the highlight; as it takes no raycasts, a tap on it reaches the
    // frame beneath.
    b.image("Arrow", nullptr, "guide_arrow").raycastTarget = false;
    b.part("Arrow", &W::Arrow).setActive(false);
    b.image("MessageObj").raycastTarget = false;
    b.label("MessageObj/MessageText", &W::MessageText);
    b.part("MessageObj", &W::MessageObj).setActive(false);
    for (auto [path, field] :
         {std::pair{"BattleOperationGuide", &W::BattleOperationGuide}, std::pair{"ElementGuide", &W::ElementGuide},
          std::pair{"ChangeStyleGuide", &W::ChangeStyleGuide}, std::pair{"ChangeHeroGuide", &W::ChangeHeroGuide},
          std::pair{"UpanishadsSkillGuide", &W::UpanishadsSkillGuide}, std::pair{"HeroInfoGuide", &W::HeroInfoGuide},
          std::pair{"HeroStyleGuide", &W::HeroStyleGuide}, std::pair{"HeroAddExpGuide", &W::HeroAddExpGuide},
          std::pair{"HeroRankUpGuide", &W::HeroRankUpGuide}, std::pair{"SkillLevelUpGuide", &W::SkillLevelUpGuide},
          std::pair{"ShopGuide", &W::ShopGuide}, std::pair{"QuestGuide", &W::QuestGuide},
          std::pair{"BadgeStrengthenGuide", &W::BadgeStrengthenGuide}}) {
        // Each panel fills the screen and is a button as a whole, so a tap anywhere on it closes
        // it.
        b.fill(path);
        b.button(path, &W::ClosePanels);
        b.part(path, field).setActive(false);
    }
    // Frames that explain the screen beneath without taking its taps.
    for (auto [path, field] :
         {std::pair{"ChangeHeroFrame", &W::ChangeHeroFrame}, std::pair{"HeroAddExpFrame", &W::HeroAddExpFrame}}) {
        b.image(path).raycastTarget = false;
        b.part(path, field).setActive(false);
    }
    // The asset is kept inactive so that its copy does not start before Create has stored the
    // group.
    root.setActive(false);
}

// Must stay below the definition of Path: statics of one source file are initialised from top to
// bottom, and this one reads Path.
const AssetRegistration g_Registration(GuideWndOverlay::Path, BuildGuideWnd);

}  // namespace
