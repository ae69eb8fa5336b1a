/*
 * Passes coin messages on to the coin manager. The full load also asks the main screen whether it
 * can open, while an update only changes the coin data.
 */
#include "app/Handlers/CoinProtocolHandle.h"

#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "app/Screens/MainScreen.h"
#include "core/Loggers/Logger.h"

using namespace GameCore::CoinSystem::Protocols;

CoinProtocolHandle::CoinProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_LoadCoin>(this, &CoinProtocolHandle::Handle);
    router.Register<M2C_UpdateCoin>(this, &CoinProtocolHandle::Handle);
}

void CoinProtocolHandle::Handle(const M2C_LoadCoin& message) {
    Velmo::Loggers::Logger::Instance().Debug("Handle M2C_LoadCoin");
    GData::CoinManager().LoadCoinData(message.CoinData);
    // Comes after LoadCoinData, so the check runs with the coins in place.
    MainScreen::CheckLoadTheOpenMainScreen();
}

void CoinProtocolHandle::Handle(const M2C_UpdateCoin& message) {
    GData::CoinManager().UpdateCoinData(message.CoinData);
}
