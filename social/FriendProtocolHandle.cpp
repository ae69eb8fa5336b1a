/*
 * Turns the server's friend replies into store changes, message boxes and events. The constructor
 * ties each message type to its Handle overload. A refusal is usually mapped from its result code
 * to a text id and shown, while a success first updates the stores and raises its event last, so
 * that listeners read the new state. Three replies wait for the screen mask through AfterMask and
 * therefore work on their own copies of the data. Boxes and mask waits go through the static
 * Screen hooks, which can be replaced or left empty.
 */
#include "social/FriendProtocolHandle.h"

#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "app/GData.h"
#include "app/Screens/MainScreen.h"
#include "app/Stores/IJiugonggeStore.h"
#include "engine/Console.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "social/FriendManager.h"
#include "social/InviteRewardManager.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Dialogs/ResultTexts.h"
#include "ui/Kit/Request.h"

using namespace GameCore::FriendSystem::Protocols;
using Text = GameCore::GameSettingContextExtensions;

// The lambdas look up the settings and windows when they are called, not when they are made, so
// this can run during static initialization, before GData is filled.
FriendProtocolHandle::ScreenActions FriendProtocolHandle::ShellScreen() {
    return {[](Action then) { Kit::AfterMask(std::move(then)); }, [](uint32_t textId) { AlertWnd::Create(textId, 0); },
            [](uint32_t titleId, const std::string& comment) {
                AlertWnd::Create(Text::GetString(GData::Settings(), titleId), comment, "");
            }};
}

FriendProtocolHandle::ScreenActions FriendProtocolHandle::Screen = FriendProtocolHandle::ShellScreen();

namespace {

using ResultTexts::TextOf;

// Without a hook the step runs at once, inside the caller. Code after a call to this must
// therefore not assume that the step is still pending.
void AfterMask(FriendProtocolHandle::Action then) {
    if (FriendProtocolHandle::Screen.AfterMask)
        FriendProtocolHandle::Screen.AfterMask(std::move(then));
    else
        then();
}

// An empty id shows nothing, so callers can pass a looked-up text straight in without checking it
// first.
void Alert(std::optional<uint32_t> textId) {
    if (textId && FriendProtocolHandle::Screen.Alert) FriendProtocolHandle::Screen.Alert(*textId);
}

FriendManager& Friends() { return GData::Get<FriendManager>(); }

}  // namespace

// The router is given this object's address, so the handler has to stay in place for as long as
// the router may dispatch to it. The message type given to Register picks the matching Handle
// overload.
FriendProtocolHandle::FriendProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_LoadFriend>(this, &FriendProtocolHandle::Handle);
    router.Register<M2C_LoadFriendInfo>(this, &FriendProtocolHandle::Handle);
    router.Register<M2C_SelectFriend>(this, &FriendProtocolHandle::Handle);
    router.Register<M2C_ApplyFriend>(this, &FriendProtocolHandle::Handle);
    router.Register<M2C_ArgeeFriend>(this, &FriendProtocolHandle::Handle);
    router.Register<M2C_DeleteFriend>(this, &FriendProtocolHandle::Handle);
    router.Register<M2C_UpdateFriend>(this, &FriendProtocolHandle::Handle);
    router.Register<M2C_RemoveFriend>(this, &FriendProtocolHandle::Handle);
    router.Register<M2C_RefreshRecommendFriend>(this, &FriendProtocolHandle::Handle);
    router.Register<M2C_GetDetailFriendInfo>(this, &FriendProtocolHandle::Handle);
    router.Register<M2C_LoadInviteeData>(this, &FriendProtocolHandle::Handle);
    router.Register<M2C_GetInviteReward>(this, &FriendProtocolHandle::Handle);
}

// Both stores are filled before the main screen check, which may depend on them.
void FriendProtocolHandle::Handle(const M2C_LoadFriend& message) {
    Velmo::Engine::Console::log("Handle M2C_LoadFriend");
    Friends().LoadFriend(std::span(message.FriendDatas.Items()));
    GData::Get<InviteRewardManager>().LoadInviteReward(std::span(message.InviteRewardDatas.Items()));
    MainScreen::CheckLoadTheOpenMainScreen();
}

void FriendProtocolHandle::Handle(const M2C_LoadFriendInfo& message) {
    Velmo::Engine::Console::log("Handle M2C_LoadFriendInfo");
    auto& friends = Friends();
    friends.LoadFriendInfo(std::span(message.FriendInfos.Items()));
    friends.SetFriendInfo(message.SelfFriendInfo);
    friends.LoadRecommendFriend(std::span(message.RecommendFriends.Items()));
    MainScreen::CheckLoadTheOpenMainScreen();
}

// No store changes here: the found player goes only to the listeners. A refusal with result 2, for
// example, shows text 3233 and raises nothing.
void FriendProtocolHandle::Handle(const M2C_SelectFriend& message) {
    using R = M2C_SelectFriend::ResultType;
    if (message.Result == R::Success) {
        SelectFriendAction.Raise(message.FriendInfo);
        return;
    }
    Alert(TextOf(message.Result, {{1, 3237}, {2, 3233}, {3, 3234}, {4, 3235}, {5, 3236}, {6, 3259}}));
}

void FriendProtocolHandle::Handle(const M2C_ApplyFriend& message) {
    using R = M2C_ApplyFriend::ResultType;
    const R result = message.Result;
    const bool show = message.NeedShowErrorMessage;
    // The step below may run after this call has returned, when the message reference may no
    // longer be valid, so what it needs is copied out and captured by value.
    auto data = message.FriendData;
    auto info = message.FriendInfo;
    AfterMask([result, show, data, info] {
        if (result != R::Success) {
            if (show)
                Alert(TextOf(result,
                             {{1, 3242}, {2, 3243}, {3, 3247}, {4, 3236}, {5, 3244}, {6, 3285}, {7, 3294}, {8, 3250}}));
            return;
        }
        // The store may have been removed while the step waited. In that case the event is not
        // raised either.
        if (!GData::IsInstalled(StoreSlot::FriendManager)) return;
        auto& friends = Friends();
        friends.UpdateFriend(data);
        friends.UpdateFriendInfo(info);
        // The cast gives null both when the slot is empty and when its store has another type, and
        // the quest update is then skipped.
        if (auto* grid = dynamic_cast<IJiugonggeStore*>(GData::Find(StoreSlot::JiugonggeManager)))
            grid->CheckUpdateQuestProtocol(GameCore::JiugonggeSystem::JiugonggeType::APPLY_FRIEND);
        ApplyFriendAction.Raise();
    });
}

// A refusal leaves the stores alone. On success the new relation is stored before the answered
// invitation is removed, and the event follows once both are done.
void FriendProtocolHandle::Handle(const M2C_ArgeeFriend& message) {
    using R = M2C_ArgeeFriend::ResultType;
    if (message.Result != R::Success) {
        Alert(TextOf(message.Result, {{1, 3242}, {2, 3243}, {3, 3236}, {4, 3241}, {5, 3244}}));
        return;
    }
    auto& friends = Friends();
    friends.UpdateFriend(message.UpdateFriend);
    if (message.DeleteInvite) friends.DeleteFriend(message.DeleteInvite->UniqueId);
    if (message.UpdateFriend) {
        // The relation holds two players, so the own invite id is passed in to get the other
        // one's. The box needs that player's summary for name and level, and is left out when the
        // store has none.
        const std::string other =
            Velmo::StrOrEmpty(message.UpdateFriend->GetFriendInviteId(FriendManager::OwnInviteId()));
        if (const auto info = friends.GetFriendInfo(other); info && Screen.AlertTitled)
            Screen.AlertTitled(
                3283, Text::Format(GData::Settings(), 3276, Velmo::StrOrEmpty(info->PlayerName), info->PlayerLevel));
    }
    ArgeeFriendAction.Raise();
}

void FriendProtocolHandle::Handle(const M2C_DeleteFriend& message) {
    using R = M2C_DeleteFriend::ResultType;
    if (message.Result != R::Success) {
        Alert(TextOf(message.Result, {{1, 3241}, {2, 3236}}));
        return;
    }
    // The player's summary stays: only the relation goes.
    Friends().DeleteFriend(message.RemoveFriendId);
    DeleteFriendAction.Raise();
}

// One message can bring a changed relation and a removed one. Both are applied before the single
// event, so listeners redraw once.
void FriendProtocolHandle::Handle(const M2C_UpdateFriend& message) {
    auto& friends = Friends();
    friends.UpdateFriend(message.Friend);
    friends.UpdateFriendInfo(message.FriendInfo);
    if (message.DeleteFriend) friends.DeleteFriend(message.DeleteFriend->UniqueId);
    RefreshFriendAction.Raise();
}

// Changes the store without raising an event, unlike the reply to the player's own delete request.
void FriendProtocolHandle::Handle(const M2C_RemoveFriend& message) {
    if (message.DeleteFriend) Friends().DeleteFriend(message.DeleteFriend->UniqueId);
}

// The list is replaced only on success, but the event carries every result, so listeners must
// check Result themselves.
void FriendProtocolHandle::Handle(const M2C_RefreshRecommendFriend& message) {
    using R = M2C_RefreshRecommendFriend::ResultType;
    if (message.Result == R::DataError) Alert(3262);
    if (message.Result == R::Success) Friends().LoadRecommendFriend(std::span(message.FriendInfos.Items()));
    RefreshRecommendAction.Raise(message);
}

// The event follows whatever the result, after the box if there is one.
void FriendProtocolHandle::Handle(const M2C_GetDetailFriendInfo& message) {
    Alert(TextOf(message.Result, {{1, 3263}, {2, 3266}, {3, 3265}, {4, 3264}}));
    GetFriendDetailAction.Raise(message);
}

void FriendProtocolHandle::Handle(const M2C_LoadInviteeData& message) {
    // The whole message is copied into shared ownership, since the step may outlive the reference.
    // Copying the std::function then copies a pointer, not the list.
    auto reply = std::make_shared<M2C_LoadInviteeData>(message);
    AfterMask([reply] {
        // A missing store skips the loading only; the listeners still receive the reply.
        if (GData::IsInstalled(StoreSlot::InviteRewardManager))
            GData::Get<InviteRewardManager>().LoadInviteeData(std::span(reply->InviteeDatas.Items()));
        LoadInviteeDataAction.Raise(*reply);
    });
}

void FriendProtocolHandle::Handle(const M2C_GetInviteReward& message) {
    auto reply = std::make_shared<M2C_GetInviteReward>(message);
    // No store is touched and no refusal text is shown here, so reading the result is up to the
    // listeners.
    AfterMask([reply] { GetInviteRewardAction.Raise(*reply); });
}
