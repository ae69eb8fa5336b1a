// The battle window's end of battle: the orders sent with the end request under the connecting
// mask, its time-out and resend, the reply applied (record gone, mask out, the first clear's story,
// then the report), and the way out after an accepted retreat.
#include <functional>
#include <memory>
#include <utility>

#include "app/GData.h"
#include "app/Network/Network.h"
#include "app/Platform/PlatformServices.h"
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

using namespace Velmo::Engine;
using GameCore::BattleSystem::Protocols::C2M_BattleEnd;
using GameCore::BattleSystem::Protocols::M2C_BattleEnd;

namespace {

constexpr float kBgmFadeSeconds = 2.0f;
constexpr float kWinBannerHoldSeconds = 0.7f;

// Without the screen router there is no mask to wait for; the step runs at once.
void AfterMaskOut(std::function<void()> next) {
    if (MainScreen::Instance())
        MainScreen::OutChangeMask(std::move(next));
    else
        next();
}

}  // namespace

void BattleWnd::SubscribeBattleEvents() {
    UnsubscribeBattleEvents();
    Ref<BattleWnd> self(this);
    m_BattleEndSubscription = BattleProtocolHandle::BattleEndResponse.Subscribe([self](const M2C_BattleEnd& protocol) {
        if (self) self->BattleEnd(protocol);
    });
    m_ExitBattleSubscription = BattleProtocolHandle::ExitBattleResponse.Subscribe([self] {
        if (self) self->RetreateBattle();
    });
}

void BattleWnd::UnsubscribeBattleEvents() {
    if (m_BattleEndSubscription) BattleProtocolHandle::BattleEndResponse.Unsubscribe(m_BattleEndSubscription);
    if (m_ExitBattleSubscription) BattleProtocolHandle::ExitBattleResponse.Unsubscribe(m_ExitBattleSubscription);
    m_BattleEndSubscription = 0;
    m_ExitBattleSubscription = 0;
}

void BattleWnd::SendBattleEnd() {
    if (ProtocolLock || !Model || m_EndApplied) return;
    ProtocolLock = true;
    Ref<BattleWnd> self(this);
    auto send = [self] {
        if (!self || !self->Model) return;
        auto request = std::make_shared<C2M_BattleEnd>();
        request->Data = self->Model->BattleData();
        for (const auto& order : self->Model->BattleOrders) request->Orders.push_back(order);
        Network::SendProtocol<M2C_BattleEnd>(
            std::move(request),
            [self] {
                if (self) self->SendBattleEndTimeout();
            },
            BattleEndTimeoutSecs);
    };
    if (MainScreen::Instance())
        MainScreen::IntoChangeMask(send, ChangeMask::MaskType::CONNECTING, false);
    else
        send();
}

void BattleWnd::SendBattleEndTimeout() {
    ProtocolLock = false;
    if (m_EndApplied) return;
    CloseEndDialog();
    Ref<BattleWnd> self(this);
    // Declining leaves the player a way on: the mask lifts and the next question offers the send
    // again or leaving the battle, which drops the record and with it the result.
    auto decline = [self] {
        if (!self) return;
        self->m_EndDialog = nullptr;
        MainScreen::OutChangeMask();
        self->m_EndDialog = AlertYesNoWnd::Create(
            LeaveOrResendText,
            [self] {
                if (!self) return;
                self->m_EndDialog = nullptr;
                self->SendBattleEnd();
            },
            [self] {
                if (!self) return;
                self->m_EndDialog = nullptr;
                self->ExitBattle(ReportEndActionType::GoToMainWnd, 0);
            },
            0.0f);
    };
    m_EndDialog = AlertYesNoWnd::Create(
        ResendText,
        [self] {
            if (!self) return;
            self->m_EndDialog = nullptr;
            self->SendBattleEnd();
        },
        decline, 0.0f);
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
    ProtocolLock = true;
    // A reply that comes while the time-out's question is open answers it.
    CloseEndDialog();
    if (auto* prefs = PlatformServices::Current().Preferences.get()) prefs->DeleteKey(BattleRecordKey());
    if (UpanishadsControl) UpanishadsControl->Close();
    auto reply = std::make_shared<const M2C_BattleEnd>(protocol);
    Ref<BattleWnd> self(this);
    AfterMaskOut([self, reply] {
        if (!self) return;
        const uint32_t endDialog = self->Model ? self->Model->EndDialog() : 0;
        if (BattleExtensions::FirstPass(reply.get()) && endDialog != 0 && MainScreen::Instance()) {
            MainScreen::IntoChangeMask(
                [self, reply, endDialog] {
                    DialogWndCreateArgs args;
                    args.Parent = GData::MainCanvas;
                    args.CanSkip = true;
                    args.DialogId = endDialog;
                    args.RestoreOriginBgm = true;
                    args.BackAction = [self, reply] {
                        if (!self) return;
                        Routine report = self->OpenReport(reply);
                        self->startRoutine(std::move(report));
                    };
                    MainScreen::OpenDialog(args);
                },
                ChangeMask::MaskType::LOADING, false);
            return;
        }
        Routine report = self->OpenReport(reply);
        self->startRoutine(std::move(report));
    });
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
    Ref<BattleWnd> self(this);
    report->CloseAction = [self](ReportEndActionType endActionType, uint32_t parameter) {
        if (self) self->ExitBattle(endActionType, static_cast<int32_t>(parameter));
    };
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
    Ref<BattleWnd> self(this);
    AfterMaskOut([self] {
        if (!self) return;
        if (self->Model)
            self->ExitBattle(ReportEndActionType::RetreateBattle, static_cast<int32_t>(self->Model->Parameter()));
        else
            self->ExitBattle(ReportEndActionType::GoToMainWnd, 0);
    });
}
