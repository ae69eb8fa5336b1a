/*
 * Builds and runs the player's profile page: account figures, name, introduction, main hero
 * picture, and the ways on to the guild and the president room. Create builds the tree and stores
 * the caller's links, then Start fills the labels from the stores, loads the picture and begins to
 * listen for server answers. Buttons send requests and change little themselves; the callbacks
 * read the stores again and redraw. Lock is shared by the guild jump, the president room and
 * closing, so one of them under way holds off the others. LoadSprites keeps the loaded pictures
 * until ReleaseSprites gives them back.
 */
#include "home/MainHeroWnd.h"

#include <cmath>
#include <tuple>
#include <vector>

#include "app/GData.h"
#include "app/Handlers/CharacterProtocolHandle.h"
#include "app/Managers/Character.h"
#include "app/Managers/CoinManager.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Screens/MainScreen.h"
#include "app/Stores/IGuildManager.h"
#include "core/Loggers/LogManager.h"
#include "core/Text/Format.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/CharacterSystem/Protocols/CharacterProtocols.h"
#include "gamecore/FriendSystem/FriendBase/CharacterFriendManagerBase.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/Guilds/Protocols/GuildProtocols.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/QuestSystem/QuestBase/CharacterQuestManagerBase.h"
#include "gamecore/QuestSystem/QuestSetting.h"
#include "gamecore/SupportSystem/SupportBase/CharacterSupportManagerBase.h"
#include "heroes/HeroExtensions.h"
#include "heroes/HeroManager.h"
#include "heroes/HeroProtocolHandle.h"
#include "heroes/SelectHeroWnd.h"
#include "stages/StageManager.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Extensions/GUIExtensions.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"
#include "ui/Kit/PictureButton.h"
#include "ui/UIHost.h"
#include "ui/Atlases/Atlases.h"

using namespace Velmo::Engine;
using GameCore::GameSettingContextExtensions;
using GameCore::CharacterSystem::Protocols::C2M_ReName;
using GameCore::CharacterSystem::Protocols::C2M_UpdateMessage;
using GameCore::CharacterSystem::Protocols::M2C_ReName;
using GameCore::CharacterSystem::Protocols::M2C_UpdateMessage;
using GameCore::Guilds::Protocols::C2M_LoadCrusadeData;
using GameCore::Guilds::Protocols::M2C_LoadCrusadeData;
using GameCore::HeroSystem::Protocols::C2M_SetMainHero;
using GameCore::HeroSystem::Protocols::M2C_SetMainHero;

namespace {

// OpenPresidentRoom looks this quest up and refuses while it is absent or still in the RECEIVE
// status.
constexpr uint32_t PresidentQuestId = 30001;

// A store of another type comes back as null, and dynamic_cast passes a null on, so callers test
// the result before using it.
template <class T>
T* StoreAs(StoreSlot slot) {
    return dynamic_cast<T*>(GData::Find(slot));
}

std::string Text(uint32_t id) { return GameSettingContextExtensions::GetString(GData::Settings(), id); }
template <class... A>
std::string Format(uint32_t id, const A&... args) {
    return GameSettingContextExtensions::Format(GData::Settings(), id, args...);
}

// A label the layout lacks is skipped, so it costs its own text and nothing else.
void SetText(Label* label, std::string text) {
    if (label) label->setText(std::move(text));
}

// Missing account data and a missing message both come out as an empty string, which SetIntoduce
// takes as the cue for its default text.
std::string AccountMessage() {
    const auto& data = GData::Character().Data();
    return data ? Velmo::StrOrEmpty(data->Message) : std::string();
}

// Without account data this is a default DateTime; OpenRenameAsk compares it with the server time
// and RenameCallback prints it.
Velmo::DateTime NextReNameTime() {
    const auto& data = GData::Character().Data();
    return data ? data->NextReNameTime : Velmo::DateTime();
}

}  // namespace

// The build leaves the root inactive, and it is switched on after the links are stored. Start
// calls GetHeroBookFunc, so a window enabled any earlier would find no hero to show.
Routine MainHeroWnd::Create(SceneObject& parent, MainHeroWndLinks links) {
    SceneObject& root = parent.createChild("MainHeroWnd");
    BuildMainHeroWnd(root);
    MainHeroWnd& wnd = *root.getComponent<MainHeroWnd>();
    wnd.GetHeroBookFunc = std::move(links.GetHeroBookFunc);
    wnd.ResetHeroAction = std::move(links.ResetHeroAction);
    wnd.OpenPresidentRoomAction = std::move(links.OpenPresidentRoomAction);
    wnd.RenameAction = std::move(links.RenameAction);
    wnd.CloseAction = std::move(links.CloseAction);
    root.setActive(true);
    co_return;
}

// The back key closes the window while it is enabled; onDisable takes the entry off again.
void MainHeroWnd::onEnable() { m_Escape.Push(Kit::Bound(*this, &MainHeroWnd::CloseWnd)); }

void MainHeroWnd::onDisable() { m_Escape.Remove(); }

// The lock is held from here across the whole first fill; Start releases it once the first hero
// picture has been dealt with.
void MainHeroWnd::start() {
    m_StartLock.Hold();
    startRoutine(Start());
}

Routine MainHeroWnd::Start() {
    transform().setLocalScale(Vector3{1.0f, 1.0f, 1.0f});
    if (GetHeroBookFunc) HeroBook = GetHeroBookFunc();
    // The scroll range is the content height less the view height: 858 - 500 = 358 with the sizes
    // from BuildMainHeroWnd. FromJiugongge opens the page at the bottom of that range, otherwise
    // it opens at the top.
    if (DragArea && DragPart) {
        const float extent = std::fabs(DragArea->transform().size().y - DragPart->transform().size().y);
        DragArea->transform().setLocalPosition(FromJiugongge ? Vector3{0.0f, extent, 0.0f} : Vector3{});
    }
    // Sets the arrows for the position just given, without waiting for a first drag.
    DragChange();

    PermanentMainHero = PlayerPrefsManager::PermanentMainHero();
    // Puts the knob straight on its side with no motion: factor 1 is x = 30 for on, factor 0 is x
    // = -30 for off. Disabling the tween afterwards keeps it from playing until
    // ChangePermanentHero starts it.
    if (SwitchTweenP) {
        SwitchTweenP->setTweenFactor(PermanentMainHero ? 1.0f : 0.0f);
        SwitchTweenP->Sample(SwitchTweenP->tweenFactor(), true);
        SwitchTweenP->setEnabled(false);
    }
    SetPermanentHero();

    const ::Character& character = GData::Character();
    SetText(PlayerName.get(), character.Name());
    // The stores are optional here: a missing support store shows an empty id, and missing friend
    // or hero stores show a count of 0.
    const auto* support =
        StoreAs<GameCore::SupportSystem::SupportBase::ICharacterSupportManagerBase>(StoreSlot::SupportManager);
    SetText(InviteId.get(), Format(2030, support ? support->InviteId() : std::string()));
    SetDesignation();
    const auto* friends =
        StoreAs<GameCore::FriendSystem::FriendBase::ICharacterFriendManagerBase>(StoreSlot::FriendManager);
    SetText(FriendAmount.get(), Format(2043, friends ? friends->FriendAmount() : 0));
    const auto* heroes = StoreAs<HeroManager>(StoreSlot::HeroManager);
    SetText(HeroAmount.get(), Format(2043, heroes ? static_cast<int32_t>(heroes->Datas().size()) : 0));
    SetText(MoneyText.get(), std::to_string(GData::CoinManager().Money()));
    SetText(PointText.get(), std::to_string(GData::CoinManager().TotalPoint()));
    SetText(LoginDays.get(), Format(2042, character.LoginDays()));
    SetText(ContinuousLoginDays.get(), Format(2042, character.ContinuousLoginDays()));
    const auto* guild = StoreAs<IGuildManager>(StoreSlot::GuildManager);
    if (GuildName) {
        if (guild && guild->HasGuild()) {
            GuildName->color = Color::white();
            GuildName->setText(guild->GuildName());
        } else {
            GUIExtensions::SetHexColor(*GuildName, "808080");
            GuildName->setText(Text(2071));
        }
    }

    SetIntoduce();
    // The window can be destroyed while the picture loads, so this reference is taken before the
    // wait and tested before a member is touched again. The mask is adopted first because
    // UpdateHero lowers it on its way out.
    Ref<MainHeroWnd> self(this);
    m_Mask.Adopt();
    Routine hero = UpdateHero();
    co_await std::move(hero);
    if (!self) co_return;

    m_StartLock.Release();
    // Listening starts after the first picture is done, so a main hero answer cannot start a
    // second UpdateHero from here while the first is still waiting on its loads.
    m_Events.Listen(CharacterProtocolHandle::RenameAction(), *this, &MainHeroWnd::RenameCallback);
    m_Events.Listen(CharacterProtocolHandle::UpdateMessageAction(), *this, &MainHeroWnd::SetIntoduce);
    m_Events.Listen(HeroProtocolHandle::SetMainHeroAction, *this, &MainHeroWnd::SetHeroCallBack);
    // Looked up again because the earlier guild pointer dates from before the wait.
    if (auto* store = StoreAs<IGuildManager>(StoreSlot::GuildManager)) {
        m_Events.Listen(store->LoadGuildCrusade, *this, &MainHeroWnd::LoadCrusadeCallBack);
        // A refused load shows the store's alert; the jump is over.
        m_Events.Listen(store->LoadGuildCrusadeFailed, *this, &MainHeroWnd::CrusadeEnded);
    }
}

// The designation id is a row id in the quest table, and the row's title is what is shown. Id 0, a
// missing table and an unknown row all fall back to text 3260.
void MainHeroWnd::SetDesignation() {
    const uint32_t id = GData::Character().DesignationId();
    const auto& quests = GData::Settings().Quest;
    const auto* row = quests && id != 0 ? quests->Find(id) : nullptr;
    SetText(DesignationText.get(), row ? Velmo::StrOrEmpty(row->GetTitle) : Text(3260));
}

// Shows HeroBook's pictures, or hides all three images when there is none. The mask is lowered on
// the ways out where the window still lives; after a failed self check its members may no longer
// be touched.
Routine MainHeroWnd::UpdateHero() {
    if (!HeroBook) {
        for (Image* image : {HeroPic.get(), HeroBody.get(), HeroFace.get()})
            if (image) image->sceneObject().setActive(false);
        // An account without a main hero still gets its screen back.
        m_Mask.Lower();
        co_return;
    }
    // Fixes the row for the whole run: if HeroBook is pointed at another hero during the waits,
    // body, face and position here still belong to the same one.
    const GameCore::HeroSystem::HeroBookSetting& book = *HeroBook;
    if (HeroPic) {
        // The atlas names its sprites by hero id, so the hero with Id 12 uses sprite "12". The
        // size is taken from the sprite only when there is one.
        HeroPic->sprite = HeroAtlas ? HeroAtlas->getSprite(std::to_string(book.Id)) : nullptr;
        if (HeroPic->sprite) HeroPic->setNativeSize();
        HeroPic->sceneObject().setActive(true);
    }
    Ref<MainHeroWnd> self(this);
    Routine body = SetImageSprite(HeroBody, HeroExtensions::GetBodyPath(book));
    co_await std::move(body);
    if (!self) co_return;
    Routine face = SetImageSprite(HeroFace, HeroExtensions::GetFacePath(book, "02"));
    co_await std::move(face);
    if (!self) co_return;
    // Comes after both waits, when SetImageSprite has finished with the sprite and size of body
    // and face. The mask goes down last, so it covers the half-built picture.
    HeroExtensions::SetHeroPicPosition(book, HeroBody.get(), HeroFace.get());
    m_Mask.Lower();
}

// Puts the picture at path on the image, from LoadSprites if it was loaded before. An empty path
// or a failed load hides the image. The path is taken by value because the caller's temporary
// string is gone before this routine resumes from its wait.
Routine MainHeroWnd::SetImageSprite(Ref<Image> image, std::string path) {
    if (!image) co_return;
    if (path.empty()) {
        image->sceneObject().setActive(false);
        co_return;
    }
    std::shared_ptr<Sprite> sprite;
    if (auto it = LoadSprites.find(path); it != LoadSprites.end()) {
        sprite = it->second;
    } else {
        Ref<MainHeroWnd> self(this);
        auto request = UIHost::LoadAsync(path);
        WindowLoader::Waiting waiting(path);
        co_await request;
        waiting.Arrived();
        // Closed while the picture loaded: nothing keeps the path to give its reference back.
        sprite = WindowLoader::Take<Sprite>(*request, path, static_cast<bool>(self));
        if (!self) co_return;
        // Kept before the image is checked, so that ReleaseSprites returns the reference even if
        // the image has gone. A failed load is not kept, and the same path is tried again next
        // time.
        if (sprite) WindowLoader::Keep(LoadSprites, path, sprite);
        if (!image) co_return;
    }
    // Hiding the image keeps the previous hero's body or face from standing in for the one that
    // failed to load.
    if (!sprite) {
        image->sceneObject().setActive(false);
        co_return;
    }
    image->sprite = sprite;
    image->setNativeSize();
    image->sceneObject().setActive(true);
}

// The mask is handed the work to start, and UpdateHero lowers it at the end. The server's answer
// asks for the blur, the permanent hero switch does not.
void MainHeroWnd::LoadHeroPic(bool blur) {
    m_Mask.Raise(Kit::Bound(*this, [](MainHeroWnd& w) { w.startRoutine(w.UpdateHero()); }), true, blur);
}

// Draws the switch from PermanentMainHero without saving it. The two words swap colours and shift
// slightly: OnText sits at x = -107 when on and -104 when off, OffText at -49 and -45.
void MainHeroWnd::SetPermanentHero() {
    if (OnText) OnText->color = PermanentMainHero ? OnColor : OffColor;
    if (OffText) OffText->color = PermanentMainHero ? OffColor : OnColor;
    if (OnText)
        OnText->transform().setLocalPosition(PermanentMainHero ? Vector3{-107.0f, -34.0f, 0.0f}
                                                               : Vector3{-104.0f, -34.0f, 0.0f});
    if (OffText)
        OffText->transform().setLocalPosition(PermanentMainHero ? Vector3{-49.0f, -34.0f, 0.0f}
                                                                : Vector3{-45.0f, -34.0f, 0.0f});
    if (SwitchPic) SwitchPic->setActive(PermanentMainHero);
}

// The new choice is saved before ResetHeroAction and GetHeroBookFunc are called, so anything they
// read from the preferences is already the new value.
void MainHeroWnd::ChangePermanentHero() {
    PermanentMainHero = !PermanentMainHero;
    PlayerPrefsManager::SetPermanentMainHero(PermanentMainHero);
    if (SwitchTweenP) {
        SwitchTweenP->ResetToBeginning(PermanentMainHero);
        SwitchTweenP->Play(PermanentMainHero);
    }
    SetPermanentHero();
    if (ResetHeroAction) ResetHeroAction();
    const auto* book = GetHeroBookFunc ? GetHeroBookFunc() : nullptr;
    // With no new hero the switch still keeps its new setting and the picture stays as it was.
    if (!book) {
        LogManager::LogWarning("Change Permanent Hero Fail. Because New HeroBook is null.");
        return;
    }
    // Both settings can lead to the same hero, and then no reload is needed. With no hero shown so
    // far, the picture is loaded in any case.
    if (HeroBook && book->Id == HeroBook->Id) return;
    HeroBook = book;
    LoadHeroPic(false);
}

// The picker opens only while the permanent hero is switched on.
void MainHeroWnd::OpenHeroSelectWnd() {
    if (!PlayerPrefsManager::PermanentMainHero()) return;
    // The picker is copied from its template on the first opening and kept; later openings switch
    // the same one on and fill it with the current main hero.
    if (!SelectHeroWnd && SelectHeroWndPrefab) {
        ::SelectHeroWnd& picker = ComponentExtension::Duplicate(*SelectHeroWndPrefab, &sceneObject(), false);
        picker.ClickHeroAction = Kit::Bound(*this, &MainHeroWnd::SelectHero);
        SelectHeroWnd = &picker;
    }
    if (!SelectHeroWnd) return;
    SelectHeroWnd->sceneObject().setActive(true);
    const auto* heroes = StoreAs<HeroManager>(StoreSlot::HeroManager);
    SelectHeroWnd->SetData(CHANGE_MAIN_HERO, heroes ? heroes->GetMainHero() : nullptr);
}

// Sends the choice and changes nothing on screen; the picture follows in SetHeroCallBack. Picking
// the current main hero, matched by UniqueId, sends no request.
void MainHeroWnd::SelectHero(const HeroPtr& hero) {
    if (!hero) {
        LogManager::Log("Select Hero is null.");
        return;
    }
    const auto* heroes = StoreAs<HeroManager>(StoreSlot::HeroManager);
    const HeroPtr now = heroes ? heroes->GetMainHero() : nullptr;
    if (now && now->UniqueId == hero->UniqueId) {
        LogManager::Log("Select Hero and Now Hero is same.");
        return;
    }
    auto request = std::make_shared<C2M_SetMainHero>();
    request->HeroUniqueId = hero->UniqueId;
    m_SetMainHero.Send<M2C_SetMainHero>(request, {.Blur = false});
}

// Unlike ChangePermanentHero this reloads without comparing ids. A null book is passed on too, and
// UpdateHero then hides the images.
void MainHeroWnd::SetHeroCallBack() {
    if (ResetHeroAction) ResetHeroAction();
    HeroBook = GetHeroBookFunc ? GetHeroBookFunc() : nullptr;
    LoadHeroPic(true);
}

// Renaming is refused while the server time is before the next allowed time, and allowed from that
// exact moment on. The check uses server time; the alert shows the player local time.
void MainHeroWnd::OpenRenameAsk() {
    const Velmo::DateTime next = NextReNameTime();
    if (GData::ServerTime() < next) {
        AlertWnd::Create("", Format(2454, Velmo::Text::Format(TimeFormat, next.ToLocalTime())), "");
        return;
    }
    const std::string name = GData::Character().Name();
    // The field starts with the current name, so pressing OK without an edit ends at the equality
    // check in EditNameOKBtn and sends nothing.
    if (NameInput) NameInput->setText(name);
    SetText(NamePlaceholder.get(), name);
    if (RenameAsk) RenameAsk->setActive(true);
    m_RenameAskEscape.Push(Kit::Bound(*this, &MainHeroWnd::CloseRenameAsk));
}

void MainHeroWnd::CloseRenameAsk() {
    if (RenameAsk) RenameAsk->setActive(false);
    m_RenameAskEscape.Remove();
}

// An empty name gets an alert and an unchanged one is ignored. In both cases, and after sending,
// the dialog stays open; RenameCallback closes it when the server has answered.
void MainHeroWnd::EditNameOKBtn() {
    const std::string name = NameInput ? NameInput->text() : std::string();
    if (name.empty()) {
        AlertWnd::Create(2461, 0);
        return;
    }
    if (name == GData::Character().Name()) return;
    auto request = std::make_shared<C2M_ReName>();
    request->UpdateName = name;
    m_ReName.Send<M2C_ReName>(request);
}

// Reads the new name and the next allowed time from the account data, so that data has to be
// updated before this event is raised. RenameAction comes last, once the window shows the new
// state.
void MainHeroWnd::RenameCallback() {
    SetText(PlayerName.get(), GData::Character().Name());
    CloseRenameAsk();
    if (RenameResult) RenameResult->setActive(true);
    m_RenameResultEscape.Push(Kit::Bound(*this, &MainHeroWnd::CloseRenameResult));
    SetText(NextTime.get(), Velmo::Text::Format(TimeFormat, NextReNameTime().ToLocalTime()));
    if (RenameAction) RenameAction();
}

void MainHeroWnd::CloseRenameResult() {
    if (RenameResult) RenameResult->setActive(false);
    m_RenameResultEscape.Remove();
}

// The input gets the bare message and only the placeholder gets the default text 2057, so the
// default is never sent back as the player's own introduction.
void MainHeroWnd::SetIntoduce() {
    const std::string message = AccountMessage();
    if (MessageInput) MessageInput->setText(message);
    SetText(MessagePlaceholder.get(), message.empty() ? Text(2057) : message);
}

// Runs when an edit of the message field ends. The field is redrawn from the account data by
// SetIntoduce when the answer arrives.
void MainHeroWnd::EditIntroduce() {
    auto request = std::make_shared<C2M_UpdateMessage>();
    request->UpdateMessage = MessageInput ? MessageInput->text() : std::string();
    m_UpdateMessage.Send<M2C_UpdateMessage>(request);
}

// Lock is taken at the press and stays held while the crusade data loads. A closed system or a
// refused send gives it back at once; otherwise CrusadeEnded does, on the answer, a refusal or a
// timeout.
void MainHeroWnd::OpenGuildWnd() {
    if (Lock) return;
    Lock = true;
    const auto* stages = StoreAs<StageManager>(StoreSlot::StageManager);
    // A missing stage store counts as the guild system not being open yet.
    if (!stages || !stages->SystemIsOpen(GameCore::ParameterDefine::Open_Guild_Stage_Id)) {
        AlertWnd::Create(5780, 0);
        Lock = false;
        return;
    }
    if (!m_LoadCrusade.Send<M2C_LoadCrusadeData>(std::make_shared<C2M_LoadCrusadeData>(),
                                                 {.OnTimeout = Kit::Bound(*this, &MainHeroWnd::CrusadeEnded)})) {
        Lock = false;
        return;
    }
    // Marks the awaited load as this window's own; LoadCrusadeCallBack ignores answers while it is
    // unset.
    m_WaitCrusade = true;
}

void MainHeroWnd::CrusadeEnded() {
    m_WaitCrusade = false;
    Lock = false;
}

void MainHeroWnd::LoadCrusadeCallBack() {
    // Another window's raid load leaves the profile as it is.
    if (!m_WaitCrusade) return;
    // The home menu heard it first and is leaving for the guild screen, with this window.
    ReleaseSprites();
    // Clearing the wait flag makes a later crusade load stop at the check above.
    CrusadeEnded();
}

// After the hand-over Lock stays held until PresidentBack, so neither closing nor the guild jump
// goes through while the player is in the room.
void MainHeroWnd::OpenPresidentRoom() {
    if (Lock) return;
    Lock = true;
    const auto* quests = StoreAs<GameCore::QuestSystem::QuestBase::ICharacterQuestManagerBase>(StoreSlot::QuestManager);
    const auto quest = quests ? quests->GetQuestData(PresidentQuestId) : nullptr;
    using Status = GameCore::QuestSystem::Protocols::Structure::QuestData::Status;
    if (!quest || quest->CheckStatus(Status::RECEIVE)) {
        AlertWnd::Create(2066, 0);
        Lock = false;
        return;
    }
    // Without the home menu's hand-over there is no room to wait for.
    if (OpenPresidentRoomAction)
        OpenPresidentRoomAction();
    else
        Lock = false;
}

// The counterpart of OpenPresidentRoom: gives Lock back and reads the designation again, as it may
// have changed in the meantime.
void MainHeroWnd::PresidentBack() {
    Lock = false;
    SetDesignation();
}

// At y = 0 only the down arrow shows, at y = 358 only the up arrow, and between 5 and 358 both do.
// The 358 is the content height less the view height, written here as a number, so it must follow
// if either size in BuildMainHeroWnd changes.
void MainHeroWnd::DragChange() {
    const float y = DragArea ? DragArea->transform().localPosition().y : 0.0f;
    if (TopArrow) TopArrow->setActive(y > 5.0f);
    if (DownArrow) DownArrow->setActive(y < 358.0f);
}

// Does nothing while a guild jump or the president room holds Lock. Lock is not given back here,
// so a second press during the close ends at the first line.
void MainHeroWnd::CloseWnd() {
    if (Lock) return;
    Lock = true;
    // A close while a new main hero's picture loads takes that mask with it.
    m_Mask.Lower();
    // Done before the window is destroyed, because LoadSprites goes with it and the paths to
    // release would be lost.
    ReleaseSprites();
    if (CloseAction) CloseAction();
    destroy(&sceneObject());
}

// Gives back one reference per kept path. Emptying the map means a second call, such as a close
// after a guild jump, releases nothing twice.
void MainHeroWnd::ReleaseSprites() {
    for (const auto& [path, sprite] : LoadSprites) UIHost::ReleaseAsset(path);
    LoadSprites.clear();
}

// Adds the picker, a reference filled at run time by OpenHeroSelectWnd and not by the builder.
void MainHeroWnd::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(SelectHeroWnd);
}

// Lays out the window by path and binds its parts to the fields the methods above use; a part
// bound to no field is plain layout or a button.
void BuildMainHeroWnd(SceneObject& root) {
    using W = MainHeroWnd;
    WindowBuilder<W> b(root);
    Kit::Blocker(root);
    b.bindTemplate("Templates/SelectHeroWnd", BuildSelectHeroWnd, &W::SelectHeroWndPrefab);
    b.window().HeroAtlas = Atlases::HeroPictures("HeroAtlas");
    // The close button stands in the panel's top right corner, clear of the page the introduction
    // scrolls in, whatever the pictures beside it take.
    b.image("Panel/CloseBtn", nullptr, "common_close_btn");
    Button& close = b.button("Panel/CloseBtn", &W::CloseWnd);
    close.transform().setSize({80.0f, 80.0f});
    close.transform().setLocalPosition({560.0f, 300.0f, 0.0f});

    b.object("Panel/Info", &W::DragPart).transform().setSize({700.0f, 500.0f});
    SceneObject& content = b.object("Panel/Info/Content", &W::DragArea);
    // The height of 858 against the view's 500 sets how far the page scrolls.
    content.transform().setSize({700.0f, 858.0f});
    // The information is taller than its view: a finger drags it up and down.
    b.image("Panel/Info");
    ScrollRect& scroll = b.add<ScrollRect>("Panel/Info");
    b.add<DragScroll>("Panel/Info");
    b.bind(scroll, &ScrollRect::content, content.transform());
    b.bind(scroll, &ScrollRect::viewport, b.part("Panel/Info").transform());
    scroll.onValueChanged.bind(b.window(), [](W& w, Vector2) { w.DragChange(); });
    // The marks that more lies above or below the view.
    for (auto [path, field, sprite] : {std::tuple{"Panel/Info/TopArrow", &W::TopArrow, "common_arrow_up"},
                                       std::tuple{"Panel/Info/DownArrow", &W::DownArrow, "common_arrow_down"}}) {
        // The arrows lie over the scrolling page and must not catch the touches meant for it.
        b.image(path, nullptr, sprite).raycastTarget = false;
        b.part(path, field);
    }
    // Parts under this prefix are children of the dragged content and move with it.
    const std::string c = "Panel/Info/Content/";
    b.label(c + "PlayerName", &W::PlayerName);
    Kit::PictureButton(b, c + "RenameBtn", &W::OpenRenameAsk, "main_hero_rename_btn");
    b.label(c + "InviteId", &W::InviteId);
    b.label(c + "DesignationText", &W::DesignationText);
    b.label(c + "FriendAmount", &W::FriendAmount);
    b.label(c + "HeroAmount", &W::HeroAmount);
    b.label(c + "MoneyText", &W::MoneyText);
    b.label(c + "PointText", &W::PointText);
    b.label(c + "LoginDays", &W::LoginDays);
    b.label(c + "ContinuousLoginDays", &W::ContinuousLoginDays);
    b.label(c + "GuildName", &W::GuildName);
    Kit::PictureButton(b, c + "GuildBtn", &W::OpenGuildWnd, "main_hero_guild_btn");
    Kit::PictureButton(b, c + "PresidentBtn", &W::OpenPresidentRoom, "main_hero_president_btn");
    InputField& message = b.input(c + "MessageInput", &W::MessageInput);
    message.characterLimit = 60;
    // The introduction has no send button: ending the edit sends it. The event's string is dropped
    // because EditIntroduce reads the field itself.
    message.onEndEdit.bind(b.window(), [](W& w, const std::string&) { w.EditIntroduce(); });
    b.label(c + "MessageInput/Placeholder", &W::MessagePlaceholder);

    b.image("Panel/Hero/HeroBody", &W::HeroBody);
    b.image("Panel/Hero/HeroFace", &W::HeroFace);
    b.image("Panel/Hero/HeroPic", &W::HeroPic).raycastTarget = false;
    Kit::PictureButton(b, "Panel/Hero/ChangeHeroBtn", &W::OpenHeroSelectWnd, "main_hero_change_btn");
    b.button("Panel/Hero/Switch", &W::ChangePermanentHero);
    b.object("Panel/Hero/Switch/SwitchPic", &W::SwitchPic);
    auto& knob = b.add<Velmo::UI::TweenPosition>("Panel/Hero/Switch/Knob", &W::SwitchTweenP);
    // The from side is off and the to side is on, matching the factors 0 and 1 that Start samples;
    // swapping them would show the switch reversed.
    knob.from = Vector3{-30.0f, 0.0f, 0.0f};
    knob.to = Vector3{30.0f, 0.0f, 0.0f};
    knob.duration = 0.2f;
    knob.setEnabled(false);
    b.label("Panel/Hero/Switch/OnText", &W::OnText, "ON");
    b.label("Panel/Hero/Switch/OffText", &W::OffText, "OFF");

    b.image("RenameAsk", nullptr);
    b.fill("RenameAsk");
    // Hidden until OpenRenameAsk. The parts below are still built and bound, so the name field is
    // ready before the dialog is first shown.
    b.object("RenameAsk", &W::RenameAsk).setActive(false);
    b.input("RenameAsk/NameInput", &W::NameInput).characterLimit = 24;
    b.label("RenameAsk/NameInput/Placeholder", &W::NamePlaceholder);
    Kit::PictureButton(b, "RenameAsk/OKBtn", &W::EditNameOKBtn, "common_btn_yellow");
    Kit::PictureButton(b, "RenameAsk/CloseBtn", &W::CloseRenameAsk, "common_close_btn");

    b.image("RenameResult", nullptr);
    b.fill("RenameResult");
    // Hidden until RenameCallback shows it with the next time a rename is allowed.
    b.object("RenameResult", &W::RenameResult).setActive(false);
    b.label("RenameResult/NextTime", &W::NextTime);
    Kit::PictureButton(b, "RenameResult/CloseBtn", &W::CloseRenameResult, "common_close_btn");
    // Must stay inactive here, since Create still has the links to store.
    root.setActive(false);
}
