// The battle window's end of battle: the orders sent with the end request under the connecting
// mask, its time-out and resend, the reply applied (record gone, mask out, the first clear's story,
// then the report), and the way out after an accepted retreat.
#include <functional>
#include <memory>
#include <utility>

#include "app/GData.h"
#include "app/Platform/PlatformServices.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Screens/MainScreen.h"
#include "app/Sound/SoundManager.h"
#include "battle/BattleExtensions.h"
#include "battle/BattleProtocolHandle.h"
#include "battle/BattleReport.h"
#include "battle/SkillSetIn.h"
#include "battle/BattleWnd.h"
#include "engine/Console.h"
#include "engine/Scene/Scene.h"
#include "gamecore/BattleSystem/Protocols/BattleEndProtocols.h"
#include "gamecore/BattleSystem/Protocols/BattleProtocols.h"
#include "ui/Dialogs/AlertYesNoWnd.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Kit/Bound.h"

using namespace Velmo::Engine;
using GameCore::BattleSystem::Protocols::C2M_BattleEnd;
using GameCore::BattleSystem::Protocols::M2C_BattleEnd;

namespace {

constexpr float kBgmFadeSeconds = 2.0f;
constexpr float kWinBannerHoldSeconds = 0.7f;

}  // namespace

void BattleWnd::SubscribeBattleEvents() {
    m_Events.Clear();
    m_Events.Listen(BattleProtocolHandle::BattleEndResponse, *this, &BattleWnd::BattleEnd);
    m_Events.Listen(BattleProtocolHandle::ExitBattleResponse, *this, &BattleWnd::RetreateBattle);
}

void BattleWnd::SendBattleEnd() {
    if (m_EndRequest.Pending() || !Model || m_EndApplied) return;
    auto request = std::make_shared<C2M_BattleEnd>();
    request->Data = Model->BattleData();
    for (const auto& order : Model->BattleOrders) request->Orders.push_back(order);
    // Without the screen router no mask comes up to wait for; the end still has to go out.
    m_EndRequest.Send<M2C_BattleEnd>(std::move(request),
                                     {.Blur = false,
                                      .WhenCovered = MainScreen::Instance() != nullptr,
                                      .OnTimeout = Kit::Bound(*this, &BattleWnd::SendBattleEndTimeout)});
}

void BattleWnd::SendBattleEndTimeout() {
    if (m_EndApplied) return;
    CloseEndDialog();
    const auto resend = Kit::Bound(*this, [](BattleWnd& wnd) {
        wnd.m_EndDialog = nullptr;
        wnd.SendBattleEnd();
    });
    // Declining leaves the player a way on: the next question offers the send again or leaving
    // the battle, which drops the record and with it the result.
    auto decline = Kit::Bound(*this, [resend](BattleWnd& wnd) {
        wnd.m_EndDialog = nullptr;
        wnd.m_EndDialog = AlertYesNoWnd::Create(LeaveOrResendText, resend,
                                                Kit::Bound(wnd,
                                                           [](BattleWnd& w) {
                                                               w.m_EndDialog = nullptr;
                                                               w.ExitBattle(ReportEndActionType::GoToMainWnd, 0);
                                                           }),
                                                0.0f);
    });
    m_EndDialog = AlertYesNoWnd::Create(ResendText, resend, decline, 0.0f);
}

void BattleWnd::CloseEndDialog() {
    if (!m_EndDialog) return;
    m_EndDialog->sceneObject().setActive(false);
    destroy(&m_EndDialog->sceneObject());
    m_EndDialog = nullptr;
}

void BattleWnd::BattleEnd(const M2C_BattleEnd& protocol) {
    // A reply to a resend after a late one changes nothing here; the stores took it already.
    if (m_EndApplied) return;
    m_EndApplied = true;
    // A reply that comes while the time-out's question is open answers it.
    CloseEndDialog();
    if (auto* prefs = PlatformServices::Current().Preferences.get()) {
        prefs->DeleteKey(BattleRecordKey());
        PlayerPrefsManager::Commit();
    }
    if (UpanishadsControl) UpanishadsControl->Close();
    auto reply = std::make_shared<const M2C_BattleEnd>(protocol);
    // The request's mask is gone already: the reply ended it.
    auto openReport = Kit::Bound(*this, [reply](BattleWnd& wnd) { wnd.startRoutine(wnd.OpenReport(reply)); });
    const uint32_t endDialog = Model ? Model->EndDialog() : 0;
    if (BattleExtensions::FirstPass(reply.get()) && endDialog != 0 && MainScreen::Instance()) {
        MainScreen::IntoChangeMask(
            [openReport, endDialog] {
                DialogWndCreateArgs args;
                args.Parent = GData::MainCanvas;
                args.CanSkip = true;
                args.DialogId = endDialog;
                args.RestoreOriginBgm = true;
                args.BackAction = openReport;
                MainScreen::OpenDialog(args);
            },
            ChangeMask::MaskType::LOADING, false);
        return;
    }
    openReport();
}

Routine BattleWnd::OpenReport(std::shared_ptr<const M2C_BattleEnd> protocol) {
    if (!protocol) co_return;
    if (GData::Sound) GData::Sound->FadeOutBGM(kBgmFadeSeconds);
    const bool isWin = protocol->Result == M2C_BattleEnd::ResultType::WIN;
    BattleReport* templ = BattleReportTemplate ? BattleReportTemplate->getComponent<BattleReport>() : nullptr;
    if (!templ || !InterfaceParent) {
        // Without the report nothing else leads out of the battle.
        Console::warning("Battle report missing: the battle is left without it");
        ExitBattle(ReportEndActionType::GoToMainWnd, 0);
        co_return;
    }
    Ref<BattleReport> report = &ComponentExtension::Duplicate(*templ, InterfaceParent.get(), ReportPosition, false);
    report->Data = protocol;
    report->FinalAttackHero = Model ? Model->FinalAttackHero() : nullptr;
    report->LoadInfo = LoadInfo;
    report->CloseAction = Kit::Bound(*this, [](BattleWnd& wnd, ReportEndActionType endActionType, uint32_t parameter) {
        wnd.ExitBattle(endActionType, static_cast<int32_t>(parameter));
    });
    report->sceneObject().setActive(true);
    while (report && !report->Started) co_await NextFrame{};
    if (!report) co_return;

    if (isWin && MissonComplete) {
        MissonComplete->sceneObject().setActive(true);
        MissonComplete->play("P2");
        // A banner without the state has nothing to hold.
        if (MissonComplete->isInState("P2")) co_await WaitForSeconds{kWinBannerHoldSeconds};
    }
    if (!report) co_return;
    Routine animation = report->PlayAnimation();
    report->startRoutine(std::move(animation));
}

void BattleWnd::RetreateBattle() {
    // The retreat's mask is gone already: the reply ended its request.
    if (Model)
        ExitBattle(ReportEndActionType::RetreateBattle, static_cast<int32_t>(Model->Parameter()));
    else
        ExitBattle(ReportEndActionType::GoToMainWnd, 0);
}
