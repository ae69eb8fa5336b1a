/*
 * Shows the player's support heroes, one card a slot, and lets a tap change one. start makes the
 * cards and SetHeroObj fills them from SupportManager. A tap remembers its card in SelectHeroObj
 * and opens the hero picker, whose choice comes back to SelectHero and goes to the server as a
 * request. The cards show stored support data, not the choice itself, so they need SetHeroObj to
 * catch up.
 */
#include "team/EditSupportWnd.h"

#include "app/GData.h"
#include "app/Screens/MainScreen.h"
#include "app/Sound/SoundManager.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/SupportSystem/Protocols/SupportProtocols.h"
#include "heroes/HeroManager.h"
#include "team/SupportManager.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Kit/Bound.h"

using namespace Velmo::Engine;
using namespace GameCore::SupportSystem::Protocols;

namespace {

constexpr uint32_t NoHeroText = 3130;

}  // namespace

void EditSupportWnd::start() {
    auto prefab = AssetCatalogue::instance().load<Prefab>(SupportHeroObj::Path);
    const SupportHeroObj* source = prefab ? prefab->component<SupportHeroObj>() : nullptr;
    SceneObject* parent = CardParent ? CardParent.get() : &sceneObject();
    // Without the prefab no card is made, and the later loops over EditHeros simply find nothing.
    for (size_t i = 0; i < HeroPositions.size() && source; ++i) {
        SupportHeroObj& card = sceneObject().scene()->instantiate(*source, parent);
        // The first six positions take consecutive elements from LAND on, so index 2 gets LAND +
        // 2; positions after that take NONE, the slot for a hero of any element.
        card.m_Element =
            i < 6 ? static_cast<Element>(static_cast<int>(Element::LAND) + static_cast<int>(i)) : Element::NONE;
        card.sceneObject().setName("SupportHero" + SupportHeroObj::SlotName(card.m_Element));
        card.transform().setLocalPosition(HeroPositions[i]);
        card.ClickAction = [this](SupportHeroObj& c) { ClickHeroObj(c); };
        card.sceneObject().setActive(true);
        EditHeros.emplace_back(&card);
    }
    // Needs the elements assigned in the loop, since each card looks up its hero by element.
    SetHeroObj();
}

// Returns the first card with the element, or null before start has made the cards.
SupportHeroObj* EditSupportWnd::Card(Element element) const {
    for (const auto& card : EditHeros)
        if (card && card->m_Element == element) return card.get();
    return nullptr;
}

void EditSupportWnd::SetHeroObj() {
    m_SupportData = GData::Get<SupportManager>().SupportData();
    for (const auto& card : EditHeros) {
        if (!card) continue;
        const Velmo::Guid id = m_SupportData ? m_SupportData->GetElementUID(card->m_Element) : Velmo::Guid();
        // An unset slot and an id the hero store cannot find both end as null, which SetData
        // receives as an empty card.
        const auto hero = id.IsEmpty() ? nullptr : GData::Get<HeroManager>().GetHero(id);
        card->SetData(hero ? TeamHeroes::Build(hero, TeamHeroes::NowBattleStyle::StyleA) : nullptr);
    }
}

// Checks that the player owns a hero fitting the slot before opening the picker, and shows an
// alert if not. A NONE slot accepts any hero; the others need one whose table row has the same
// element.
void EditSupportWnd::ClickHeroObj(SupportHeroObj& card) {
    const auto& settings = GData::Settings();
    bool any = false;
    for (const auto& hero : GData::Get<HeroManager>().Datas()) {
        if (!hero) continue;
        if (card.m_Element == Element::NONE) {
            any = true;
        } else {
            const auto* row = settings.Hero ? settings.Hero->Find(hero->HeroId) : nullptr;
            any = any || (row && row->Element == card.m_Element);
        }
        if (any) break;
    }
    if (!any) {
        AlertWnd::Create(NoHeroText, 0);
        return;
    }
    // Has to be stored before the picker opens, as SelectHero receives the hero but not the slot.
    SelectHeroObj = &card;
    if (!OpenHeroPicker) return;
    if (GData::Sound) GData::Sound->CloseVoice();
    const Element element = card.m_Element;
    const Velmo::Guid current = card.SelectHero();
    // The callback may run after the page is gone, so it holds the page by Ref and tests it, and
    // carries its own copies of the element and current hero instead of a pointer to the card.
    MainScreen::IntoChangeMask(
        [self = Ref<EditSupportWnd>(this), element, current] {
            // The picker lifts the loading mask once it shows; without this page nothing will.
            if (!self || !OpenHeroPicker) {
                MainScreen::OutChangeMask();
                return;
            }
            OpenHeroPicker(*self, element, current, Kit::Bound(*self, &EditSupportWnd::SelectHero));
        },
        ChangeMask::MaskType::LOADING, true);
}

void EditSupportWnd::SelectHero(TeamHeroes::HeroPtr hero) {
    SupportHeroObj* card = SelectHeroObj.get();
    if (!hero || !card) return;
    const auto& support = GData::Get<SupportManager>().SupportData();
    // A change that the support data turns down ends here: no request is sent and SelectHeroAction
    // does not run.
    if (support && !support->CheckChange(card->m_Element, hero->UniqueId)) return;
    auto request = std::make_shared<C2M_UpdateSupportHero>();
    request->HeroUid = hero->UniqueId;
    request->Element = static_cast<uint8_t>(card->m_Element);
    m_Update.Send<M2C_UpdateSupportHero>(request);
    // Runs straight after the request is handed over, without looking at the reply.
    if (SelectHeroAction) SelectHeroAction(hero);
}

void EditSupportWnd::ClickDetailBtn() {
    ShowDetail = !ShowDetail;
    // The button, the overlay and the cards all take the same flag, so they switch together.
    TeamHeroes::SetSwitchLook(DetailBtn.get(), ShowDetail, OrangeBtns, BlueBtns);
    if (DarkOverlay) DarkOverlay->setActive(ShowDetail);
    for (const auto& card : EditHeros)
        if (card) card->SetDetail(ShowDetail);
}

void BuildEditSupportWnd(SceneObject& root) {
    WindowBuilder<EditSupportWnd> b(root);
    b.object("DarkOverlay", &EditSupportWnd::DarkOverlay).setActive(false);
    b.object("Cards", &EditSupportWnd::CardParent);
    EditSupportWnd& wnd = b.window();
    TeamHeroes::BuildSwitchLooks(wnd);
    // Draws the button in its off look, in step with the overlay hidden above.
    TeamHeroes::SetSwitchLook(&b.button("DetailBtn", &EditSupportWnd::ClickDetailBtn, &EditSupportWnd::DetailBtn),
                              false, wnd.OrangeBtns, wnd.BlueBtns);
}

namespace {
// Registers the builder under the page's path during static initialisation, so no explicit setup
// call is needed.
const AssetRegistration g_Registration(EditSupportWnd::Path, BuildEditSupportWnd);
}  // namespace
