#include "stages/ExploreWnd.h"

#include <algorithm>

#include "app/GData.h"
#include "app/Network/Network.h"
#include "app/Screens/MainScreen.h"
#include "core/Utilities/Probability.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "heroes/HeroExtensions.h"
#include "stages/ExploreItem.h"
#include "stages/ExploreManager.h"
#include "stages/ExploreObj.h"
#include "stages/ExploreProtocolHandle.h"
#include "stages/ExploreResult.h"
#include "stages/ExploringWnd.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Help/HelpWnd.h"
#include "ui/Tweens/TweenAlpha.h"
#include "ui/Tweens/TweenPosition.h"
#include "ui/UIHost.h"
#include "ui/Widgets/HostCharacter.h"

using namespace Velmo::Engine;
using namespace GameCore::ExploreSystem::Protocols;
using GameCore::GameSettingContextExtensions;
using Velmo::UI::TweenAlpha;
using Velmo::UI::TweenPosition;

const std::string ExploreWnd::Path = WindowPath::InBundles("GUI/Explore/ExploreWnd");

namespace {

constexpr float ContentWidth = 790.0f;
constexpr uint32_t FirstDialogText = 2971;
constexpr uint32_t LastDialogText = 2975;

void Shown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

// The blur behind the result; the engine keeps no profiles, only the switch.
void SetPostProcessing(bool on) {
    if (PostProcessing* post = GData::PostProcessing.get()) post->setEnabled(on);
}

const GameCore::HeroSystem::HeroBookSetting* Book(uint32_t id) {
    const auto& table = GData::Settings().HeroBook;
    return table ? table->Find(id) : nullptr;
}

}  // namespace

Routine ExploreWnd::Create(SceneObject& parent, const GameCore::HeroSystem::HeroBookSetting* heroBook) {
    Routine load = WindowLoader::Load<ExploreWnd>(
        Path, &parent, [heroBook](ExploreWnd& w) { w.HeroBook = heroBook; }, [](ExploreWnd& w) { w.Initialize(); });
    co_await std::move(load);
}

float ExploreWnd::ContentHeight(size_t cards) {
    return 565.0f + CardStep * static_cast<float>(cards > 5 ? cards - 5 : 0);
}

// ---- list ----

void ExploreWnd::Initialize() {
    // The host is always the same character, whoever opened the window.
    HeroBook = Book(HostBookId);
    Subscribe();
    SetExploreInfo();
    UpdateHero();
    const ExplorePtr data = TeamExplore();
    if (data && GData::ServerTime() >= data->FinishTime) {
        GetResult(data);
    } else if (data) {
        if (m_ExploringWnd) destroy(&m_ExploringWnd->sceneObject());
        m_ExploringWnd = nullptr;
        Routine open = OpenExploringWnd(data);
        startRoutine(std::move(open));
    } else {
        SetExploreObj();
    }
}

void ExploreWnd::SetExploreInfo() {
    ExploreInfos.clear();
    const auto& table = GData::Settings().Explore;
    if (!table) return;
    for (const auto& row : *table)
        if (row && row->IsOpen == GameCore::Solution::YES) ExploreInfos.push_back(row.get());
}

void ExploreWnd::SetExploreObj() {
    if (m_ExploringWnd) destroy(&m_ExploringWnd->sceneObject());
    m_ExploringWnd = nullptr;
    ExploreObjs.clear();
    NowExploreObj = nullptr;
    if (!ExploreObjPart) return;
    for (size_t i = 0; i < ExploreObjPart->childCount(); ++i) destroy(&ExploreObjPart->child(i));
    if (ExploreObjPartTweenA) ExploreObjPartTweenA->setValue(1.0f);
    ExploreObjPart->setActive(true);
    ExploreObjPart->transform().setSize({ContentWidth, ContentHeight(ExploreInfos.size())});
    if (!ExploreObjPrefab) return;
    Ref<ExploreWnd> self(this);
    for (size_t i = 0; i < ExploreInfos.size(); ++i) {
        ExploreObj& card = scene()->instantiate(*ExploreObjPrefab, ExploreObjPart.get());
        card.sceneObject().setName("ExploreObj" + std::to_string(i));
        card.transform().setLocalPosition({1.0f, -CardStep * static_cast<float>(i) - 7.0f, 0.0f});
        card.sceneObject().setActive(true);
        card.OpenExploreingAction = [self](ExploreObj& c) { if (self) self->OpenExporingWnd(c); };
        card.OpenExploreInfoAction = [self](ExploreObj& c) { if (self) self->OpenExploreInfo(c); };
        card.CloseExploreInfoAction = [self](ExploreObj& c) { if (self) self->CloseInfo(c); };
        Ref<ExploreObj> cardRef(&card);
        card.StartExploreAction = [self, cardRef](StartRequest send) {
            if (!self) return;
            self->m_StartingObj = cardRef;
            self->StartExplore(std::move(send));
        };
        card.OpenItemInfoAction = [self](const GameCore::ItemSystem::ItemSetting* row) { if (self) self->OpenItemInfo(row); };
        card.SetData(ExploreInfos[i], SelectHeroPart.get(), NowTeamTarget);
        ExploreObjs.emplace_back(&card);
    }
}

size_t ExploreWnd::IndexOf(const ExploreObj& card) const {
    for (size_t i = 0; i < ExploreObjs.size(); ++i)
        if (ExploreObjs[i].get() == &card) return i;
    return ExploreObjs.size();
}

void ExploreWnd::MoveCardsAfter(size_t index, bool down) {
    for (size_t i = index + 1; i < ExploreObjs.size(); ++i)
        if (ExploreObjs[i]) ExploreObjs[i]->MoveObj(!down);
}

void ExploreWnd::OpenExploreInfo(ExploreObj& card) {
    if (NowExploreObj && NowExploreObj.get() != &card) {
        Routine close = CloseExploreInfo(Ref<ExploreObj>(&card));
        startRoutine(std::move(close));
        return;
    }
    NowExploreObj = &card;
    Routine open = StartOpenExploreInfo(Ref<ExploreObj>(&card));
    startRoutine(std::move(open));
}

Routine ExploreWnd::StartOpenExploreInfo(Ref<ExploreObj> card) {
    if (!card || !ExploreObjPart) co_return;
    card->OpenExploreInfo();
    const size_t index = IndexOf(*card);
    MoveCardsAfter(index, true);
    Transform& content = ExploreObjPart->transform();
    content.setSize({content.size().x, content.size().y + PanelHeight});
    const Vector3 target{0.0f, 113.0f * static_cast<float>(index), 0.0f};
    if (ExploreObjTweenP) {
        ExploreObjTweenP->from = content.localPosition();
        ExploreObjTweenP->to = target;
        ExploreObjTweenP->duration = 0.1f;
        ExploreObjTweenP->ResetToPlay(true);
    }
    co_await WaitForSeconds{0.1f};
    if (ExploreObjTweenP) ExploreObjTweenP->setEnabled(false);
    if (ExploreObjPart) ExploreObjPart->transform().setLocalPosition(target);
}

Routine ExploreWnd::CloseExploreInfo(Ref<ExploreObj> card) {
    if (ExploreObj* open = NowExploreObj.get()) {
        open->CloseExploreInfo();
        MoveCardsAfter(IndexOf(*open), false);
    }
    co_await WaitForSeconds{0.2f};
    if (ExploreObjPart) {
        Transform& content = ExploreObjPart->transform();
        content.setSize({content.size().x, content.size().y - PanelHeight});
    }
    NowExploreObj = card;
    Routine open = StartOpenExploreInfo(card);
    co_await std::move(open);
}

void ExploreWnd::CloseInfo(ExploreObj& card) {
    if (NowExploreObj.get() != &card) return;
    card.CloseExploreInfo();
    MoveCardsAfter(IndexOf(card), false);
    if (ExploreObjPart) {
        Transform& content = ExploreObjPart->transform();
        content.setSize({content.size().x, content.size().y - PanelHeight});
    }
    NowExploreObj = nullptr;
}

ExploreWnd::ExplorePtr ExploreWnd::TeamExplore() const {
    if (!GData::IsInstalled(StoreSlot::ExploreManager)) return nullptr;
    for (const auto& data : GData::Get<ExploreManager>().Datas())
        if (data && data->Team == NowTeamTarget + 1) return data;
    return nullptr;
}

// ---- starting ----

void ExploreWnd::StartExplore(StartRequest send) {
    if (m_ExploreAni || !send || send->HeroUIDs.empty()) {
        StartFailed();
        return;
    }
    MainScreen::IntoChangeMask(nullptr, ChangeMask::MaskType::CONNECTING, false);
    Ref<ExploreWnd> self(this);
    ::Network::SendProtocol<M2C_StartExplore>(std::move(send), [self] {
        MainScreen::OutChangeMask();
        if (self) self->StartFailed();
    }, ReplySeconds);
}

void ExploreWnd::StartFailed() {
    if (ExploreObj* card = m_StartingObj.get()) card->ClickDelay = false;
    m_StartingObj = nullptr;
}

void ExploreWnd::StartExploreCallBack(const M2C_StartExplore& reply) {
    StartFailed();
    RemoveResult();
    std::vector<uint32_t> ids;
    for (const auto& hero : reply.UpdateHeros) ids.push_back(HeroExtensions::SubGroupId(hero.get()));
    if (m_ExploreAni) destroy(&m_ExploreAni->sceneObject());
    m_ExploreAni = nullptr;
    Shown(ExploreAniPart, true);
    if (!ExploreAniPrefab || !ExploreAniPart) {
        StartExploreAniCallback();
        return;
    }
    ExploreAni& ani = scene()->instantiate(*ExploreAniPrefab, ExploreAniPart.get());
    Ref<ExploreWnd> self(this);
    ani.m_CallBackAction = [self] { if (self) self->StartExploreAniCallback(); };
    m_ExploreAni = &ani;
    ani.SetData(ids, true);
}

void ExploreWnd::StartExploreAniCallback() {
    m_ExploreAni = nullptr;
    Routine open = OpenExploringWnd(TeamExplore());
    startRoutine(std::move(open));
}

Routine ExploreWnd::OpenExploringWnd(ExplorePtr data, bool collected) {
    // Without its record there is nothing to show in the list's place.
    if (!data) {
        SetExploreObj();
        co_return;
    }
    if (!ExploreObjs.empty() && ExploreObjPartTweenA && ExploreObjPartTweenA->value() > 0.0f) {
        ExploreObjPartTweenA->from = 1.0f;
        ExploreObjPartTweenA->to = 0.0f;
        ExploreObjPartTweenA->duration = 0.2f;
        ExploreObjPartTweenA->ResetToPlay(true);
        co_await WaitForSeconds{0.2f};
    }
    Shown(ExploreObjPart, false);
    if (!m_ExploringWnd && ExploringWndPrefab && ExploreingPart) {
        ExploringWnd& view = scene()->instantiate(*ExploringWndPrefab, ExploreingPart.get());
        view.sceneObject().setActive(true);
        m_ExploringWnd = &view;
    }
    if (m_ExploringWnd) {
        m_ExploringWnd->SetData(data);
        if (collected && GData::ServerTime() >= data->FinishTime) m_ExploringWnd->ShowCollected();
    }
    Shown(ExploreAniPart, false);
}

void ExploreWnd::OpenExporingWnd(ExploreObj& card) {
    if (m_ExploreAni) return;
    NowExploreObj = &card;
    Routine open = OpenExploringWnd(TeamExplore());
    startRoutine(std::move(open));
}

// ---- collecting ----

void ExploreWnd::GetResult(const ExplorePtr& data) {
    if (!data || GData::ServerTime() < data->FinishTime) return;
    MainScreen::IntoChangeMask(nullptr, ChangeMask::MaskType::CONNECTING, false);
    auto request = std::make_shared<C2M_FinishExplore>();
    request->ExploreUID = data->UniqueId;
    Ref<ExploreWnd> self(this);
    ::Network::SendProtocol<M2C_FinishExplore>(std::move(request), [self] {
        MainScreen::OutChangeMask();
        if (self) self->FinishFailed();
    }, ReplySeconds);
}

void ExploreWnd::FinishFailed() {
    // The running view answers again; without one it comes back in place of the missing cards.
    if (ExploringWnd* view = m_ExploringWnd.get()) {
        view->FinishError();
        view->CancelBackError();
        return;
    }
    Routine open = OpenExploringWnd(TeamExplore(), true);
    startRoutine(std::move(open));
}

void ExploreWnd::FinishExploreCallBack(const M2C_FinishExplore& reply) {
    RemoveResult();
    if (reply.Result != M2C_FinishExplore::ResultType::Success) return;
    if (m_ExploringWnd) destroy(&m_ExploringWnd->sceneObject());
    m_ExploringWnd = nullptr;
    SetPostProcessing(true);
    Shown(ExploreAniPart, true);
    SceneObject* world = GData::WorldParent ? GData::WorldParent.get() : &sceneObject();
    if (!ExploreResultPrefab) return;
    ExploreResult& result = scene()->instantiate(*ExploreResultPrefab, world);
    Ref<ExploreWnd> self(this);
    result.CloseAction = [self] { if (self) self->CloseResult(); };
    result.sceneObject().setActive(true);
    m_ExploreResult = &result;
    result.SetData(reply);
}

void ExploreWnd::RemoveResult() {
    if (!m_ExploreResult) return;
    SetPostProcessing(false);
    Shown(ExploreAniPart, false);
    destroy(&m_ExploreResult->sceneObject());
    m_ExploreResult = nullptr;
}

void ExploreWnd::CloseResult() {
    RemoveResult();
    Shown(ExploreAniPart, false);
    SetExploreInfo();
    SetExploreObj();
}

void ExploreWnd::CancelExploreCallBack(const M2C_CancelExplore& reply) {
    if (reply.Result == M2C_CancelExplore::ResultType::Success) {
        if (m_ExploringWnd) destroy(&m_ExploringWnd->sceneObject());
        m_ExploringWnd = nullptr;
        SetExploreInfo();
        SetExploreObj();
        return;
    }
    if (m_ExploringWnd) m_ExploringWnd->CancelBackError();
}

// ---- host and other controls ----

void ExploreWnd::UpdateHero() {
    const GameCore::HeroSystem::HeroBookSetting* book = HeroBook ? HeroBook : Book(FallbackBookId);
    if (Host) Host->ShowBubble(false);
    if (!book) return;
    Routine load = LoadHeroPic(book);
    startRoutine(std::move(load));
}

Routine ExploreWnd::LoadHeroPic(const GameCore::HeroSystem::HeroBookSetting* book) {
    if (!Host) co_return;
    HeroExtensions::SetHeroPicPosition(*book, Host->Body.get(), Host->Face.get());
    Routine load = Host->LoadPictures(HeroExtensions::GetBodyPath(*book), HeroExtensions::GetFacePath(*book, "01"),
                                      [this](const std::string& path, const std::shared_ptr<Sprite>& sprite) {
                                          LoadPaths[path] = path;
                                          LoadHeroPics[path] = sprite;
                                      });
    co_await std::move(load);
}

void ExploreWnd::ClickHero() {
    if (DialogOpen) return;
    if (HeroAnimator) HeroAnimator->play("touch 0");
    const GameCore::HeroSystem::HeroBookSetting* book = HeroBook ? HeroBook : Book(FallbackBookId);
    const auto id = static_cast<uint32_t>(Velmo::Utilities::Probability::GetRandomInt(
        static_cast<int32_t>(FirstDialogText), static_cast<int32_t>(LastDialogText)));
    const std::string text = UIHost::GetString(id);
    if (Host) Host->Say(book ? Velmo::StrOrEmpty(book->HeroName) : std::string(), text);
    if (text.empty()) return;
    if (m_DialogRoutine.isRunning()) stopRoutine(m_DialogRoutine);
    Routine dialog = OpenDialog();
    m_DialogRoutine = startRoutine(std::move(dialog));
}

Routine ExploreWnd::OpenDialog() {
    DialogOpen = true;
    co_await WaitForSeconds{DialogSeconds};
    if (HeroDialogText) HeroDialogText->setText("");
    if (Host) Host->ShowBubble(false);
    DialogOpen = false;
}

void ExploreWnd::OpenItemInfo(const GameCore::ItemSystem::ItemSetting* row) { OpenExploreItemInfo(row); }

void ExploreWnd::OpenExploreComment() {
    if (m_ExploringWnd) m_ExploringWnd->OpenHero(false);
    if (!ExploreCommentPrefab) return;
    ExploreComment& comment = scene()->instantiate(*ExploreCommentPrefab, &sceneObject());
    Ref<ExploreWnd> self(this);
    comment.CloseAction = [self] { if (self && self->m_ExploringWnd) self->m_ExploringWnd->OpenHero(true); };
    comment.sceneObject().setActive(true);
    comment.SetData();
}

void ExploreWnd::ClickHelpBtn() {
    HelpWndInfo info;
    info.DispersionGroup = GameCore::GuideSystem::DispersionGroup::Explore;
    info.CanChangePage = false;
    info.OpenLeftArrow = false;
    MainScreen::OpenHelpWnd(info);
}

void ExploreWnd::ClickHomeBtn() {
    EscapeManager* escape = UIHost::EscapeStack();
    if (escape) escape->Lock = true;
    Ref<ExploreWnd> self(this);
    MainScreen::IntoChangeMask(
        [self] {
            if (EscapeManager* stack = UIHost::EscapeStack()) stack->Lock = false;
            ExploreWnd* wnd = self.get();
            if (!wnd) return;
            wnd->Unsubscribe();
            UIHost::ReleaseAsset(Path);
            for (const auto& [path, loaded] : wnd->LoadPaths) UIHost::ReleaseAsset(loaded);
            wnd->LoadPaths.clear();
            wnd->LoadHeroPics.clear();
            destroy(&wnd->sceneObject());
            UIHost::FreeUnusedAssets();
            MainScreen::OpenMainWnd();
        },
        ChangeMask::MaskType::LOADING, true);
}

// ---- listeners and the back key ----

void ExploreWnd::Subscribe() {
    if (m_Subscribed) return;
    m_Subscribed = true;
    Ref<ExploreWnd> self(this);
    m_Subscriptions = {
        ExploreProtocolHandle::CancelExploreAction.Subscribe([self](const M2C_CancelExplore& r) { if (self) self->CancelExploreCallBack(r); }),
        ExploreProtocolHandle::FinishExploreAction.Subscribe([self](const M2C_FinishExplore& r) { if (self) self->FinishExploreCallBack(r); }),
        ExploreProtocolHandle::StartExploreAction.Subscribe([self](const M2C_StartExplore& r) { if (self) self->StartExploreCallBack(r); }),
        ExploreProtocolHandle::StartExploreErrorAction.Subscribe([self](const M2C_StartExplore&) { if (self) self->StartFailed(); }),
        ExploreProtocolHandle::FinishExploreErrorAction.Subscribe([self](const M2C_FinishExplore&) { if (self) self->FinishFailed(); }),
    };
}

void ExploreWnd::Unsubscribe() {
    if (!m_Subscribed) return;
    m_Subscribed = false;
    ExploreProtocolHandle::CancelExploreAction.Unsubscribe(m_Subscriptions[0]);
    ExploreProtocolHandle::FinishExploreAction.Unsubscribe(m_Subscriptions[1]);
    ExploreProtocolHandle::StartExploreAction.Unsubscribe(m_Subscriptions[2]);
    ExploreProtocolHandle::StartExploreErrorAction.Unsubscribe(m_Subscriptions[3]);
    ExploreProtocolHandle::FinishExploreErrorAction.Unsubscribe(m_Subscriptions[4]);
    m_Subscriptions.clear();
}

void ExploreWnd::onEnable() {
    EscapeManager* escape = UIHost::EscapeStack();
    if (!escape || m_EscapePushed) return;
    m_EscapePushed = true;
    Ref<ExploreWnd> self(this);
    escape->SetEvent([self] {
        if (!self) return;
        if (self->m_ExploreResult) self->CloseResult();
        else self->ClickHomeBtn();
    });
}

void ExploreWnd::onDisable() {
    if (!m_EscapePushed) return;
    m_EscapePushed = false;
    if (EscapeManager* escape = UIHost::EscapeStack()) escape->RemoveEvent();
}

void ExploreWnd::onDestroy() {
    // A window destroyed another way must not leave listeners that outlive it.
    Unsubscribe();
    if (m_ExploreResult) destroy(&m_ExploreResult->sceneObject());
}

// ---- layout ----

void BuildExploreWnd(SceneObject& root) {
    WindowBuilder<ExploreWnd> b(root);
    b.bind(&ExploreWnd::Host,
           BuildHostCharacter(b.object("Panel/Host"),
                              {.Body = "HeroPic", .Face = "FacePic", .Bubble = "HeroDialogPart",
                               .BubbleBg = "HeroDialogPart/HeroDialogBg", .Talk = "HeroDialogPart/Dialog",
                               .NameFrame = "HeroDialogPart/DialogHeroFrame",
                               .Name = "HeroDialogPart/DialogHeroFrame/DialogHeroName", .PicturedFrames = true}));
    b.button("Panel/Host/HeroPic", &ExploreWnd::ClickHero);
    b.add<Animator>("Panel/Host", &ExploreWnd::HeroAnimator).addState({"touch 0", 1.0f, false, {}});
    b.label("Panel/Host/HeroDialogPart/HeroDialogText", &ExploreWnd::HeroDialogText);
    b.button("Panel/HomeBtn", &ExploreWnd::ClickHomeBtn);
    b.button("Panel/HelpBtn", &ExploreWnd::ClickHelpBtn);
    b.button("Panel/CommentBtn", &ExploreWnd::OpenExploreComment);
    SceneObject& list = b.object("Panel/ExploreList/ExploreObjPart", &ExploreWnd::ExploreObjPart);
    list.addComponent<CanvasGroup>();
    b.add<TweenAlpha>("Panel/ExploreList/ExploreObjPart", &ExploreWnd::ExploreObjPartTweenA).setEnabled(false);
    b.add<TweenPosition>("Panel/ExploreList/ExploreObjPart", &ExploreWnd::ExploreObjTweenP).setEnabled(false);
    b.object("Panel/ExploreingPart", &ExploreWnd::ExploreingPart);
    b.object("Panel/ExploreAniPart", &ExploreWnd::ExploreAniPart).setActive(false);
    b.object("Panel/SelectHeroPart", &ExploreWnd::SelectHeroPart);

    SceneObject& templates = b.object("Templates");
    templates.setActive(false);
    SceneObject& card = b.object("Templates/ExploreObj");
    BuildExploreObj(card);
    b.bind(&ExploreWnd::ExploreObjPrefab, *card.getComponent<ExploreObj>());
    SceneObject& view = b.object("Templates/ExploringWnd");
    BuildExploringWnd(view);
    b.bind(&ExploreWnd::ExploringWndPrefab, *view.getComponent<ExploringWnd>());
    SceneObject& ani = b.object("Templates/ExploreAni");
    BuildExploreAni(ani);
    b.bind(&ExploreWnd::ExploreAniPrefab, *ani.getComponent<ExploreAni>());
    SceneObject& result = b.object("Templates/ExploreResult");
    BuildExploreResult(result);
    b.bind(&ExploreWnd::ExploreResultPrefab, *result.getComponent<ExploreResult>());
    SceneObject& comment = b.object("Templates/ExploreComment");
    BuildExploreComment(comment);
    b.bind(&ExploreWnd::ExploreCommentPrefab, *comment.getComponent<ExploreComment>());
    root.setActive(false);
}

namespace {
const AssetRegistration g_Registration(ExploreWnd::Path, BuildExploreWnd);
}  // namespace
