/*
 * Takes three support messages from the router to the support store. The load message fills the
 * store and then runs the main screen's load check. The two edit replies share one helper on
 * success, which swaps the record and raises a static event; the failures they name show an alert,
 * and other results are ignored.
 */
#include "team/SupportProtocolHandle.h"

#include <memory>

#include "app/GData.h"
#include "app/Screens/MainScreen.h"
#include "core/Loggers/Logger.h"
#include "team/SupportManager.h"
#include "ui/Dialogs/AlertWnd.h"

using namespace GameCore::SupportSystem::Protocols;

namespace {

constexpr uint32_t HeroDataErrorText = 3080;
constexpr uint32_t DataErrorText = 1003;

// A success without a record keeps the one held rather than leaving the account without any.
void Replace(const std::shared_ptr<Structure::SupportData>& record) {
    if (record) GData::Get<SupportManager>().SetSupportData(record);
    // Raised even when the reply carried no record, so a listener can be called with the store
    // unchanged.
    SupportProtocolHandle::UpdateSupportAction().Raise();
}

}  // namespace

SupportProtocolHandle::SupportProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_LoadSupport>(this, &SupportProtocolHandle::Handle);
    router.Register<M2C_UpdateSupportHero>(this, &SupportProtocolHandle::Handle);
    router.Register<M2C_AutoEditSupport>(this, &SupportProtocolHandle::Handle);
}

Velmo::Platform::EventSource<>& SupportProtocolHandle::UpdateSupportAction() {
    // Built on first use, so a listener can subscribe without holding a handler object.
    static Velmo::Platform::EventSource<> event;
    return event;
}

void SupportProtocolHandle::Handle(const M2C_LoadSupport& message) {
    Velmo::Loggers::Logger::Instance().Debug("Handle M2C_LoadSupport");
    GData::Get<SupportManager>().LoadSupportData(message.SupportData);
    // Has to come after the load, since LoadSupportData is what turns this store's DataLoaded
    // true.
    MainScreen::CheckLoadTheOpenMainScreen();
}

void SupportProtocolHandle::Handle(const M2C_UpdateSupportHero& message) {
    switch (message.Result) {
    case M2C_UpdateSupportHero::ResultType::Success: Replace(message.UpdateSupport); break;
    case M2C_UpdateSupportHero::ResultType::HeroDataError: AlertWnd::Create(HeroDataErrorText, 0); break;
    case M2C_UpdateSupportHero::ResultType::DataError: AlertWnd::Create(DataErrorText, 0); break;
    default: break;
    }
}

void SupportProtocolHandle::Handle(const M2C_AutoEditSupport& message) {
    switch (message.Result) {
    case M2C_AutoEditSupport::ResultType::Success: Replace(message.UpdateSupport); break;
    case M2C_AutoEditSupport::ResultType::DataError: AlertWnd::Create(DataErrorText, 0); break;
    default: break;
    }
}
