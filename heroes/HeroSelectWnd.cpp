/*
 * Fills a recycling grid with hero-book cards and hands the tapped entry to the caller. SetData
 * loads the stored SelectInfo and goes on to SetSelectHeroBook, which rebuilds AllHeroBooks and
 * reloads the scroller; through fillCell a MultiHeroObj row then passes three neighbouring entries
 * to its cards. A tap on an open card plays a pulse and then calls ClickHeroObj, which saves the
 * record, fades the picker out and runs the callback. The built root starts hidden, so SetData has
 * to supply the list and the callback, and OpenWnd has to show the window.
 */
#include "heroes/HeroSelectWnd.h"

#include <algorithm>
#include <cmath>

#include "app/GData.h"
#include "app/Screens/ChangeMask.h"
#include "app/Screens/MainScreen.h"
#include "app/Screens/WindowCreators.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/StageSystem/StageBase/CharacterStageManagerBase.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "heroes/HeroExtensions.h"
#include "heroes/HeroManager.h"
#include "ui/Atlases/Atlases.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using namespace GameCore::HeroSystem;
using Text = GameCore::GameSettingContextExtensions;

namespace {

// With no manager in the slot, or an object of another type, the cast gives null and the hero
// counts as not owned.
bool OwnsBaseGroup(uint32_t id) {
    auto* heroes = dynamic_cast<HeroManager*>(GData::Find(StoreSlot::HeroManager));
    return heroes && heroes->HaveBaseGroupHero(id);
}

// Where several hero rows share the group, the first in table order gives the name; no match gives
// an empty string.
std::string FirstHeroName(uint32_t subGroup) {
    const auto& table = GData::Settings().Hero;
    if (!table) return {};
    for (const auto& row : *table)
        if (row->SubGroupID == subGroup) return Velmo::StrOrEmpty(row->Name);
    return {};
}

}  // namespace

// ---- card -----------------------------------------------------------------------------------

void HeroObj::SetBg(const HeroBookSetting& row, bool open) {
    // The places follow the order in which BuildHeroSelectWnd appends the pictures. Exactly one
    // entry is true: an open adventurer gives {false, true, false}, so a refilled card also drops
    // its former background.
    const bool show[3] = {!open, open && row.HeroType == HeroType::Adventurer,
                          open && row.HeroType != HeroType::Adventurer};
    for (size_t i = 0; i < BgPic.size() && i < 3; ++i)
        if (BgPic[i]) BgPic[i]->setActive(show[i]);
}

void HeroObj::ShowOpen(const HeroBookSetting& row) {
    if (HeroName) HeroName->setText(ShortName);
    if (!HeroPic) return;
    // Without an atlas the picture is hidden, so a refilled card can't go on showing the sprite of
    // its former entry.
    HeroPic->sceneObject().setActive(static_cast<bool>(HeroAtlas));
    if (HeroAtlas) {
        HeroPic->sprite = HeroAtlas->getSprite(std::to_string(row.Id));
        HeroPic->setNativeSize();
    }
}

void HeroObj::SetDataForHeroBook(const HeroBookSetting* row, std::function<void(HeroObj&)> action) {
    HeroBook = row;
    // MultiHeroObj passes null for a place past the end of the list. The card hides and is
    // switched on again when a later fill brings a row.
    if (!row) {
        sceneObject().setActive(false);
        return;
    }
    sceneObject().setActive(true);
    ClickAction = std::move(action);
    const auto& settings = GData::Settings();
    if (HeroNo) HeroNo->setText(Text::Format(settings, 2430, row->BookShowId));
    ShortName = FirstHeroName(row->Id);
    switch (row->OpenCondition) {
    case OpenCondition::None: IsCanClick = true; break;
    case OpenCondition::HaveHero:
        IsCanClick = OwnsBaseGroup(row->Id);
        if (!IsCanClick) NoClickShowString = Text::GetString(settings, 2500);
        break;
    case OpenCondition::ByAppointMap: {
        auto* stages = dynamic_cast<GameCore::StageSystem::StageBase::CharacterStageManagerBase*>(
            GData::Find(StoreSlot::StageManager));
        // Parameter1 is a stage id here: the entry opens once that stage has a win. A missing
        // manager or stage counts as not won.
        auto stage = stages ? stages->GetStage(row->Parameter1) : nullptr;
        IsCanClick = stage && stage->WinTimes != 0;
        if (!IsCanClick) {
            const auto* stageRow = settings.Stage ? settings.Stage->Find(row->Parameter1) : nullptr;
            NoClickShowString =
                Text::Format(settings, 2499, stageRow ? Velmo::StrOrEmpty(stageRow->Name) : std::string());
        }
        break;
    }
    default: break;
    }
    if (IsCanClick) {
        ShowOpen(*row);
    } else {
        if (HeroName) HeroName->setText(Text::GetString(settings, 2431));
        // A zero size makes the locked picture vanish; setNativeSize in ShowOpen brings it back
        // when the card is refilled with an open entry.
        if (HeroPic) HeroPic->transform().setSize({0.0f, 0.0f});
    }
    SetBg(*row, IsCanClick);
}

// Goes from HeroId to the hero row, and from that row's SubGroupID to the book row with the same
// id. The book row's open condition isn't consulted: a card filled this way can be clicked.
void HeroObj::SetDataForHeroData(const std::shared_ptr<Protocols::Structure::HeroData>& hero,
                                 std::function<void(HeroObj&)> action) {
    if (!hero) return;
    ClickAction = std::move(action);
    const auto& settings = GData::Settings();
    const HeroSetting* heroRow = settings.Hero ? settings.Hero->Find(hero->HeroId) : nullptr;
    HeroBook = heroRow && settings.HeroBook ? settings.HeroBook->Find(heroRow->SubGroupID) : nullptr;
    if (!HeroBook) return;
    IsCanClick = true;
    ShortName = FirstHeroName(HeroBook->Id);
    if (HeroNo) HeroNo->setText(Text::Format(settings, 2430, HeroBook->BookShowId));
    ShowOpen(*HeroBook);
    SetBg(*HeroBook, true);
}

// A locked card explains itself with the text stored when it was filled. An open one only starts
// the pulse here; ClickAction runs when ClickAnimation ends.
void HeroObj::ClickObj() {
    if (!IsCanClick) {
        AlertWnd::Create("", NoClickShowString, Text::GetString(GData::Settings(), 2323));
        return;
    }
    if (!ClickAction) return;
    if (UIHost* host = UIHost::Current()) host->PlaySound(ClickSound, false, 1.0f);
    startRoutine(ClickAnimation());
}

Routine HeroObj::ClickAnimation() {
    const double start = sceneObject().scene()->time().time;
    while (true) {
        const float elapsed = static_cast<float>(sceneObject().scene()->time().time - start);
        if (elapsed >= PulseTime) break;
        const float f = elapsed / PulseTime;
        // The scale rises and falls in a straight line, and both ramps meet at 1.1: at 0.05 s f is
        // 0.25 and s is 1.05, at 0.1 s both formulas give 1.1, at 0.15 s s is 1.05 again.
        const float s = elapsed <= 0.1f ? 1.0f + (1.2f - 1.0f) * f : 1.2f + (1.0f - 1.2f) * f;
        transform().setLocalScale({s, s, 1.0f});
        co_await NextFrame{};
    }
    // The loop ends without drawing f = 1, so the resting scale is set exactly before the action
    // runs.
    transform().setLocalScale({1.0f, 1.0f, 1.0f});
    if (ClickAction) ClickAction(*this);
}

// ---- row ------------------------------------------------------------------------------------

void MultiHeroObj::CreateCards(float firstX, float step) {
    // Leaving before HeroObjInit is set lets a later SetData try again.
    if (!HeroObjPrefab) return;
    Scene* scene = sceneObject().scene();
    for (int i = 0; i < Cards; ++i) {
        HeroObj& card = scene->instantiate(*HeroObjPrefab, &sceneObject());
        card.transform().setLocalPosition({firstX + step * static_cast<float>(i), 0.0f, 0.0f});
        card.sceneObject().setActive(true);
        HeroObjs.emplace_back(&card);
    }
    HeroObjInit = true;
}

void MultiHeroObj::awake() {
    // Either awake or SetData can come first. The first to succeed makes the cards, and
    // HeroObjInit keeps the other from adding three more. Made here, they stand at x = -426, -210
    // and 6.
    if (!HeroObjInit && sceneObject().scene()) CreateCards(-426.0f, 216.0f);
}

void MultiHeroObj::SetData(const std::vector<const HeroBookSetting*>& list, int startingIndex,
                           std::function<void(HeroObj&)> clickAction) {
    if (!HeroObjInit) CreateCards(-420.0f, 212.0f);
    for (int i = 0; i < static_cast<int>(HeroObjs.size()); ++i) {
        if (!HeroObjs[static_cast<size_t>(i)]) continue;
        const int at = startingIndex + i;
        const HeroBookSetting* row =
            at >= 0 && at < static_cast<int>(list.size()) ? list[static_cast<size_t>(at)] : nullptr;
        HeroObjs[static_cast<size_t>(i)]->SetDataForHeroBook(row, clickAction);
    }
}

// ---- window ---------------------------------------------------------------------------------

std::vector<const HeroBookSetting*> HeroSelectWnd::HeroBooks(const SelectInfo& info) {
    std::vector<const HeroBookSetting*> out;
    const auto& table = GData::Settings().HeroBook;
    if (!table) return out;
    for (const auto& row : *table) {
        if (row->BookShowId == 0) continue;
        // Book ids double as base group ids, which is what the ownership test expects.
        if (info.IsHaveHero && !OwnsBaseGroup(row->Id)) continue;
        const auto filter = static_cast<int32_t>(row->Filter);
        // ElementSelect names the groups to leave out, so an empty selection removes nothing. A
        // row whose Filter lies outside 1 to 7 stays whatever is selected.
        if (filter >= 1 && filter <= 7 &&
            std::find(info.ElementSelect.begin(), info.ElementSelect.end(), filter) != info.ElementSelect.end())
            continue;
        // The list borrows the rows; the settings table keeps owning them and has to outlive the
        // list.
        out.push_back(row.get());
    }
    std::stable_sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->BookShowId < b->BookShowId; });
    return out;
}

void HeroSelectWnd::SetData(std::function<void(const HeroBookSetting*)> herobookAction, std::string key) {
    m_ClickHeroBookAction = std::move(herobookAction);
    m_SelectKey = std::move(key);
    if (Scroller) Scroller->setDataSource(*this);
    // With nothing stored under the key, the picker starts from a default SelectInfo.
    m_SelectInfo = SelectInfo::Load(m_SelectKey).value_or(SelectInfo{});
    m_HaveHero = m_SelectInfo.IsHaveHero;
    if (m_HaveHeroObj) m_HaveHeroObj->setActive(true);
    if (OnFlag) OnFlag->setActive(m_HaveHero);
    SetSelectHeroBook();
}

void HeroSelectWnd::SetSelectHeroBook() {
    // The list must be replaced before the reload, because the cells are filled from it. The
    // offset then returns to the top, as the new list may be shorter.
    AllHeroBooks = HeroBooks(m_SelectInfo);
    if (!Scroller) return;
    Scroller->reload();
    Scroller->setScrollOffset(0.0f);
}

int HeroSelectWnd::cellCount() const {
    // Rounds up so that a partly filled last row still counts: 7 entries give (7 + 2) / 3 = 3
    // rows, and none give 0.
    return static_cast<int>((AllHeroBooks.size() + NumberOfCellsPerRow - 1) / NumberOfCellsPerRow);
}

void HeroSelectWnd::fillCell(SceneObject& cell, int index) {
    auto* row = cell.getComponent<MultiHeroObj>();
    if (!row) return;
    // Row 2 starts at entry 6. With 7 entries its first card gets entry 6, and the other two get
    // null and hide.
    row->SetData(AllHeroBooks, index * NumberOfCellsPerRow, Kit::Bound(*this, &HeroSelectWnd::ClickHeroObj));
}

void HeroSelectWnd::OpenWnd() {
    sceneObject().setActive(true);
    startRoutine(ClickAnimation(true, nullptr));
}

void HeroSelectWnd::ClickHaveBtn() {
    m_HaveHero = !m_HaveHero;
    // The toggle changes the record in memory; it is stored on a card tap or by the close button.
    m_SelectInfo.IsHaveHero = m_HaveHero;
    if (OnFlag) OnFlag->setActive(m_HaveHero);
    SetSelectHeroBook();
}

void HeroSelectWnd::ClickHeroObj(HeroObj& card) {
    m_SelectInfo.Save(m_SelectKey);
    m_EscapeLock.Hold();
    // The entry is taken from the card now, since the card could be refilled before the mask and
    // the fade are over.
    const HeroBookSetting* book = card.m_HeroBook();
    MainScreen::IntoChangeMask(Kit::Bound(*this,
                                          [book](HeroSelectWnd& w) {
                                              w.ClickCloseWnd(Kit::Bound(w, [book](HeroSelectWnd& shown) {
                                                  if (shown.m_ClickHeroBookAction) shown.m_ClickHeroBookAction(book);
                                                  shown.m_EscapeLock.Release();
                                                  // Hiding comes last, after the callback has run and
                                                  // the back key has been released.
                                                  shown.sceneObject().setActive(false);
                                              }));
                                          }),
                               ChangeMask::MaskType::LOADING, true);
}

void HeroSelectWnd::ClickCloseWnd(std::function<void()> action) {
    if (!sceneObject().activeInHierarchy()) return;
    if (WindowCreators::PresidentCloseHeroImage) startRoutine(WindowCreators::PresidentCloseHeroImage());
    startRoutine(ClickAnimation(false, std::move(action)));
}

void HeroSelectWnd::ClickCloseBtn() {
    // A choice that leaves the grid empty isn't stored, so the next opening doesn't start from it.
    if (!AllHeroBooks.empty()) m_SelectInfo.Save(m_SelectKey);
    DestroyWnd();
}

void HeroSelectWnd::DestroyWnd() { destroy(&sceneObject()); }

Routine HeroSelectWnd::ClickAnimation(bool open, std::function<void()> action) {
    // The images are gathered once, so one created during the fade isn't touched by it. The Ref is
    // tested on each use because an image may be destroyed between frames.
    std::vector<Ref<Image>> images;
    for (Image* image : sceneObject().getComponentsInChildren<Image>(false)) {
        // The fade writes alpha 1 at its open end, which would make the blocker visible if it
        // weren't left out.
        const bool excluded = std::any_of(AlphaZeroImages.begin(), AlphaZeroImages.end(),
                                          [&](const Ref<Image>& e) { return e.get() == image; });
        if (!excluded) images.emplace_back(image);
    }
    const float from = open ? 0.0f : 1.0f;
    const float to = open ? 1.0f : 0.0f;
    auto apply = [&](float alpha) {
        for (auto& image : images)
            if (image) image->color.a = alpha;
        for (auto& label : Texts)
            if (label) label->color.a = alpha;
    };
    apply(from);
    const double start = sceneObject().scene()->time().time;
    while (true) {
        const float elapsed = static_cast<float>(sceneObject().scene()->time().time - start);
        if (elapsed >= FadeTime) break;
        // With FadeTime 0.2, after 0.05 s the alpha is 0.25 when opening and 0.75 when closing.
        apply(from + (to - from) * elapsed / FadeTime);
        co_await NextFrame{};
    }
    // Sets the exact end value, which the loop doesn't reach, before the action runs.
    apply(to);
    if (action) action();
}

void BuildHeroSelectWnd(SceneObject& root) {
    WindowBuilder<HeroSelectWnd> b(root);
    // The blocker is an invisible touch area: the window's fade leaves it so.
    Image& blocker = Kit::Blocker(root);
    blocker.color.a = 0.0f;
    b.append(&HeroSelectWnd::AlphaZeroImages, blocker);
    b.image("HaveHeroBtn", nullptr, "hero_select_have_btn");
    b.button("HaveHeroBtn", &HeroSelectWnd::ClickHaveBtn);
    b.bind(&HeroSelectWnd::m_HaveHeroObj, b.object("HaveHeroBtn"));
    b.object("HaveHeroBtn/OnFlag", &HeroSelectWnd::OnFlag).setActive(false);
    b.image("CloseBtn", nullptr, "common_close_btn");
    b.button("CloseBtn", &HeroSelectWnd::ClickCloseBtn);
    b.append(&HeroSelectWnd::Texts, b.label("Title"));

    RecyclingList& scroller = b.add<RecyclingList>("Scroller", &HeroSelectWnd::Scroller);
    scroller.cellSize = {660.0f, HeroSelectWnd::RowHeight};
    // Three rows fit in view: 3 * 268 = 804 high.
    scroller.transform().setSize({660.0f, 3.0f * HeroSelectWnd::RowHeight});
    SceneObject& row = b.object("Scroller/MultiHeroObj");
    // The row template stays hidden from the start: only its copies make their cards.
    row.setActive(false);
    auto& multi = row.addComponent<MultiHeroObj>();
    // Each row copies the card three times when it is made, from the template it carries.
    SceneObject& card = b.object("Scroller/MultiHeroObj/CardTemplate");
    {
        WindowBuilder<HeroObj> c(card);
        c.window().HeroAtlas = Atlases::FromTables("HeroBookAtlas", Atlases::Columns::HeroBooks);
        c.window().ClickSound = std::make_shared<AudioClip>("ClickHeroBook", 0.3f);
        c.image("HeroPic", &HeroObj::HeroPic);
        // This order must match the show array in SetBg. The + 6 skips "BgPic/", so the first
        // sprite is hero_book_bg_Locked.
        for (const char* bg : {"BgPic/Locked", "BgPic/Adventurer", "BgPic/Other"}) {
            SceneObject& o = c.image(bg, nullptr, std::string("hero_book_bg_") + (bg + 6)).sceneObject();
            o.setActive(false);
            c.append(&HeroObj::BgPic, o);
        }
        c.label("HeroName", &HeroObj::HeroName);
        c.label("HeroNo", &HeroObj::HeroNo);
        c.button("", &HeroObj::ClickObj);
    }
    // The card template stays hidden as well; CreateCards switches its copies on.
    card.setActive(false);
    WindowBuilder<HeroSelectWnd>::bind(multi, &MultiHeroObj::HeroObjPrefab, *card.getComponent<HeroObj>());
    row.setActive(false);
    scroller.cellTemplate = &row;
    root.setActive(false);
}
