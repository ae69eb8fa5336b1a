#include "equipment/style/StylePickers.h"

#include <algorithm>

#include "app/GData.h"
#include "app/Network/Network.h"
#include "app/Screens/ChangeMask.h"
#include "app/Screens/MainScreen.h"
#include "core/Utilities/GuidExtensions.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "equipment/ItemExtensions.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"
#include "gamecore/ItemSystem/BadgeSetting.h"
#include "gamecore/ItemSystem/CrystalSetting.h"
#include "gamecore/ItemSystem/ItemBase/CharacterItemManagerBase.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ItemSystem/Protocols/Structure/EquipInfo.h"
#include "heroes/HeroProtocolHandle.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Dialogs/AlertYesNoWnd.h"

using namespace Velmo::Engine;
using GameCore::ItemSystem::ItemType;
namespace Protocols = GameCore::HeroSystem::Protocols;
using GameCore::ItemSystem::Protocols::Structure::EquipBadgeInfo;

namespace {

const GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase* Items() {
    return dynamic_cast<const GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase*>(GData::Find(StoreSlot::ItemManager));
}

std::vector<StyleItemPtr> AllItems() {
    std::vector<StyleItemPtr> all;
    if (const auto* items = Items())
        for (const auto& item : items->Datas()) all.push_back(item);
    return all;
}

StyleItemPtr FindOwned(const Velmo::Guid& id) {
    if (const auto* items = Items())
        for (const auto& item : items->Datas())
            if (item && item->UniqueId == id) return item;
    return nullptr;
}

template <class T>
void Listen(std::vector<std::function<void()>>& unsubscribe, Velmo::Platform::EventSource<>& event, Ref<T> self,
            void (T::*method)()) {
    const auto id = event.Subscribe([self, method] { if (self) (self.get()->*method)(); });
    unsubscribe.push_back([&event, id] { event.Unsubscribe(id); });
}

}  // namespace

const GameCore::BattleSystem::BattleStyleSetting* HeroStyleRow(const StyleHeroPtr& hero, bool isStyleA) {
    const auto& settings = GData::Settings();
    const auto* row = hero && settings.Hero ? settings.Hero->Find(hero->HeroId) : nullptr;
    if (!row || !settings.BattleStyle) return nullptr;
    return settings.BattleStyle->Find(isStyleA ? row->StyleA : row->StyleB);
}

// ---- badge picker

void HeroChangeBadge::SetData(StyleHeroPtr hero, bool isStyleA, StyleItemPtr badge) {
    OldBadge = badge;
    SelectBadge = std::move(badge);
    NowHero = std::move(hero);
    IsStyleA = isStyleA;
    if (!NowHero) return;
    if (!HeroStyleRow(NowHero, true) || !HeroStyleRow(NowHero, false)) return;
    StyleXml = HeroStyleRow(NowHero, IsStyleA);
    if (m_Unsubscribe.empty()) {
        Ref<HeroChangeBadge> self(this);
        Listen(m_Unsubscribe, HeroProtocolHandle::ChangeBadgeError, self, &HeroChangeBadge::SendProtocolError);
        Listen(m_Unsubscribe, HeroProtocolHandle::UnloadBadgeError, self, &HeroChangeBadge::SendProtocolError);
    }
    BuildList();
}

void HeroChangeBadge::ChangeStyle(bool isStyleA, StyleItemPtr badge) {
    OldBadge = badge;
    SelectBadge = std::move(badge);
    IsStyleA = isStyleA;
    StyleXml = HeroStyleRow(NowHero, IsStyleA);
    BuildList();
}

void HeroChangeBadge::ClearSelect() {
    SelectBadge = nullptr;
    BuildList();
    if (ClickBadgeAction) ClickBadgeAction(nullptr);
}

void HeroChangeBadge::BuildList() {
    m_BadgeList.clear();
    const auto& settings = GData::Settings();
    struct Entry {
        StyleItemPtr Item;
        bool Free;
        Velmo::DateTime Time;
    };
    std::vector<Entry> entries;
    for (const StyleItemPtr& item : AllItems()) {
        if (!item || item->Amount != 1 || !StyleXml) continue;
        const auto* row = settings.Item ? settings.Item->Find(item->ItemId) : nullptr;
        const auto* badge = settings.Badge ? settings.Badge->Find(item->ItemId) : nullptr;
        if (!row || row->ItemType != ItemType::Badge || !badge) continue;
        if (static_cast<int>(badge->StyleFit) != static_cast<int>(StyleXml->Style)) continue;
        // An id that holds no time sorts as the earliest.
        Velmo::DateTime time;
        Velmo::Utilities::GuidExtensions::TryGetDateTime(item->UniqueId, time);
        entries.push_back({item, item->EquipHero.IsEmpty(), time});
    }
    // Free badges first, then by the time held in the id.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.Free != b.Free) return a.Free;
        return a.Time < b.Time;
    });
    for (Entry& e : entries) m_BadgeList.push_back(std::move(e.Item));
    Reload();
}

void HeroChangeBadge::Reload() {
    if (!List || !EquipBadgePrefab) return;
    Scene* scene = sceneObject().scene();
    while (Cells.size() < m_BadgeList.size()) {
        const auto i = static_cast<int32_t>(Cells.size());
        EquipBadge& cell = scene->instantiate(*EquipBadgePrefab, List.get());
        cell.sceneObject().setName(std::to_string(i));
        cell.transform().setLocalPosition({static_cast<float>(117 * (i % NumberOfCellsPerRow) - 171),
                                           -108.8f * static_cast<float>(i / NumberOfCellsPerRow), 0.0f});
        Ref<HeroChangeBadge> self(this);
        cell.ClickAction = [self](EquipBadge& c) { if (self) self->ClickBadgeObj(c); };
        cell.LongPressAction = [self](EquipBadge& c) {
            if (self && self->LongPressBadgeAction && c.m_ItemData) self->LongPressBadgeAction(c.m_ItemData);
        };
        Cells.emplace_back(&cell);
    }
    const Velmo::Guid hero = NowHero ? NowHero->UniqueId : Velmo::Guid();
    for (size_t i = 0; i < Cells.size(); ++i) {
        if (!Cells[i]) continue;
        EquipBadge& cell = *Cells[i];
        cell.SetData(i < m_BadgeList.size() ? m_BadgeList[i] : nullptr);
        cell.SetSelect(cell.m_ItemData && SameItem(cell.m_ItemData, SelectBadge));
        cell.ResetHeroEquip(hero, SelectBadge, StyleEquip::BasePosition(IsStyleA));
    }
}

void HeroChangeBadge::ClickBadgeObj(EquipBadge& cell) {
    SelectBadge = SameItem(cell.m_ItemData, SelectBadge) ? nullptr : cell.m_ItemData;
    Reload();
    if (ClickBadgeAction) ClickBadgeAction(SelectBadge);
}

void HeroChangeBadge::AutoSelectBadge(const StyleEquip::HeroAutoEquipInfo& info) {
    if (info.SetType == 2 || !NowHero || !StyleXml) return;
    const auto candidates = StyleEquip::BadgeCandidates(
        GData::Settings(), m_BadgeList, NowHero->UniqueId, IsStyleA,
        static_cast<GameCore::ItemSystem::StyleFit>(static_cast<int>(StyleXml->Style)), info.RankSelect);
    if (candidates.empty()) {
        AlertWnd::Create(5342, 0);
        return;
    }
    if (StyleItemPtr chosen = StyleEquip::ChooseBadge(StyleEquip::SplitByFocus(info.Focus, candidates))) SelectBadge = chosen;
    Reload();
    if (ClickBadgeAction) ClickBadgeAction(SelectBadge);
}

void HeroChangeBadge::ClickChangeBadgeBtn() {
    if (IsSendProtocol) return;
    const auto& settings = GData::Settings();
    const int32_t position = StyleEquip::BasePosition(IsStyleA);
    if (SelectBadge) {
        m_BadgeInfos.clear();
        const auto* row = settings.Item ? settings.Item->Find(SelectBadge->ItemId) : nullptr;
        const auto* badge = settings.Badge ? settings.Badge->Find(SelectBadge->ItemId) : nullptr;
        const auto* style = HeroStyleRow(NowHero, IsStyleA);
        if (!row || !badge || !NowHero || !style) return;
        if (static_cast<int>(style->Style) != static_cast<int>(badge->StyleFit)) {
            AlertWnd::Create(3079, 0);
            return;
        }
        auto info = std::make_shared<EquipBadgeInfo>();
        info->Badge = SelectBadge->UniqueId;
        info->Position = position;
        m_BadgeInfos.push_back(info);
        if (!SelectBadge->EquipHero.IsEmpty() && SelectBadge->EquipHero != NowHero->UniqueId) {
            Ref<HeroChangeBadge> self(this);
            using Text = GameCore::GameSettingContextExtensions;
            AlertYesNoWnd::Create(Text::GetString(settings, 5353), Text::GetString(settings, 5354),
                                  Text::GetString(settings, 1017), Text::GetString(settings, 1008),
                                  [self] { if (self) self->SendProtocol(); }, nullptr, 0.0f);
            return;
        }
        SendProtocol();
        return;
    }
    if (!OldBadge) {
        if (ClickCancelAction) ClickCancelAction();
        return;
    }
    if (!NowHero) return;
    auto request = std::make_shared<Protocols::C2M_UnloadBadge>();
    request->EquipHero = NowHero->UniqueId;
    request->Position = position;
    MainScreen::IntoChangeMask(nullptr, ChangeMask::MaskType::CONNECTING, true);
    IsSendProtocol = true;
    Ref<HeroChangeBadge> self(this);
    ::Network::SendProtocol<Protocols::M2C_UnloadBadge>(request, [self] { if (self) self->SendProtocolError(); }, 10.0f);
}

void HeroChangeBadge::SendProtocol() {
    if (IsSendProtocol || !NowHero) return;
    auto request = std::make_shared<Protocols::C2M_HeroChangeBadge>();
    request->EquipHero = NowHero->UniqueId;
    for (const auto& info : m_BadgeInfos) request->EquipBadges.push_back(info);
    request->AutoChange = false;
    MainScreen::IntoChangeMask(nullptr, ChangeMask::MaskType::CONNECTING, true);
    IsSendProtocol = true;
    Ref<HeroChangeBadge> self(this);
    ::Network::SendProtocol<Protocols::M2C_HeroChangeBadge>(request, [self] { if (self) self->SendProtocolError(); }, 10.0f);
}

void HeroChangeBadge::SendProtocolError() {
    if (!IsSendProtocol) return;
    MainScreen::OutChangeMask();
    IsSendProtocol = false;
}

void HeroChangeBadge::ClickCancelBtn() {
    if (ClickCancelAction) ClickCancelAction();
}

void HeroChangeBadge::CloseWnd() {
    for (auto& unsubscribe : m_Unsubscribe) unsubscribe();
    m_Unsubscribe.clear();
    destroy(&sceneObject());
}

void HeroChangeBadge::onDestroy() {
    for (auto& unsubscribe : m_Unsubscribe) unsubscribe();
    m_Unsubscribe.clear();
}

// ---- crystal picker

void HeroChangeCrystal::SetData(StyleHeroPtr hero, int32_t target, bool isStyleA) {
    NowHero = std::move(hero);
    IsStyleA = isStyleA;
    NowTarget = target;
    if (!NowHero) return;
    NowCrystals.clear();
    Records.clear();
    for (int32_t slot = 1; slot <= 4; ++slot) {
        const int32_t p = StyleEquip::EquipPosition(slot, IsStyleA);
        StyleItemPtr found;
        if (const auto* items = Items())
            for (const auto& item : items->GetHeroEquipCrystal(NowHero->UniqueId))
                if (item && item->EquipPosition == p) {
                    found = item;
                    break;
                }
        NowCrystals[p] = found;
        Records[p] = found;
    }
    if (SlotParent && SelectCrystalPrefab) {
        for (auto& slot : Slots)
            if (slot) destroy(&slot->sceneObject());
        Slots.clear();
        for (int32_t i = 0; i < 4; ++i) {
            EquipCrystal& slot = sceneObject().scene()->instantiate(*SelectCrystalPrefab, SlotParent.get());
            slot.sceneObject().setName(std::to_string(i));
            slot.transform().setLocalPosition({123.0f * static_cast<float>(i), 1.0f, 0.0f});
            Ref<HeroChangeCrystal> self(this);
            slot.ClickAction = [self](EquipCrystal& s) { if (self) self->ClickSelectCrystal(s); };
            slot.LongPressAction = [self](EquipCrystal& s) {
                if (self && self->LongPressCrystalAction && s.m_Crystal) self->LongPressCrystalAction(s.m_Crystal);
            };
            Slots.emplace_back(&slot);
        }
    }
    SetSelectCrystal();
    if (!m_CrystalSelectData) m_CrystalSelectData.emplace();
    m_CrystalSelectData->RankSelect.clear();
    if (m_Unsubscribe.empty()) {
        Ref<HeroChangeCrystal> self(this);
        Listen(m_Unsubscribe, HeroProtocolHandle::ChangeCrystalError, self, &HeroChangeCrystal::SendProtocolError);
    }
    const auto* items = Items();
    AllCrystals = items ? ItemExtensions::GetSelectCrystal(*m_CrystalSelectData, GData::Settings(), items->Datas(), IsStyleA,
                                                           NowHero.get())
                        : std::vector<StyleItemPtr>{};
    Reload();
}

void HeroChangeCrystal::SetSelectCrystal() {
    for (size_t i = 0; i < Slots.size(); ++i) {
        if (!Slots[i]) continue;
        const int32_t p = StyleEquip::EquipPosition(static_cast<int32_t>(i) + 1, IsStyleA);
        const auto it = NowCrystals.find(p);
        Slots[i]->SetData(it == NowCrystals.end() ? nullptr : it->second, p);
        Slots[i]->SetSelect(p == NowTarget);
    }
}

void HeroChangeCrystal::Reload() {
    if (!List || !CrystalObjPrefab) return;
    while (Cells.size() < AllCrystals.size()) {
        const auto i = static_cast<int32_t>(Cells.size());
        CrystalObj& cell = sceneObject().scene()->instantiate(*CrystalObjPrefab, List.get());
        cell.sceneObject().setName(std::to_string(i));
        cell.transform().setLocalPosition({StyleEquip::PickerCrystalCellX(i % NumberOfCellsPerRow),
                                           -StyleEquip::PickerCrystalRowHeight * static_cast<float>(i / NumberOfCellsPerRow),
                                           0.0f});
        Ref<HeroChangeCrystal> self(this);
        cell.ClickAction = [self](CrystalObj& c) { if (self) self->ClickCrystalObj(c); };
        cell.LongPressAction = [self](CrystalObj& c) {
            if (self && self->LongPressCrystalAction && c.m_Crystal) self->LongPressCrystalAction(c.m_Crystal);
        };
        Cells.emplace_back(&cell);
    }
    const Velmo::Guid hero = NowHero ? NowHero->UniqueId : Velmo::Guid();
    for (size_t i = 0; i < Cells.size(); ++i) {
        if (!Cells[i]) continue;
        Cells[i]->SetData(i < AllCrystals.size() ? AllCrystals[i] : nullptr);
        Cells[i]->SetSelect(NowCrystals);
        Cells[i]->ResetHeroEquip(hero, NowCrystals);
    }
}

void HeroChangeCrystal::Tell() {
    if (!ClickCrystalAction) return;
    std::vector<StyleItemPtr> crystals;
    for (const auto& [p, crystal] : NowCrystals)
        if (crystal) crystals.push_back(crystal);
    ClickCrystalAction(crystals);
}

void HeroChangeCrystal::ClickSelectCrystal(EquipCrystal& slot) {
    NowTarget = slot.m_Target;
    auto it = NowCrystals.find(NowTarget);
    const bool filled = it != NowCrystals.end() && it->second;
    if (filled) it->second = nullptr;
    SetSelectCrystal();
    Reload();
    if (filled) Tell();
}

void HeroChangeCrystal::ClickCrystalObj(CrystalObj& cell) {
    if (!cell.m_Crystal) return;
    bool taken = false;
    for (auto& [p, crystal] : NowCrystals)
        if (SameItem(crystal, cell.m_Crystal)) {
            crystal = nullptr;
            NowTarget = p;
            taken = true;
            break;
        }
    if (!taken) {
        NowCrystals[NowTarget] = cell.m_Crystal;
        for (const auto& [p, crystal] : NowCrystals)
            if (!crystal) {
                NowTarget = p;
                break;
            }
    }
    SetSelectCrystal();
    Reload();
    Tell();
}

void HeroChangeCrystal::ClearSelectCrystal() {
    for (auto& [p, crystal] : NowCrystals) crystal = nullptr;
    SetSelectCrystal();
    if (ClickCrystalAction) ClickCrystalAction({});
}

void HeroChangeCrystal::AutoSelectCrystal(const StyleEquip::HeroAutoEquipInfo& info) {
    if (info.SetType == 1 || !NowHero) return;
    auto candidates = StyleEquip::CrystalCandidates(GData::Settings(), AllCrystals, NowHero->UniqueId, IsStyleA, info.RankSelect);
    if (candidates.empty()) {
        AlertWnd::Create(5342, 0);
        return;
    }
    const auto chosen = StyleEquip::ArrangeCrystals(StyleEquip::SplitByFocus(info.Focus, std::move(candidates)));
    for (int32_t slot = 1; slot <= 4; ++slot)
        NowCrystals[StyleEquip::EquipPosition(slot, IsStyleA)] =
            static_cast<size_t>(slot) <= chosen.size() ? chosen[static_cast<size_t>(slot) - 1] : nullptr;
    SetSelectCrystal();
    Reload();
    Tell();
}

void HeroChangeCrystal::ClickOKBtn() {
    if (IsSendProtocol || !NowHero) return;
    bool changed = false;
    for (int32_t slot = 1; slot <= 4; ++slot) {
        const int32_t p = StyleEquip::EquipPosition(slot, IsStyleA);
        const StyleItemPtr now = NowCrystals.count(p) ? NowCrystals[p] : nullptr;
        const StyleItemPtr was = Records.count(p) ? Records[p] : nullptr;
        if (static_cast<bool>(now) != static_cast<bool>(was) || (now && !SameItem(now, was))) changed = true;
    }
    if (!changed) {
        if (ClickCancelAction) ClickCancelAction();
        return;
    }
    bool fromOther = false;
    for (const auto& [p, crystal] : NowCrystals)
        if (crystal)
            if (StyleItemPtr owned = FindOwned(crystal->UniqueId))
                if (!owned->EquipHero.IsEmpty() && owned->EquipHero != NowHero->UniqueId) fromOther = true;
    if (fromOther) {
        const auto& settings = GData::Settings();
        using Text = GameCore::GameSettingContextExtensions;
        Ref<HeroChangeCrystal> self(this);
        AlertYesNoWnd::Create(Text::GetString(settings, 5355), Text::GetString(settings, 5356),
                              Text::GetString(settings, 1017), Text::GetString(settings, 1008),
                              [self] { if (self) self->SendProtocol(); }, nullptr, 0.0f);
        return;
    }
    SendProtocol();
}

void HeroChangeCrystal::SendProtocol() {
    if (IsSendProtocol || !NowHero) return;
    auto request = StyleEquip::BuildUpdateCrystal(NowHero->UniqueId, IsStyleA, NowCrystals);
    MainScreen::IntoChangeMask(nullptr, ChangeMask::MaskType::CONNECTING, true);
    IsSendProtocol = true;
    Ref<HeroChangeCrystal> self(this);
    ::Network::SendProtocol<Protocols::M2C_UpdateCrystal>(request, [self] { if (self) self->SendProtocolError(); }, 10.0f);
}

void HeroChangeCrystal::SendProtocolError() {
    if (!IsSendProtocol) return;
    MainScreen::OutChangeMask();
    IsSendProtocol = false;
}

void HeroChangeCrystal::ClickCancel() {
    if (ClickCancelAction) ClickCancelAction();
}

void HeroChangeCrystal::CloseWnd() {
    for (auto& unsubscribe : m_Unsubscribe) unsubscribe();
    m_Unsubscribe.clear();
    destroy(&sceneObject());
}

void HeroChangeCrystal::onDestroy() {
    for (auto& unsubscribe : m_Unsubscribe) unsubscribe();
    m_Unsubscribe.clear();
}

// ---- templates

void BuildHeroChangeBadge(SceneObject& root) {
    using W = HeroChangeBadge;
    WindowBuilder<W> b(root);
    b.object("List", &W::List);
    b.button("OKBtn", &W::ClickChangeBadgeBtn);
    b.button("CancelBtn", &W::ClickCancelBtn);
    SceneObject& cell = b.object("Templates/EquipBadge");
    BuildEquipBadge(cell);
    b.bind(&W::EquipBadgePrefab, *cell.getComponent<EquipBadge>());
    b.object("Templates").setActive(false);
}

void BuildHeroChangeCrystal(SceneObject& root) {
    using W = HeroChangeCrystal;
    WindowBuilder<W> b(root);
    b.object("SlotParent", &W::SlotParent);
    b.object("List", &W::List);
    b.button("OKBtn", &W::ClickOKBtn);
    b.button("CancelBtn", &W::ClickCancel);
    SceneObject& slot = b.object("Templates/SelectCrystal");
    BuildEquipCrystal(slot);
    b.bind(&W::SelectCrystalPrefab, *slot.getComponent<EquipCrystal>());
    SceneObject& cell = b.object("Templates/CrystalObj");
    BuildCrystalObj(cell);
    b.bind(&W::CrystalObjPrefab, *cell.getComponent<CrystalObj>());
    b.object("Templates").setActive(false);
}
