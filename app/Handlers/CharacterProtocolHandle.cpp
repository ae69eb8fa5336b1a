/*
 * Turns the server's account messages into changes of the character data, alerts and events. The
 * constructor binds each message type to its Handle overload. A successful reply that carries
 * account data stores it first and only then raises its event, so a listener that reads
 * GData::Character() finds the new values. Refusals mostly become an alert with a numbered text
 * from the game's settings. The events are function-local statics shared by the whole program and
 * do not belong to a handler object.
 */
#include "app/Handlers/CharacterProtocolHandle.h"

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "app/Network/Network.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Screens/MainScreen.h"
#include "app/Screens/WindowCreators.h"
#include "app/Version/ServerStatusDetectOverlay.h"
#include "app/Stores/IJiugonggeStore.h"
#include "core/Loggers/Logger.h"
#include "core/Text/Format.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/QuestSystem/QuestSetting.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Kit/Request.h"

using namespace GameCore::CharacterSystem::Protocols;
using GameCore::GameSettingContextExtensions;
using Velmo::Loggers::Logger;

namespace {

std::string Text(uint32_t id) { return GameSettingContextExtensions::GetString(GData::Settings(), id); }

// The quest row's title, or none when there is no such row.
std::optional<std::string> QuestTitle(uint32_t id) {
    // The table itself may be absent, which counts as a missing row. An existing row with no title
    // gives an empty string instead, so callers can tell the two apart.
    const auto& quests = GData::Settings().Quest;
    const auto* row = quests ? quests->Find(id) : nullptr;
    if (!row) return std::nullopt;
    return Velmo::StrOrEmpty(row->GetTitle);
}

std::string DisconnectReasonName(DisconnectClientReason reason) {
    switch (reason) {
    case DisconnectClientReason::None: return "None";
    case DisconnectClientReason::SessionRenew: return "SessionRenew";
    case DisconnectClientReason::SessionExpired: return "SessionExpired";
    }
    // A value outside the named ones can arrive from the server; it is logged as its number.
    return std::to_string(static_cast<int>(reason));
}

}  // namespace

// Handle is overloaded, and the message type given to Register selects the overload. A new message
// therefore needs both an overload and a line here.
CharacterProtocolHandle::CharacterProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_Disconnect>(this, &CharacterProtocolHandle::Handle);
    router.Register<M2C_ClientLogin>(this, &CharacterProtocolHandle::Handle);
    router.Register<M2C_CreateRole>(this, &CharacterProtocolHandle::Handle);
    router.Register<M2C_ReName>(this, &CharacterProtocolHandle::Handle);
    router.Register<M2C_UpdateMessage>(this, &CharacterProtocolHandle::Handle);
    router.Register<M2C_ChangeDesignation>(this, &CharacterProtocolHandle::Handle);
    router.Register<M2C_ReloadXML>(this, &CharacterProtocolHandle::Handle);
    router.Register<M2C_UpdateAccount>(this, &CharacterProtocolHandle::Handle);
    router.Register<M2C_GetServerTime>(this, &CharacterProtocolHandle::Handle);
}

// The event is built on the first call and lives until the program ends, so a window can subscribe
// whether or not a handler object exists yet. The payload is passed by reference; a listener that
// needs it later must copy it.
Velmo::Platform::EventSource<const M2C_CreateRole&>& CharacterProtocolHandle::CreateRoleAction() {
    static Velmo::Platform::EventSource<const M2C_CreateRole&> event;
    return event;
}
Velmo::Platform::EventSource<const M2C_ClientLogin&>& CharacterProtocolHandle::ClientLoginSuccessAction() {
    static Velmo::Platform::EventSource<const M2C_ClientLogin&> event;
    return event;
}
Velmo::Platform::EventSource<>& CharacterProtocolHandle::ClientLoginFailAction() {
    static Velmo::Platform::EventSource<> event;
    return event;
}
Velmo::Platform::EventSource<>& CharacterProtocolHandle::RenameAction() {
    static Velmo::Platform::EventSource<> event;
    return event;
}
Velmo::Platform::EventSource<>& CharacterProtocolHandle::UpdateMessageAction() {
    static Velmo::Platform::EventSource<> event;
    return event;
}
Velmo::Platform::EventSource<const M2C_ChangeDesignation&>& CharacterProtocolHandle::ChangeDesignationAction() {
    static Velmo::Platform::EventSource<const M2C_ChangeDesignation&> event;
    return event;
}

std::string CharacterProtocolHandle::ResultName(ClientLoginResult result) {
    switch (result) {
    case ClientLoginResult::None: return "None";
    case ClientLoginResult::Success: return "Success";
    case ClientLoginResult::SuccessNew: return "SuccessNew";
    case ClientLoginResult::SuccessTaking: return "SuccessTaking";
    case ClientLoginResult::RejectProtocolMismatch: return "RejectProtocolMismatch";
    case ClientLoginResult::RejectDuplicateLogin: return "RejectDuplicateLogin";
    case ClientLoginResult::RejectLoadAccountDataFail: return "RejectLoadAccountDataFail";
    }
    // Reached only by a value without a case above: a result numbered 500, say, gives "500".
    return std::to_string(static_cast<uint16_t>(result));
}

void CharacterProtocolHandle::Handle(const M2C_Disconnect& message) {
    Logger::Instance().Error("Handle M2C_Disconnect Reason: {0}", DisconnectReasonName(message.Reason));
}

// The three success results share one event, and listeners read message.Result to tell them apart.
// Each of the three named rejections raises the fail event before it creates its alert, so
// listeners react first. Other results are only logged.
void CharacterProtocolHandle::Handle(const M2C_ClientLogin& message) {
    switch (message.Result) {
    case ClientLoginResult::Success:
    case ClientLoginResult::SuccessNew:
    case ClientLoginResult::SuccessTaking: ClientLoginSuccessAction().Raise(message); return;
    case ClientLoginResult::RejectProtocolMismatch:
        ClientLoginFailAction().Raise();
        // The client's own protocol hash is put into text 1108, and the alert is handed the action
        // that opens the app store.
        AlertWnd::Create("", GameSettingContextExtensions::Format(GData::Settings(), 1108, ::Network::ProtocolHash()),
                         Text(453), &ServerStatusDetectOverlay::OpenAppStore);
        return;
    case ClientLoginResult::RejectDuplicateLogin:
        ClientLoginFailAction().Raise();
        AlertWnd::Create(1106, 0);
        return;
    case ClientLoginResult::RejectLoadAccountDataFail:
        ClientLoginFailAction().Raise();
        AlertWnd::Create(1107, 0);
        return;
    default: Logger::Instance().Warning("Login fail: " + ResultName(message.Result)); return;
    }
}

void CharacterProtocolHandle::Handle(const M2C_CreateRole& message) { CreateRoleAction().Raise(message); }

void CharacterProtocolHandle::Handle(const M2C_ReName& message) {
    using R = M2C_ReName::ResultType;
    switch (message.Result) {
    case R::Success:
        GData::Character().SetData(message.AccountData);
        // The name is read back from the character data, so SetData has to come first.
        PlayerPrefsManager::SetPlayerName(GData::Character().Name());
        RenameAction().Raise();
        break;
    case R::BannedWord: AlertWnd::Create(2455, 0); break;
    case R::DataError: AlertWnd::Create(2456, 0); break;
    case R::NotReNameTime: {
        const auto& data = GData::Character().Data();
        // Without account data a default DateTime is formatted, so the alert still appears.
        const Velmo::DateTime next = data ? data->NextReNameTime : Velmo::DateTime();
        AlertWnd::Create("",
                         GameSettingContextExtensions::Format(GData::Settings(), 2454,
                                                              Velmo::Text::Format("{0:yyyy/MM/dd HH:mm:ss}", next)),
                         "");
        break;
    }
    case R::NameLengthError: AlertWnd::Create(2453, 0); break;
    case R::NameNull: AlertWnd::Create(2461, 0); break;
    }
}

// The result and the account are copied into the deferred call, because message is only a
// reference and may be gone by the time the call runs.
void CharacterProtocolHandle::Handle(const M2C_UpdateMessage& message) {
    // The request's mask has been lifted; the change shows once it has faded, not under it.
    Kit::AfterMask([result = message.Result, account = message.AccountData] {
        using R = M2C_UpdateMessage::ResultType;
        switch (result) {
        case R::Success:
            GData::Character().SetData(account);
            // Reports the saved message to the quest store, after the new account data is in place
            // and before listeners hear of the change.
            GData::Get<IJiugonggeStore>().CheckUpdateQuestProtocol(
                GameCore::JiugonggeSystem::JiugonggeType::SET_PERSONAL_MESSAGE);
            UpdateMessageAction().Raise();
            AlertWnd::Create(2465, 0);
            break;
        case R::BannedWord: AlertWnd::Create(2462, 0); break;
        case R::DataError: AlertWnd::Create(2456, 0); break;
        case R::LengthError: AlertWnd::Create(2464, 0); break;
        }
    });
}

// Result 0 is success and 1 to 9 are refusals with a text each; a higher value is ignored. The
// event is raised for refusals too, so listeners must look at the result.
void CharacterProtocolHandle::Handle(const M2C_ChangeDesignation& message) {
    const auto result = static_cast<uint8_t>(message.Result);
    if (result == 0) {
        GData::Character().SetData(message.AccountData);
        // The old title comes from the message, since SetData has already replaced the account. Id
        // 0 without a quest row gives text 3260, and another id without a row gives an empty
        // title.
        std::string oldTitle =
            QuestTitle(message.OldDesignationId).value_or(message.OldDesignationId == 0 ? Text(3260) : std::string());
        const uint32_t now = GData::Character().DesignationId();
        // Here 0 is tested before the lookup, so a current id of 0 gives text 3260 even if the
        // quest table has a row 0.
        std::string newTitle = now == 0 ? Text(3260) : QuestTitle(now).value_or(std::string());
        AlertWnd::Create("", GameSettingContextExtensions::Format(GData::Settings(), 2513, oldTitle, newTitle), "");
        ChangeDesignationAction().Raise(message);
    } else if (result <= 9) {
        // The refusal texts are consecutive: result 1 shows text 2533 and result 9 shows text
        // 2541. Reordering the result values would shift the texts.
        AlertWnd::Create(2532u + result, 0);
        ChangeDesignationAction().Raise(message);
    }
}

// Only sets a flag on the character data; nothing is reloaded here.
void CharacterProtocolHandle::Handle(const M2C_ReloadXML&) { GData::Character().SetReloadXML(true); }

void CharacterProtocolHandle::Handle(const M2C_UpdateAccount& message) {
    GData::Character().SetData(message.AccountData);
    // The hook may be unset, in which case only the data changes.
    if (WindowCreators::MainWndUpdatePlayerInfo) WindowCreators::MainWndUpdatePlayerInfo();
}

void CharacterProtocolHandle::Handle(const M2C_GetServerTime& message) {
    // A failed reply shows text 1018 and leaves the stored server time as it was.
    if (message.Result != M2C_GetServerTime::ResultType::Success) {
        AlertWnd::Create(1018, 0);
        return;
    }
    GData::SetServerTime(message.ServerTime);
}
