/*
 * Runs the page shown before a battle: it hosts the team editor, shows AP and the stage's cost,
 * keeps the auto-battle switch and sends the player into the fight. start() creates the editor
 * panel and its subscriptions and then calls Open(), which fills the page from Info. ClickSally
 * checks the team and the AP, then either locks the page and sends the battle request or leads
 * into the refill dialogs. Connecting and the editor's action lock are set together there and
 * lifted together by CreateBattleUnlock. The auto-battle choice is saved through SetAutoText
 * whenever a tap or drag has settled.
 */
#include "team/TeamSelect.h"

#include <algorithm>
#include <cmath>

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "app/Managers/CoinManager.h"
#include "app/Platform/PlatformServices.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Sound/SoundManager.h"
#include "battle/BattleProtocolHandle.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/PointerEvents.h"
#include "engine/UI/WindowBuilder.h"
#include "equipment/ItemManager.h"
#include "equipment/UseItemInfo.h"
#include "equipment/UseItemWnd.h"
#include "gamecore/FatigueSystem/FatigueBase/CharacterFatigueManagerBase.h"
#include "gamecore/FatigueSystem/Protocols/FatigueProtocols.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ShopSystem/ShopItemSetting.h"
#include "team/EditTeamManager.h"
#include "team/EditTeamProtocolHandle.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Items/SelectItemWnd.h"
#include "ui/Kit/Bound.h"

using namespace Velmo::Engine;
using GameCore::GameSettingContextExtensions;
using GameCore::FatigueSystem::FatigueBase::ICharacterFatigueManagerBase;

namespace {

// Null when the store is absent or holds another type. ReadAP turns that into 0 of 0, so a caller
// that must tell "no manager" from "no AP" has to test this too.
const ICharacterFatigueManagerBase* Fatigue() {
    return dynamic_cast<const ICharacterFatigueManagerBase*>(GData::Find(StoreSlot::FatigueManager));
}

struct APNow {
    int32_t AP = 0;
    int32_t Max = 0;
};

APNow ReadAP() {
    const auto* fatigue = Fatigue();
    if (!fatigue) return {};
    APNow now;
    now.Max = fatigue->GetMaxAP(GData::Character().Level());
    // GetAP takes the maximum as an argument, so Max has to be read first.
    now.AP = fatigue->GetAP(GData::ServerTime(), now.Max);
    return now;
}

void CloseVoice() {
    if (GData::Sound) GData::Sound->CloseVoice();
}

// Outside a scene the time reads as 0.
float Now(const Component& c) { return c.scene() ? static_cast<float>(c.scene()->time().time) : 0.0f; }

}  // namespace

std::string TeamSelect::APText(int32_t ap, int32_t max) {
    // The colour changes only above the maximum: 121 of 120 takes FF0000, while 120 of 120 keeps
    // 4FEAFC.
    return GameSettingContextExtensions::Format(GData::Settings(), APFormatText,
                                                std::string(ap > max ? "FF0000" : "4FEAFC"), ap, max);
}

float TeamSelect::APFill(int32_t ap, int32_t max) {
    // A maximum below 1 shows a full bar and avoids a division by zero. Otherwise 30 of 120 fills
    // 0.25, and 150 of 120 is held at 1.
    if (max < 1) return 1.0f;
    return std::clamp(static_cast<float>(ap) / static_cast<float>(max), 0.0f, 1.0f);
}

// Lists the held AP items first and the points entry last. An empty result means that the player
// holds none and that the shop row or the points item is not set up.
std::vector<TeamSelect::ItemPtr> TeamSelect::GetAddAPItem() {
    std::vector<ItemPtr> items;
    if (GData::IsInstalled(StoreSlot::ItemManager))
        for (const auto& item : GData::Get<ItemManager>().GetItems(GameCore::ItemSystem::ItemFeature::AP))
            items.push_back(item);
    const auto& settings = GData::Settings();
    const int32_t shopId =
        GameSettingContextExtensions::GetIntParameter(settings, GameCore::ParameterDefine::Add_AP_Shop_Id, 0);
    // The parameter defaults to 0, so the test for a positive id covers a missing setting and
    // keeps a negative one out of the unsigned cast.
    const auto* shop = shopId > 0 && settings.ShopItem ? settings.ShopItem->Find(static_cast<uint32_t>(shopId)) : nullptr;
    const auto* point = settings.Item ? settings.Item->Find(PointItemId) : nullptr;
    // The points entry stands whatever the player holds: its own use dialog refuses a price the
    // points do not cover (the AP bar's chooser offers it only to a player who can pay).
    if (shop && point && point->ItemFeature == GameCore::ItemSystem::ItemFeature::FreePoint) {
        // A new record made for the list, not one taken from the item manager; its amount of 0
        // says nothing about the points held.
        auto record = std::make_shared<GameCore::ItemSystem::Protocols::Structure::ItemData>();
        record->ItemId = PointItemId;
        record->Amount = 0;
        items.push_back(std::move(record));
    }
    return items;
}

void TeamSelect::start() {
    transform().setLocalScale(Vector3::one());
    // The panel must exist before the code below hooks its callbacks, so this comes ahead of the
    // Open() at the end, which calls it again.
    SetEditTeam();
    IsAutoBattle = PlayerPrefsManager::AutoBattle();
    // On rests at minMobileX and off at maxMobileX; the click, the drag and the glide keep to the
    // same two ends.
    if (AutoBtn) AutoBtn->transform().setLocalPosition({IsAutoBattle ? minMobileX : maxMobileX, 0, 0});
    SetAutoText();
    if (EditTeamObj) {
        // The hero picker opens over this page, not over the whole screen.
        if (TeamDrag* pager = EditTeamObj->TeamDragObj.get()) {
            pager->SelectHeroParent = &sceneObject();
            for (auto& team : pager->Teams)
                if (team) team->SelectHeroParent = &sceneObject();
        }
        // Only remembers the hero; ResetEditTeam plays the voice once an update has come back.
        EditTeamObj->SelectEditHeroAction = [this](TeamHeroes::HeroPtr hero) { SelectEditHero = std::move(hero); };
        // Looks up the page's own action at the time of the call, so it may be set after start()
        // or not at all.
        EditTeamObj->OpenHeroWndAction = [this](const EditOpenHeroInfo& info) {
            if (OpenHeroWndAction) OpenHeroWndAction(info);
        };
    }
    // Both updates lead to the same reset, so ResetEditTeam has to cope with running twice for one
    // change.
    m_Events.Listen(EditTeamProtocolHandle::UpdateTeamHeroAction(), *this, &TeamSelect::ResetEditTeam);
    m_Events.Listen(EditTeamProtocolHandle::UpdateTeamInfoAction(), *this, &TeamSelect::ResetEditTeam);
    m_Events.Listen(EditTeamProtocolHandle::ReleaseEditTeamAction(), [this] {
        if (EditTeamObj) EditTeamObj->ReleaseEditTeamCallBack();
    });
    m_Events.Listen(EditTeamProtocolHandle::AutoEditTeamAction(),
                    [this](const GameCore::EditTeamSystem::Protocols::M2C_AutoEditTeam& reply) {
                        if (EditTeamObj) EditTeamObj->AutoEditTeamCallBack(reply);
                    });
    m_Events.Listen(BattleProtocolHandle::CreateBattleFailAction, *this, &TeamSelect::CreateBattleUnlock);
    // The subscription hands back a function that ends it, which onDestroy calls.
    if (SubscribeAddAPResponse) m_EndAPRefill = SubscribeAddAPResponse(Kit::Bound(*this, &TeamSelect::UpdateAP));
    // Open() stops early until this is set, so it has to come before the call.
    Started = true;
    Open();
}

void TeamSelect::onDestroy() {
    // Empty when no subscription was made, hence the test.
    if (m_EndAPRefill) m_EndAPRefill();
    m_EndAPRefill = nullptr;
}

// Pushed on enable and removed on disable, so the escape entry is held only while the page is
// enabled.
void TeamSelect::onEnable() { m_Escape.Push(Kit::Bound(*this, &TeamSelect::ClickBack)); }

void TeamSelect::onDisable() { m_Escape.Remove(); }

void TeamSelect::SetEditTeam() {
    TeamHeroes::BattleHeroPtr support = Info ? Info->GetSelectBattleHero() : nullptr;
    // An existing panel is only given the current support hero and refreshed; the prefab is loaded
    // just once it is needed.
    if (EditTeamObj) {
        EditTeamObj->SelectSupportHero = std::move(support);
        EditTeamObj->SetEditTeam();
        return;
    }
    auto prefab = AssetCatalogue::instance().load<Prefab>(EditTeam::Path);
    const EditTeam* source = prefab ? prefab->component<EditTeam>() : nullptr;
    // Without the prefab EditTeamObj stays null, which is why its users test it. The next Open()
    // with Info set tries again.
    if (!source) return;
    SceneObject& parent = EditTeamParent ? *EditTeamParent : sceneObject();
    EditTeam& panel = scene()->instantiate(*source, &parent);
    panel.sceneObject().setName("EditTeam");
    panel.SelectSupportHero = std::move(support);
    // A saved team outside the range is pulled to the nearest end: -1 becomes 0, and TeamCount
    // becomes TeamCount - 1. The choice is set before the panel is activated.
    panel.SelectTeam = std::clamp(PlayerPrefsManager::SallyTeam(), 0, EditTeam::TeamCount - 1);
    panel.sceneObject().setActive(true);
    EditTeamObj = &panel;
}

void TeamSelect::Open() {
    sceneObject().setActive(true);
    // The object is activated even when the page cannot be filled yet. If start() has not run, it
    // calls Open() again when it does; without Info the old contents stay.
    if (!Started || !Info) return;
    const SallyData data = Info->GetSallyData();
    // The list index is the element number, so the order in which BuildTeamSelect appends the
    // icons matters.
    for (size_t i = 0; i < MonsterElements.size(); ++i)
        if (MonsterElements[i])
            MonsterElements[i]->setActive(
                std::find(data.Elements.begin(), data.Elements.end(), static_cast<int32_t>(i)) != data.Elements.end());
    UpdateAP();
    if (StageAP)
        StageAP->setText(GameSettingContextExtensions::GetString(GData::Settings(), StageAPText) + " " +
                         std::to_string(Info->CostAP()));
    SetEditTeam();
}

void TeamSelect::UpdateAP() {
    const APNow now = ReadAP();
    UpdateStringBuffer = APText(now.AP, now.Max);
    if (APValue) APValue->setText(UpdateStringBuffer);
    if (APBar) APBar->setFillAmount(APFill(now.AP, now.Max));
    // Any refresh, also one caused by a refill reply, puts the next timed one a full second away.
    NextUpdateFatigueUITime = Now(*this) + 1.0f;
}

void TeamSelect::update() {
    if (Started && Now(*this) >= NextUpdateFatigueUITime) UpdateAP();
}

void TeamSelect::ResetEditTeam() {
    // Cleared after playing, so when a hero update and a team update both arrive, the voice line
    // is heard once.
    if (SelectEditHero) {
        TeamHeroes::PlayEditTeamVoice(SelectEditHero);
        SelectEditHero = nullptr;
    }
    if (EditTeamObj) EditTeamObj->ResetEditTeam();
}

void TeamSelect::ClickSally() {
    // Connecting turns away a second tap while a battle request is out.
    if (!Info || !EditTeamObj || Connecting) return;
    if (!GData::IsInstalled(StoreSlot::EditTeamManager)) return;
    const auto team = GData::Get<EditTeamManager>().GetEditTeam(EditTeamObj->SelectTeam);
    if (!team) return;
    // One entry with a hero id is enough; null entries and empty ids count as free places.
    const bool anyHero = std::any_of(team->EditDatas.Items().begin(), team->EditDatas.Items().end(),
                                     [](const auto& entry) { return entry && !entry->HeroUid.IsEmpty(); });
    if (!anyHero) {
        AlertWnd::Create(NoHeroTitleText, NoHeroText, NoHeroButtonText);
        return;
    }
    const APNow now = ReadAP();
    // The manager is tested as well because ReadAP gives 0 without one, and a stage costing 0
    // would otherwise pass.
    if (Fatigue() && now.AP >= Info->CostAP()) {
        // Locked before the request goes out, so an unlock arriving during the send is not
        // overwritten afterwards.
        Connecting = true;
        EditTeamObj->SetActionLock(true);
        // Read once, so the saved team and the team in the request are the same.
        const int32_t selectTeam = EditTeamObj->SelectTeam;
        CloseVoice();
        {
            // The old record goes with the team's choice in one commit.
            const PlayerPrefsManager::Batch sortie;
            PlatformServices::RequirePreferences().DeleteKey(PlayerPrefsManager::AccountKey("BattleRecord"));
            PlayerPrefsManager::SetSallyTeam(selectTeam);
        }
        // A false result unlocks at once; a later failure unlocks through the bound callback or
        // CreateBattleFailAction.
        if (!Info->SendBattleProtocol(selectTeam, m_Sally, Kit::Bound(*this, &TeamSelect::CreateBattleUnlock)))
            CreateBattleUnlock();
        return;
    }
    if (GetAddAPItem().empty()) {
        AlertWnd::Create(NoRefillItemText, 0);
        return;
    }
    OpenRefill();
}

void TeamSelect::OpenRefill() {
    const APNow now = ReadAP();
    // Also reached when the stage costs more than the maximum: with 120 of 120 AP and a cost of
    // 130, the player gets the full notice and no item choice.
    if (now.AP >= now.Max) {
        AlertWnd::Create(APFullText, 0);
        return;
    }
    OpenItemChoice();
}

void TeamSelect::OpenItemChoice() {
    // Built anew each time, because the use dialog can lead back here after the player's items
    // have changed. That is also why the empty case is tested again after ClickSally.
    auto items = GetAddAPItem();
    if (items.empty()) {
        AlertWnd::Create(NoItemAtRefillText, 0);
        return;
    }
    const auto& settings = GData::Settings();
    startRoutine(SelectItemWnd::Create(
        GameSettingContextExtensions::GetString(settings, RefillTitleText),
        GameSettingContextExtensions::GetString(settings, RefillMessageText), std::move(items),
        Kit::Bound(*this, [](TeamSelect& page, std::shared_ptr<GameCore::ItemSystem::Protocols::Structure::ItemData> item) {
            // Without an item the refill ends here and no use dialog opens.
            if (!item) return;
            auto info = std::make_shared<UseItemInfo>(UseItemInfo::InfoFeature::AddAP, item);
            // The first callback uses the item; the second returns to the item choice, so the two
            // dialogs can alternate.
            page.startRoutine(UseItemWnd::Create(info, Kit::Bound(page, &TeamSelect::UseRefillItem),
                                                 Kit::Bound(page, &TeamSelect::OpenItemChoice)));
        })));
}

void TeamSelect::UseRefillItem(UseItemInfo& info) {
    auto request = info.GetProtocol();
    // Nothing is sent when the info yields no request. The AP display is not changed here;
    // UpdateAP is bound to the refill response in start().
    if (!request) return;
    m_Refill.Send<GameCore::FatigueSystem::Protocols::M2C_AddAP>(request, {.WhenCovered = true});
}

// Sets fixed values instead of toggling, so two failure paths reporting the same battle do no
// harm.
void TeamSelect::CreateBattleUnlock() {
    if (EditTeamObj) EditTeamObj->SetActionLock(false);
    Connecting = false;
}

void TeamSelect::SetAutoText() {
    if (OnText) OnText->color = IsAutoBattle ? OnColor : OffColor;
    if (OffText) OffText->color = IsAutoBattle ? OffColor : OnColor;
    // Besides colouring the labels this saves the choice, so every path that changes IsAutoBattle
    // has to end here.
    PlayerPrefsManager::SetAutoBattle(IsAutoBattle);
}

void TeamSelect::ClickAutoBtn() {
    // A click raised during a drag is ignored; otherwise the click and the end of the drag would
    // each flip the setting and cancel out.
    if (AutoBtnDraging) return;
    IsAutoBattle = !IsAutoBattle;
    if (AutoBtnTweenP) {
        AutoBtnTweenP->from = {maxMobileX, 0, 0};
        AutoBtnTweenP->to = {minMobileX, 0, 0};
        AutoBtnTweenP->duration = KnobTweenSecs;
        // The tween runs from the off end to the on end, so true plays it forward and false plays
        // it back.
        AutoBtnTweenP->Play(IsAutoBattle);
    } else if (AutoBtn) {
        AutoBtn->transform().setLocalPosition({IsAutoBattle ? minMobileX : maxMobileX, 0, 0});
    }
    SetAutoText();
}

void TeamSelect::BeginDragAuto(const PointerEventData&) { AutoBtnDraging = true; }

void TeamSelect::OnDragAuto(const PointerEventData& e) {
    // Both labels take the on colour while the knob is held; SetAutoText restores the contrast
    // once it has settled.
    if (OnText) OnText->color = OnColor;
    if (OffText) OffText->color = OnColor;
    if (!AutoBtn) return;
    Vector3 p = AutoBtn->transform().localPosition();
    // Adds the pointer's movement but holds the knob between its two ends. std::clamp needs
    // minMobileX to be no greater than maxMobileX.
    p.x = std::clamp(p.x + e.delta.x, minMobileX, maxMobileX);
    AutoBtn->transform().setLocalPosition(p);
}

void TeamSelect::EndDragAuto(const PointerEventData&) {
    AutoBtnDraging = false;
    // One glide at a time: a drag that ends during a glide starts no second routine and does not
    // flip the setting again.
    if (AutoBtnMoving) return;
    AutoBtnMoving = true;
    startRoutine(GlideKnob());
}

Routine TeamSelect::GlideKnob() {
    // Any finished drag flips the setting, wherever the knob was let go; the knob then glides from
    // there to the end that matches.
    IsAutoBattle = !IsAutoBattle;
    const float target = IsAutoBattle ? minMobileX : maxMobileX;
    if (AutoBtn) {
        const Vector3 from = AutoBtn->transform().localPosition();
        const float start = Now(*this);
        for (;;) {
            const float t = (Now(*this) - start) / KnobGlideSecs;
            // The knob is tested on every pass because it may have gone during the wait for the
            // next frame.
            if (t >= 1.0f || !AutoBtn) break;
            AutoBtn->transform().setLocalPosition({from.x + (target - from.x) * t, from.y, from.z});
            co_await NextFrame{};
        }
        // The loop leaves before drawing t = 1, so the exact end position is set here.
        if (AutoBtn) AutoBtn->transform().setLocalPosition({target, 0, 0});
    }
    SetAutoText();
    // Cleared last, so a new glide can start only after the setting has been saved.
    AutoBtnMoving = false;
}

void TeamSelect::ClickBack() {
    // The voice stops even when the page then refuses to close because a battle request is out.
    CloseVoice();
    if (Connecting) return;
    sceneObject().setActive(false);
    // Called last, so the handler finds the page already inactive.
    if (BackAction) BackAction();
}

void BuildTeamSelect(SceneObject& root) {
    WindowBuilder<TeamSelect> b(root);
    b.object("EditTeamParent", &TeamSelect::EditTeamParent);
    // Seven icons, 0 to 6, appended in order so that Open() can use the index as the element
    // number.
    for (int32_t i = 0; i <= 6; ++i)
        b.append(&TeamSelect::MonsterElements, b.object("MonsterElements/Element" + std::to_string(i)));
    b.label("AP/APValue", &TeamSelect::APValue);
    b.image("AP/APBar", &TeamSelect::APBar);
    b.label("AP/StageAP", &TeamSelect::StageAP);
    b.label("Auto/OnText", &TeamSelect::OnText);
    b.label("Auto/OffText", &TeamSelect::OffText);
    b.image("Auto/AutoBtn", nullptr, "team_auto_btn");
    b.button("Auto/AutoBtn", &TeamSelect::ClickAutoBtn);
    // AutoBtn is bound to the knob inside the button, not to the button: the parent takes the
    // click while this child moves and takes the drag.
    SceneObject& knob = b.object("Auto/AutoBtn/Knob", &TeamSelect::AutoBtn);
    auto& drag = knob.addComponent<PointerEvents>();
    drag.beginDrag.bind(b.window(), &TeamSelect::BeginDragAuto);
    drag.drag.bind(b.window(), &TeamSelect::OnDragAuto);
    drag.endDrag.bind(b.window(), &TeamSelect::EndDragAuto);
    b.bind(&TeamSelect::AutoBtnTweenP, knob.addComponent<Velmo::UI::TweenPosition>());
    b.image("SallyBtn", nullptr, "team_sally_btn");
    b.button("SallyBtn", &TeamSelect::ClickSally);
    b.image("BackBtn", nullptr, "BackBtn");
    b.button("BackBtn", &TeamSelect::ClickBack);
    // The page is built hidden; Open() activates it.
    root.setActive(false);
}

namespace {
// Registers the builder under the page's path during static initialisation, so no explicit call is
// needed.
const AssetRegistration g_Registration(TeamSelect::Path, BuildTeamSelect);
}  // namespace
