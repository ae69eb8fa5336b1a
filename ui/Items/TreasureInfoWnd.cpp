/*
 * Turns a box's setting row into a popup whose list draws its rows on demand.
 * TreasureInfoWnd::SetData finds the box's kind and contents, condenses the contents into
 * ItemProbs and TotalProb, and only then reloads the list, because a row's percentage depends on
 * the finished total. The list asks cellCount and fillCell for its rows, and fillCell passes each
 * entry to a TreasureObj. A long press goes back from the row through LongPressAction to the
 * window, which picks the popup to open.
 */
#include "ui/Items/TreasureInfoWnd.h"

#include <cfenv>
#include <cmath>

#include "core/System/Guid.h"
#include "core/Text/Format.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/CoinSystem/CoinBase/CharacterCoinManagerBase.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/Items/ItemAtlases.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"

using namespace Velmo::Engine;
using GameCore::ItemSystem::ItemFeature;

namespace {

constexpr uint32_t KindWordTextId = 6205;

// Both numbers are text ids: Kind's text is inserted into text 6205, while Note's text is shown as
// it stands.
struct KindTexts {
    ItemFeature Feature;
    uint32_t Kind;
    uint32_t Note;
};
// A box whose feature is not in this table gets no contents, because SetData returns before
// filling anything.
constexpr KindTexts g_Kinds[] = {
    {ItemFeature::RepeatTeasure, 6202, 6206},
    {ItemFeature::NotRepeatTeasure, 6203, 6207},
    {ItemFeature::AllGetTeasure, 6204, 6208},
};

void DrawTreasureIcon(Image& pic, const GameCore::ItemSystem::ItemSetting& row, const ItemKit::AtlasPtr& item,
                      const ItemKit::AtlasPtr& badge, const ItemKit::AtlasPtr& crystal, float badgeScale, float scale) {
    const std::string& icon = Velmo::StrOrEmpty(row.Icon);
    // The badge test comes first, so a row that counts as both badge and crystal is drawn from the
    // badge atlas at badgeScale. Crystals change the atlas but share the ordinary scale.
    if (ItemKit::IsBadge(row))
        ItemKit::DrawIcon(pic, badge, icon, badgeScale);
    else
        ItemKit::DrawIcon(pic, ItemKit::IsCrystal(row) ? crystal : item, icon, scale);
}

void BuildTreasureObj(SceneObject& root) {
    WindowBuilder<TreasureObj> b(root);
    b.label("Name", &TreasureObj::ItemName);
    b.label("Prob", &TreasureObj::Prob);
    b.image("Pic", &TreasureObj::ItemPic);
    b.add<LongPressEvent>("", &TreasureObj::ItemLongPressEvent);
    ItemAtlases::Give(b.window());
}

void BuildTreasureInfoWnd(SceneObject& root) {
    WindowBuilder<TreasureInfoWnd> b(root);
    Kit::Blocker(root);
    b.label("Panel/Name", &TreasureInfoWnd::ItemName);
    b.label("Panel/TypeWord", &TreasureInfoWnd::ItemTypeWord);
    b.label("Panel/TypeNote", &TreasureInfoWnd::ItemTypeNote);
    b.image("Panel/Pic", &TreasureInfoWnd::ItemPic);
    RecyclingList& list = b.add<RecyclingList>("Panel/List", &TreasureInfoWnd::Scroller);
    list.transform().setSize({600.0f, 400.0f});
    SceneObject& cell = b.object("Panel/List/Cell");
    BuildTreasureObj(cell);
    cell.setActive(false);
    // Needs BuildTreasureObj to have run on the cell, since the component it dereferences comes
    // from there.
    b.bind(&TreasureInfoWnd::TreasureObjTemplate, *cell.getComponent<TreasureObj>());
    b.bindTemplate("Templates/ItemInfoWnd", BuildItemInfoWnd, &TreasureInfoWnd::ItemInfoWndTemplate);
    b.image("Panel/CloseBtn", nullptr, "common_btn_close");
    b.button("Panel/CloseBtn", &TreasureInfoWnd::CloseWnd);
    ItemAtlases::Give(b.window());
    root.setActive(false);
}

const AssetRegistration g_Registration(TreasureInfoWnd::Path, BuildTreasureInfoWnd);

}  // namespace

std::string TreasureObj::Percentage(int prob, int totalProb) {
    // The total must not be 0; SetData takes the count text for totals below 1 and so never
    // divides by one. For 1 of 32 the rate is 3.125, times 100 is 312.5, which rounds to the even
    // 312 and gives 3.12; 3 of 32 gives 937.5, then 938 and 9.38.
    const float rate = static_cast<float>(prob) / static_cast<float>(totalProb) * 100.0f;
    const int mode = std::fegetround();
    // nearbyint follows the current rounding mode, so the mode is set for this one call and then
    // put back for the rest of the thread.
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(static_cast<double>(rate) * 100.0) / 100.0;
    std::fesetround(mode);
    return Velmo::Text::Format("{0}%", rounded);
}

void TreasureObj::SetData(uint32_t itemId, int prob, int totalProb) {
    ItemXml = ItemKit::FindItem(itemId);
    // An unknown item or a weight below 1 hides the row instead of leaving an earlier item's data
    // on show.
    if (prob < 1 || !ItemXml) {
        sceneObject().setActive(false);
        return;
    }
    // List cells are reused, so a cell hidden by an earlier entry has to be switched on again.
    sceneObject().setActive(true);
    if (ItemLongPressEvent)
        ItemLongPressEvent->LongPressAction = [self = Ref<TreasureObj>(this)] {
            if (self) self->LongPressShopItem();
        };
    if (ItemName) ItemName->setText(Velmo::StrOrEmpty(ItemXml->Name));
    if (ItemPic) DrawTreasureIcon(*ItemPic, *ItemXml, ItemAtlas, BadgeAtlas, CrystalAtlas, 0.5f, 0.67f);
    if (Prob) Prob->setText(totalProb < 1 ? ItemKit::Format(CountTextId, prob) : Percentage(prob, totalProb));
}

void TreasureObj::LongPressShopItem() {
    if (LongPressAction) LongPressAction(ItemXml);
}

void TreasureInfoWnd::SetData(const ItemSetting* itemXml) {
    ItemXml = itemXml;
    // The popup is open whatever it can show, so the back key closes it in every case.
    PushClose();
    if (!itemXml) return;
    const KindTexts* kind = nullptr;
    for (const auto& k : g_Kinds)
        if (k.Feature == itemXml->ItemFeature) kind = &k;
    if (!kind) return;
    // The parameter is signed, so it is checked before the cast: -1 would otherwise become a huge
    // id.
    const auto* special =
        itemXml->Parameter1 > 0 ? ItemKit::FindSpecial(static_cast<uint32_t>(itemXml->Parameter1)) : nullptr;
    if (!special) return;
    if (Scroller) Scroller->setDataSource(*this);
    if (ItemName) ItemName->setText(Velmo::StrOrEmpty(itemXml->Name));
    if (ItemTypeNote) ItemTypeNote->setText(UIHost::GetString(kind->Note));
    if (ItemTypeWord) ItemTypeWord->setText(ItemKit::Format(KindWordTextId, UIHost::GetString(kind->Kind)));
    if (ItemPic) DrawTreasureIcon(*ItemPic, *itemXml, ItemAtlas, BadgeAtlas, CrystalAtlas, 0.75f, 1.0f);
    // The same popup can be filled again, and leftovers would mix two boxes and inflate the total.
    ItemProbs.clear();
    TotalProb = 0;
    // Ids and weights are parallel lists; entries past the end of the shorter one have no partner
    // and are ignored.
    const size_t count = std::min(special->ItemXids.size(), special->ItemProbs.size());
    for (size_t i = 0; i < count; ++i) {
        const uint32_t id = special->ItemXids[i];
        const int weight = special->ItemProbs[i];
        // Ids {7, 7, 0, 9} with weights {30, 50, 10, 70} leave (7, 30) and (9, 70): the first
        // entry of a repeated id wins, and skipped weights stay out of the total. The total is
        // then 100, and item 7 shows 30%.
        if (id == 0 || weight < 1) continue;
        bool known = false;
        for (const auto& [known_id, w] : ItemProbs) known = known || known_id == id;
        if (known) continue;
        ItemProbs.emplace_back(id, weight);
        TotalProb += weight;
    }
    if (Scroller) {
        Scroller->cellTemplate = TreasureObjTemplate ? &TreasureObjTemplate->sceneObject() : nullptr;
        // Only the height is fixed here; the width the list already has is kept.
        Scroller->cellSize = {Scroller->cellSize.x, CellHeight};
        Scroller->reload();
    }
}

void TreasureInfoWnd::fillCell(SceneObject& cell, int index) {
    TreasureObj* row = cell.getComponent<TreasureObj>();
    if (!row || index < 0 || index >= cellCount()) return;
    // Set on every fill, as a reused cell may not have been wired yet.
    row->LongPressAction = [self = Ref<TreasureInfoWnd>(this)](const ItemSetting* xml) {
        if (self) self->LongPressTreasureItem(xml);
    };
    const bool allGet = ItemXml && ItemXml->ItemFeature == ItemFeature::AllGetTeasure;
    // A total of 0 makes the row show its number as a count, since a box that gives everything has
    // no chances.
    row->SetData(ItemProbs[index].first, ItemProbs[index].second, allGet ? 0 : TotalProb);
}

void TreasureInfoWnd::LongPressTreasureItem(const ItemSetting* itemxml) {
    if (!itemxml) return;
    const bool crystal = ItemKit::IsCrystal(*itemxml);
    const bool badge = ItemKit::IsBadge(*itemxml);
    // The empty OpenRecord makes this whole expression a temporary copy, which the const reference
    // keeps alive until the function ends.
    const OpenRecord& open = crystal ? OpenCrystalInfo : badge ? OpenBadgeInfo : OpenRecord{};
    if ((crystal || badge) && open) {
        const UIHost* host = UIHost::Current();
        const auto* coins = host ? host->Coins() : nullptr;
        // The row knows only a setting, but these popups take an item record, so one is made up
        // with a new id and, without a host or coin manager, an empty account id.
        open(std::make_shared<ItemData>(Velmo::Guid::NewGuid(), coins ? coins->AccountId() : Velmo::Guid{}, itemxml->Id,
                                        1));
        return;
    }
    Scene* scene = Scene::current();
    if (!ItemInfoWndTemplate || !scene) return;
    ItemInfoWnd& info = scene->instantiate(*ItemInfoWndTemplate, UIHost::AlertParent());
    info.sceneObject().setActive(true);
    info.SetData(itemxml);
}

void TreasureInfoWnd::PushClose() {
    if (m_Escape.Pushed()) return;
    m_Escape.Push(Kit::Bound(*this, &TreasureInfoWnd::CloseWnd));
}

void TreasureInfoWnd::CloseWnd() {
    // The entry goes first, so the back key cannot reach a window already being destroyed.
    m_Escape.Remove();
    destroy(&sceneObject());
}

// Covers a window destroyed by other means than CloseWnd, for instance along with its parent.
void TreasureInfoWnd::onDestroy() { m_Escape.Remove(); }
