/*
 * Takes the reply to a gift code: on success the items it lists go to the ItemManager, and then,
 * whatever the result, the message is raised on an event that listeners reach through the static
 * accessor.
 */
#include "gacha/VItemProtocolHandler.h"

#include <span>
#include <string>
#include <vector>

#include "app/GData.h"
#include "app/Stores/GiftCodeEvent.h"
#include "equipment/ItemManager.h"
#include "engine/Console.h"
#include "gamecore/VItemSystem/Protocols/VItemProtocols.h"

using GameCore::VItemSystem::Protocols::M2C_GetVitemForCode;

VItemProtocolHandler::VItemProtocolHandler(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_GetVitemForCode>(this, &VItemProtocolHandler::Handle);
}

Velmo::Platform::EventSource<const M2C_GetVitemForCode&>& VItemProtocolHandler::GetVitemForCodeAction() {
    return GetVitemForCodeEvent();
}

void VItemProtocolHandler::Handle(const M2C_GetVitemForCode& message) {
    Velmo::Engine::Console::log("Handle = " + std::to_string(GetVitemForCodeAction().SubscriberCount()) + " listener(s)");
    if (message.Result == M2C_GetVitemForCode::ResultType::Success) {
        // Empty stacks a code reply lists are not items the code gave.
        std::vector<GameCore::ItemSystem::ItemBase::ItemPtr> given;
        // Null entries are skipped too: stacks of 5, 0 and 2 leave two items to hand over.
        for (const auto& item : message.UpdateItems.Items())
            if (item && item->Amount != 0) given.push_back(item);
        // A successful reply without usable items leaves the inventory alone.
        if (!given.empty())
            GData::Get<ItemManager>().UpdateItem(std::span<const GameCore::ItemSystem::ItemBase::ItemPtr>(given));
    }
    // Raised after the update so that listeners find the items already handed over; failed replies
    // reach them as well.
    GetVitemForCodeAction().Raise(message);
}
