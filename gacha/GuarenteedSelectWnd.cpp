/*
 * Runs the window where a pool's points are exchanged for a hero of the player's choice. SetData
 * groups the exchangeable rows by rarity and copies one section per group, and each section copies
 * one cell per row. A tap travels back up through the ClickExchangeAction callbacks, from cell to
 * section to window, which opens the confirmation behind the transition mask. Confirming calls
 * SendExchangeProtocol. The points are read from HeroManager rather than stored, while the builder
 * at the end makes the templates that the copies come from.
 */
#include "gacha/GuarenteedSelectWnd.h"

#include <algorithm>

#include "app/GData.h"
#include "app/Screens/MainScreen.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Rendering/Material.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"
#include "heroes/HeroManager.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"
#include "gacha/GachaSprites.h"
#include "ui/Kit/Caption.h"

using namespace Velmo::Engine;
using GameCore::ParameterDefine;
using GameCore::HeroSystem::RankType;
using Params = GameCore::GameSettingContextExtensions;

namespace GuaranteedExchange {

// The price depends on the rarity alone, so two heroes of the same rank cost the same.
int32_t Price(RankType rank) {
    const ParameterDefine define = rank == RankType::SR  ? ParameterDefine::GuaranteedPoint_Exchange_SR_Hero
                                   : rank == RankType::R ? ParameterDefine::GuaranteedPoint_Exchange_R_Hero
                                                         : ParameterDefine::GuaranteedPoint_Exchange_SSR_Hero;
    return Params::GetParameter<int32_t>(GData::Settings(), define);
}

uint32_t RankWordId(RankType rank) { return rank == RankType::SR ? 6304u : rank == RankType::R ? 6305u : 6303u; }

int64_t Points(int64_t drawCardId) {
    auto record = GData::Get<HeroManager>().GetDrawGuaranteed(drawCardId);
    return record ? record->GuaranteedPoint : 0;
}

}  // namespace GuaranteedExchange

namespace {

// Gives null for a missing row or hero table as well, so callers need a single check.
const GameCore::HeroSystem::HeroSetting* HeroOf(const GuaranteedExchange::Row* row) {
    const auto& heroes = GData::Settings().Hero;
    return row && heroes ? heroes->Find(row->HeroId) : nullptr;
}

}  // namespace

// --- one hero -------------------------------------------------------------------------------

void GuarenteedSelectHero::SetData(const GuaranteedExchange::Row* row, const GuaranteedExchange::Pool& pool) {
    DrawXml = row;
    DrawCardId = pool ? pool->UniqueId : 0;
    const auto* hero = HeroOf(row);
    const auto& books = GData::Settings().HeroBook;
    const auto* book = hero && books ? books->Find(hero->BaseGroupID) : nullptr;
    // The window has already dropped rows without a hero or not open to exchange, so a cell coming
    // from there hides itself only when the hero's book entry is missing.
    if (!row || !row->CanExchange() || !hero || !book) {
        sceneObject().setActive(false);
        return;
    }
    // Has to be set before CanExchange is called below, which compares the points with it; at its
    // initial 0, a record with no points would already be enough.
    NeedAmount = GuaranteedExchange::Price(hero->Rank);
    if (HeroName) HeroName->setText(Velmo::StrOrEmpty(hero->Name));
    if (ExChangeAmount) ExChangeAmount->setText(std::to_string(NeedAmount));
    // Sprites are named after the book id, not the hero id: book 1203 shows the sprite "1203".
    if (HeroPic && HeroAtlas) HeroPic->sprite = HeroAtlas->getSprite(std::to_string(book->Id));
    const bool can = CanExchange();
    if (ExchangeBtnPic) ExchangeBtnPic->material = can ? nullptr : std::make_shared<Material>(GrayShader);
    if (ExchangeBtn) ExchangeBtn->setInteractable(can);
    if (ExchangeBtnText) ExchangeBtnText->setEnabled(can);
}

// Looks the record up on every call, so a tap is checked against the current points and not those
// at the time the cell was drawn. The exact price is enough: at a price of 200, 200 points pass
// and 199 do not. Without a record the answer is no.
bool GuarenteedSelectHero::CanExchange() const {
    const auto record = GData::Get<HeroManager>().GetDrawGuaranteed(DrawCardId);
    return record && record->GuaranteedPoint >= NeedAmount;
}

void GuarenteedSelectHero::ClickExchange() {
    if (!CanExchange()) return;
    if (ClickExchangeAction) ClickExchangeAction(DrawXml);
}

// --- one rarity -----------------------------------------------------------------------------

void GuaranteedRankSelect::SetData(RankType rank, const GuaranteedExchange::Pool& pool,
                                   const std::vector<const GuaranteedExchange::Row*>& rows) {
    if (HeroRank) HeroRank->setText(UIHost::GetString(GuaranteedExchange::RankWordId(rank)));
    // The old cells are destroyed before the list is cleared, because clearing it drops only the
    // references; the objects would otherwise stay on screen beside the new ones.
    for (auto& hero : Heros)
        if (hero) destroy(&hero->sceneObject());
    Heros.clear();
    if (!HeroPrefab) return;
    for (const auto* row : rows) {
        // Without a HeroParent the cells are placed directly under the section.
        auto& cell = ComponentExtension::Duplicate(*HeroPrefab, HeroParent ? HeroParent.get() : &sceneObject(), false);
        cell.sceneObject().setActive(true);
        cell.ClickExchangeAction = Kit::Bound(*this, &GuaranteedRankSelect::ClickExchange);
        cell.SetData(row, pool);
        Heros.emplace_back(&cell);
    }
}

void GuaranteedRankSelect::ClickExchange(const GuaranteedExchange::Row* row) {
    if (ClickExchangeAction) ClickExchangeAction(row);
}

// --- the window -----------------------------------------------------------------------------

const std::string GuarenteedSelectWnd::Path = WindowPath::InBundles("GUI/DrawCard/GuarenteedSelectWnd");

void GuarenteedSelectWnd::SetData(GuaranteedExchange::Pool pool) {
    DrawCardData = std::move(pool);
    if (!DrawCardData) return;
    if (GuaranteedPointAmount)
        GuaranteedPointAmount->setText(std::to_string(GuaranteedExchange::Points(DrawCardData->UniqueId)));

    // A list of pairs instead of a map keeps the rarities in the order in which the table first
    // names them: rows of SSR, R, SSR give an SSR section with two heroes, then an R section with
    // one.
    std::vector<std::pair<RankType, std::vector<const GuaranteedExchange::Row*>>> groups;
    const auto& table = GData::Settings().DrawCard;
    // The rows are looked up by the pool's GroupId, while the points and the exchange request use
    // its UniqueId; the two must not be swapped.
    if (const auto* rows = table ? table->Find(DrawCardData->GroupId) : nullptr)
        for (const auto& row : *rows) {
            const auto* hero = row && row->CanExchange() ? HeroOf(row.get()) : nullptr;
            if (!hero) continue;
            auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == hero->Rank; });
            if (it == groups.end()) it = groups.insert(groups.end(), {hero->Rank, {}});
            // This points at the table's own row, so the cells can keep it after groups is gone,
            // for as long as the table stays loaded.
            it->second.push_back(row.get());
        }
    if (groups.empty()) return;

    for (auto& section : GuaranteedRankSelects)
        if (section) destroy(&section->sceneObject());
    GuaranteedRankSelects.clear();
    if (RankSelectPrefab)
        for (const auto& [rank, rows] : groups) {
            auto& section = ComponentExtension::Duplicate(*RankSelectPrefab,
                                                          RankSelectPart ? RankSelectPart.get() : &sceneObject(), false);
            section.sceneObject().setActive(true);
            section.ClickExchangeAction = Kit::Bound(*this, &GuarenteedSelectWnd::ClickExchange);
            section.SetData(rank, DrawCardData, rows);
            GuaranteedRankSelects.emplace_back(&section);
        }
    m_Escape.Push(Kit::Bound(*this, &GuarenteedSelectWnd::CloseWnd));
}

void GuarenteedSelectWnd::ClickExchange(const GuaranteedExchange::Row* row) {
    if (!DrawCardData || !row || !row->CanExchange()) return;
    // The back key stays dead while the mask covers the way to the confirmation.
    m_OpeningLock.Hold();
    // Cleared on each tap. Left true from an earlier exchange, it would let update release the
    // lock before the new mask has come up.
    m_OpeningCovered = false;
    MainScreen::IntoChangeMask(Kit::Bound(*this,
                                          [row](GuarenteedSelectWnd& w) {
                                              w.m_OpeningCovered = true;
                                              MainScreen::OpenGuaranteedCheckWnd(
                                                  Kit::Bound(w, &GuarenteedSelectWnd::SendExchangeProtocol), row);
                                          }),
                               ChangeMask::MaskType::LOADING, true);
}

// Releases the back key in steps. After a tap the lock is held but nothing is covered yet, so it
// returns; once covered, it waits as long as the main screen has a MaskObj; when that is gone, or
// there is no main screen, the lock is released.
void GuarenteedSelectWnd::update() {
    if (!m_OpeningLock.Held() || !m_OpeningCovered) return;
    MainScreen* hub = MainScreen::Instance();
    if (hub && hub->MaskObj) return;
    m_OpeningLock.Release();
}

void GuarenteedSelectWnd::SendExchangeProtocol(const GuaranteedExchange::Row* row) {
    // Checked again because this runs from the confirmation, some time after the tap that passed
    // the same test.
    if (!DrawCardData || !row || !row->CanExchange()) return;
    auto send = std::make_shared<GameCore::HeroSystem::Protocols::C2M_GuaranteedPointExchangeHero>();
    // The request names only the pool and the hero; the price shown in the cell is not sent.
    send->DrawCardId = DrawCardData->UniqueId;
    send->HeroId = row->HeroId;
    m_Exchange.Send<GameCore::HeroSystem::Protocols::M2C_GuaranteedPointExchangeHero>(send, {.WhenCovered = true});
}

void GuarenteedSelectWnd::CloseWnd() {
    // The entry is bound to this window, so it goes before the object is destroyed.
    m_Escape.Remove();
    destroy(&sceneObject());
}

void BuildGuarenteedSelectWnd(SceneObject& root) {
    WindowBuilder<GuarenteedSelectWnd> b(root);
    Kit::Blocker(root);
    b.label("Panel/Point/GuaranteedPointAmount", &GuarenteedSelectWnd::GuaranteedPointAmount);
    b.bind(&GuarenteedSelectWnd::RankSelectPart, b.holder("Panel/RankSelectPart"));
    b.image("Panel/CloseBtn", nullptr, "CloseBtn");
    b.button("Panel/CloseBtn", &GuarenteedSelectWnd::CloseWnd);

    // The hero template is built inside the section template, so HeroPrefab is bound by the time a
    // section is copied and its SetData copies the cells.
    b.bindTemplate(
        "Templates/RankSelect",
        [](SceneObject& section) {
            WindowBuilder<GuaranteedRankSelect> s(section);
            s.label("HeroRank", &GuaranteedRankSelect::HeroRank);
            s.bind(&GuaranteedRankSelect::HeroParent, s.holder("Heros"));
            s.bindTemplate(
                "Templates/Hero",
                [](SceneObject& cell) {
                    WindowBuilder<GuarenteedSelectHero> h(cell);
                    h.label("HeroName", &GuarenteedSelectHero::HeroName);
                    h.image("HeroPic", &GuarenteedSelectHero::HeroPic);
                    h.label("ExChangeAmount", &GuarenteedSelectHero::ExChangeAmount);
                    // The button greys its own picture when the points fall short.
                    h.image("ExchangeBtn", &GuarenteedSelectHero::ExchangeBtnPic, "ExchangeBtn");
                    h.button("ExchangeBtn", &GuarenteedSelectHero::ClickExchange, &GuarenteedSelectHero::ExchangeBtn);
                    h.bind(&GuarenteedSelectHero::ExchangeBtnText,
                           Kit::Text(h, "ExchangeBtn/Word", GuarenteedSelectHero::ExchangeText));
                    h.window().HeroAtlas = Atlases::FromTables("HeroAtlas", Atlases::Columns::HeroBooks);
                },
                &GuaranteedRankSelect::HeroPrefab);
        },
        &GuarenteedSelectWnd::RankSelectPrefab);
    root.setActive(false);
}

namespace {
// Constructing this constant registers the builder under Path at program start; Path is defined
// further up and is therefore initialised first.
const AssetRegistration g_Registration(GuarenteedSelectWnd::Path, BuildGuarenteedSelectWnd);
}  // namespace
