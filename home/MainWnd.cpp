#include "home/MainWnd.h"

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "app/Managers/CoinManager.h"
#include "app/Screens/MainScreen.h"
#include "core/Text/Format.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/ExpSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "equipment/BadgeWnd.h"
#include "heroes/HeroWnd.h"
#include "stages/OpenMapInfo.h"
#include "team/EditTeamWnd.h"
#include "ui/Kit/Bound.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"

using namespace Velmo::Engine;
using GameCore::GameSettingContextExtensions;

const std::string MainWnd::Path = WindowPath::InBundles("GUI/MainWnd/MainWnd");
Ref<MainWnd> MainWnd::Instance;

namespace {

void BuildMainWnd(SceneObject& root) {
    WindowBuilder<MainWnd> b(root);
    b.object("Panel");
    b.label("Panel/PlayerInfo/PlayerName", &MainWnd::PlayerName);
    b.label("Panel/PlayerInfo/PlayerLevel", &MainWnd::PlayerLevel);
    b.image("Panel/PlayerInfo/ExpBar", &MainWnd::ExpBar);
    b.label("Panel/PlayerInfo/ExpValue", &MainWnd::ExpValue);
    b.label("Panel/PlayerInfo/NextLevelTip/NextLevelNeedExp", &MainWnd::NextLevelNeedExp);
    b.label("Panel/Coin/Money", &MainWnd::Money);
    b.label("Panel/Coin/Point", &MainWnd::Point);
    b.button("Panel/SettingBtn", &MainWnd::ClickSetting);
    b.button("Panel/HeroBtn", &MainWnd::ClickHeroBtn);
    b.button("Panel/EditTemmBtn", &MainWnd::ClickEditTeam);
    b.button("Panel/DrawCardBtn", &MainWnd::ClickDrawCard);
    b.button("Panel/WarehouseBtn", &MainWnd::ClickWarehouseBtn);
    b.button("Panel/BadgeBtn", &MainWnd::ClickBadgeBtn);
    b.button("Panel/ShopBtn", &MainWnd::ClickShop);
    b.button("Panel/ExploreBtn", &MainWnd::ClickExploreBtn);
    b.button("Panel/SallyBtn", &MainWnd::ClickSally);
    root.setActive(false);
}

const AssetRegistration g_Registration(MainWnd::Path, BuildMainWnd);

// The level row after this level, or none (in unsigned arithmetic, so no level overflows).
const GameCore::ExpSetting* NextLevelRow(int32_t level) {
    const auto& table = GData::Settings().Exp;
    return table ? table->Find(static_cast<uint32_t>(level) + 1u) : nullptr;
}

}  // namespace

Routine MainWnd::Create(Velmo::Engine::SceneObject& parent) {
    Routine load = WindowLoader::Load<MainWnd>(Path, &parent, nullptr, [](MainWnd& w) { Instance = &w; });
    co_await std::move(load);
}

void MainWnd::start() {
    MainScreen::OutChangeMask();
    // The panel is filled once here; afterwards the coins follow the coin store while the window
    // lives, the rest the account updates.
    UpdatePlayerInfo();
    m_Events.Listen(CoinManager::UpdateCoinAction(), *this, &MainWnd::UpdateCoin);
}

void MainWnd::UpdatePlayerInfo() {
    UpdateName();
    const ::Character& character = GData::Character();
    const int32_t level = character.Level();
    const int64_t exp = character.Exp();
    if (PlayerLevel) PlayerLevel->setText(GameSettingContextExtensions::Format(GData::Settings(), 2006, level));
    const float rate = GetExpRate(level, exp);
    if (ExpBar) ExpBar->setFillAmount(rate);
    const float percent = rate * 100.0f;
    if (ExpValue) ExpValue->setText(std::to_string(static_cast<int32_t>(percent)) + "%");
    // At the highest level there is no need to show.
    if (const auto* next = NextLevelRow(level); next && NextLevelNeedExp) {
        const int64_t need = next->PlayerExp - exp;
        NextLevelNeedExp->setText(
            GameSettingContextExtensions::Format(GData::Settings(), 2072, Velmo::Text::Format("{0:###,###}", need)));
    }
    UpdateCoin();
}

void MainWnd::UpdateName() {
    if (PlayerName) PlayerName->setText(GData::Character().Name());
}

void MainWnd::UpdateCoin() {
    if (Point) Point->setText(std::to_string(GData::CoinManager().TotalPoint()));
    if (Money) Money->setText(std::to_string(GData::CoinManager().Money()));
}

// The press road the feature buttons share: busy and back key locked while the loading mask
// comes up, both freed before the feature opens.
void MainWnd::PressFeature(std::function<void(MainWnd&)> open) {
    if (ButtonIsAni) return;
    ButtonIsAni = true;
    m_EscapeLock.Hold();
    MainScreen::IntoChangeMask(Kit::Bound(*this,
                                          [open = std::move(open)](MainWnd& wnd) {
                                              wnd.m_EscapeLock.Release();
                                              wnd.ButtonIsAni = false;
                                              open(wnd);
                                          }),
                               ChangeMask::MaskType::LOADING, true);
}

void MainWnd::ClickSetting() {
    PressFeature([](MainWnd& wnd) { MainScreen::OpenSetting(wnd.sceneObject(), nullptr, nullptr, nullptr); });
}

void MainWnd::ClickHeroBtn() {
    PressFeature([](MainWnd& wnd) {
        destroy(&wnd.sceneObject());
        MainScreen::OpenHeroWnd(HeroWndInfo{});
    });
}

void MainWnd::ClickEditTeam() {
    PressFeature([](MainWnd& wnd) {
        destroy(&wnd.sceneObject());
        MainScreen::OpenEditTeamWnd(EditTeamWnd::EditType::EditTeam);
    });
}

void MainWnd::ClickDrawCard() {
    PressFeature([](MainWnd& wnd) {
        // The tutorial pool's id; 0 opens the window at its first page.
        const int64_t pool = GuideWnd::Instance ? -1 : 0;
        destroy(&wnd.sceneObject());
        MainScreen::OpenDrawCardWnd(pool);
    });
}

void MainWnd::ClickShop() {
    PressFeature([](MainWnd& wnd) {
        destroy(&wnd.sceneObject());
        // 0 opens the shop list.
        MainScreen::OpenShop(0, nullptr);
    });
}

void MainWnd::ClickExploreBtn() {
    PressFeature([](MainWnd& wnd) {
        destroy(&wnd.sceneObject());
        MainScreen::OpenExplore(nullptr);
    });
}

void MainWnd::ClickSally() {
    PressFeature([](MainWnd& wnd) {
        destroy(&wnd.sceneObject());
        MainScreen::OpenMapWnd(OpenMapInfo());
    });
}

void MainWnd::ClickWarehouseBtn() {
    PressFeature([](MainWnd& wnd) {
        Ref<MainWnd> self(&wnd);
        MainScreen::OpenWarehouse(
            &wnd.sceneObject(), nullptr,
            [self] {
                if (self) self->UpdateCoin();
            },
            nullptr);
    });
}

void MainWnd::ClickBadgeBtn() {
    PressFeature([](MainWnd& wnd) {
        destroy(&wnd.sceneObject());
        // Home shows no hero picture of its own: the badge window shows its default hero.
        MainScreen::OpenBadgeWnd(BadgeWndInfo{}, nullptr);
    });
}

float MainWnd::GetExpRate(int32_t level, int64_t exp) {
    const auto* next = NextLevelRow(level);
    if (!next || next->PlayerExp < 1) return 0.0f;
    if (exp >= next->PlayerExp) return 1.0f;
    const float have = static_cast<float>(exp);
    const float need = static_cast<float>(next->PlayerExp);
    return have / need;
}
