#include "gacha/VItemProtocolHandler.h"

#include "app/GData.h"
#include "app/Stores/GiftCodeEvent.h"
#include "equipment/ItemManager.h"
#include "core/Loggers/Logger.h"
#include "gamecore/VItemSystem/Protocols/VItemProtocols.h"

using GameCore::VItemSystem::Protocols::M2C_GetVitemForCode;

VItemProtocolHandler::VItemProtocolHandler(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_GetVitemForCode>(this, &VItemProtocolHandler::Handle);
}

Velmo::Platform::EventSource<const M2C_GetVitemForCode&>& VItemProtocolHandler::GetVitemForCodeAction() {
    return GetVitemForCodeEvent();
}

void VItemProtocolHandler::Handle(const M2C_GetVitemForCode& message) {
    Velmo::Loggers::Logger::Instance().Debug("M2C_GetVitemForCode Result = {0}", static_cast<int>(message.Result));
    if (message.Result == M2C_GetVitemForCode::ResultType::Success && !message.UpdateItems.empty())
        GData::Get<ItemManager>().UpdateItem(message.UpdateItems);
    GetVitemForCodeAction().Raise(message);
}
