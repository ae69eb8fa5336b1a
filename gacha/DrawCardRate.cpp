/*
 * Shows a pool's heroes as a scrolling row of cards and its odds as a table grouped by rank.
 * DrawCardRate::start takes the pool's sorted rows and the sum of their weights; its list then has
 * fillCell point reused RateHero cells at single rows. The odds button hands the same rows and sum
 * to a ProbabilityWnd, which makes one ProbabilityObj for each rank present, and that makes one
 * ProbabilityUnit for each hero. Clicking a card passes the pool's heroes to CreateHeroWnd. Lock
 * stops a second opening, or a close, while a window is being opened.
 */
#include "gacha/DrawCardRate.h"

#include <algorithm>

#include "app/GData.h"
#include "app/Screens/MainScreen.h"
#include "battle/BattleExtensions.h"
#include "core/Text/Format.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/HeroGrowthCurveSetting.h"
#include "heroes/HeroExtensions.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"
#include "gacha/GachaSprites.h"

using namespace Velmo::Engine;
using GameCore::HeroSystem::DrawCardSetting;
using GameCore::HeroSystem::HeroSetting;
using GameCore::HeroSystem::RankType;

// Both paths have to stay above the registrations further down: statics of one file are
// initialized from top to bottom, and the registrations read these strings.
const std::string ProbabilityWnd::Path = WindowPath::InBundles("GUI/DrawCardWnd/ProbabilityWnd");
const std::string DrawCardRate::Path = WindowPath::InBundles("GUI/DrawCardWnd/DrawCardRate");

namespace {

// Gives null for an unknown id or an absent hero table; the callers skip such a row or hide its
// cell.
const HeroSetting* HeroRow(uint32_t id) {
    const auto& heroes = GData::Settings().Hero;
    return heroes ? heroes->Find(id) : nullptr;
}

// Runs `then` once the loading mask is up; at once without the shell's hub, which has no mask.
void WithLoadingMask(std::function<void()> then) {
    if (MainScreen::Instance())
        MainScreen::IntoChangeMask(std::move(then), ChangeMask::MaskType::LOADING, true);
    else
        then();
}

void BuildProbabilityLine(SceneObject& line) {
    WindowBuilder<ProbabilityUnit> l(line);
    l.image("HeroPic", &ProbabilityUnit::HeroPic);
    l.label("HeroName", &ProbabilityUnit::HeroName);
    l.label("Probability", &ProbabilityUnit::Probability);
    l.window().HeroAtlas = Atlases::HeroIcons("HeroAtlas");
}

void BuildProbabilitySection(SceneObject& section) {
    WindowBuilder<ProbabilityObj> s(section);
    s.label("Title", &ProbabilityObj::Title);
    s.label("RankProbability", &ProbabilityObj::RankProbability);
    s.bind(&ProbabilityObj::UnitParent, s.holder("Units"));
    s.bindTemplate("Templates/Line", BuildProbabilityLine, &ProbabilityObj::UnitTemplate);
}

void BuildProbabilityWnd(SceneObject& root) {
    WindowBuilder<ProbabilityWnd> b(root);
    b.image("Mask", nullptr, "common_mask");
    b.fill("Mask");
    b.image("Panel/Tabs/BaseDrawPool", nullptr, "BaseDrawPool");
    // UpdateTabs compares a button's position in TabBtns with the number of NowTab, so the order
    // of these two appends has to follow the TabType values.
    b.append(&ProbabilityWnd::TabBtns, b.button("Panel/Tabs/BaseDrawPool", &ProbabilityWnd::ClickBaseTab));
    b.image("Panel/Tabs/GuaranteedPool", nullptr, "GuaranteedPool");
    b.append(&ProbabilityWnd::TabBtns, b.button("Panel/Tabs/GuaranteedPool", &ProbabilityWnd::ClickGuaranteedTab));
    b.image("Panel/BackBtn", nullptr, "BackBtn");
    b.button("Panel/BackBtn", &ProbabilityWnd::OnClickBack);
    b.bind(&ProbabilityWnd::ObjParent, b.holder("Panel/Scroll/Sections"));
    b.bindTemplate("Templates/Section", BuildProbabilitySection, &ProbabilityWnd::ObjTemplate);
    root.setActive(false);
}

void BuildDrawCardRate(SceneObject& root) {
    WindowBuilder<DrawCardRate> b(root);
    Kit::Blocker(root);
    b.image("Panel/BackBtn", nullptr, "BackBtn");
    b.button("Panel/BackBtn", &DrawCardRate::ClickBack);
    b.image("Panel/RateBtn", nullptr, "RateBtn");
    b.button("Panel/RateBtn", &DrawCardRate::OpenProbabilityWnd);
    RecyclingList& list = b.add<RecyclingList>("Panel/List", &DrawCardRate::List);
    list.vertical = false;
    list.cellSize = {DrawCardRate::CellWidth, 400.0f};
    // A row of the cards an arrow moves by.
    list.transform().setSize({DrawCardRate::NumberOfCellsPerRow * DrawCardRate::CellWidth, 400.0f});
    // Hidden until start knows whether there are more cards than fit in the row.
    b.object("Panel/Arrows", &DrawCardRate::Arrows).setActive(false);
    b.image("Panel/Arrows/Left", nullptr, "ArrowLeft");
    b.button("Panel/Arrows/Left", &DrawCardRate::ClickLeftArrow);
    b.image("Panel/Arrows/Right", nullptr, "ArrowRight");
    b.button("Panel/Arrows/Right", &DrawCardRate::ClickRightArrow);
    SceneObject& cell = b.object("Panel/List/Cell");
    cell.setActive(false);
    WindowBuilder<RateHero> c(cell);
    c.button("", &RateHero::ClickEvent);
    c.image("Background", &RateHero::Background);
    c.image("HeroBody", &RateHero::HeroBody);
    c.image("HeroElement", &RateHero::HeroElement);
    c.image("HeroRank", &RateHero::HeroRank);
    c.label("HeroName", &RateHero::HeroName);
    c.label("HeroLevel", &RateHero::HeroLevel);
    c.label("HP", &RateHero::HP);
    c.label("ATK", &RateHero::ATK);
    c.label("Speed", &RateHero::Speed);
    c.image("StyleA", &RateHero::StyleA);
    c.image("StyleB", &RateHero::StyleB);
    RateHero& cellWindow = c.window();
    // The pattern has to agree with the "Style_{0}" that RateHero::SetData passes to SetStylePic.
    cellWindow.DrawRateAtlas = Atlases::Named("DrawRateAtlas", Atlases::StyleWords("Style_{0}"));
    cellWindow.ElementAtlas = Atlases::Elements("ElementAtlas");
    cellWindow.RankAtlas = Atlases::Ranks("RankAtlas");
    cellWindow.HeroCardAtlas = Atlases::HeroIcons("HeroCardAtlas");
    cellWindow.RankBackgroundAtlas = Atlases::Ranks("RankBackgroundAtlas");
    list.cellTemplate = &cell;
    root.setActive(false);
}

const AssetRegistration g_Probability(ProbabilityWnd::Path, BuildProbabilityWnd);
const AssetRegistration g_Rate(DrawCardRate::Path, BuildDrawCardRate);

}  // namespace

// The pointers are borrowed from the settings table and are good only as long as it is. An unknown
// group, or no table at all, gives an empty list.
DrawCardRows DrawRates::GroupRows(uint32_t groupId) {
    DrawCardRows rows;
    const auto& table = GData::Settings().DrawCard;
    if (const auto* group = table ? table->Find(groupId) : nullptr)
        for (const auto& row : *group)
            if (row) rows.push_back(row.get());
    return rows;
}

// Rows with the same Order keep their table order, so the cards don't change places between
// openings.
DrawCardRows DrawRates::PoolRows(uint32_t groupId) {
    DrawCardRows rows = GroupRows(groupId);
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->Order < b->Order; });
    return rows;
}

// Adds the raw weights, so weights of 10, 30 and 60 give 100. A row whose hero is unknown counts
// here although no table line shows it, so the percentages on screen can add up to less than 100.
// The sum has to fit in 32 bits.
int32_t DrawRates::TotalProbability(const DrawCardRows& rows) {
    int32_t total = 0;
    for (const auto* row : rows) total += row->Probability;
    return total;
}

std::string DrawRates::PercentText(float fraction) { return Velmo::Text::FormatValue(fraction, "#0.00%"); }

// Computed at the hero's own level cap, the same number SetData prints after "Lv", so the card's
// level and stats belong together.
int64_t DrawRates::MaxHP(const HeroSetting& hero) {
    const auto& curves = GData::Settings().HeroGrowthCurve;
    const int32_t level = GameCore::HeroSystem::GameSettingContextExtensions::GetMaxLevel(hero, GData::Settings());
    return GameCore::HeroSystem::HeroGrowthCurveSetting::GetGrowthValue(
        curves ? curves->Find(hero.HPGrowthCurve) : nullptr, hero.InitialHP, hero.HPCofficient, level);
}

// The same steps as MaxHP with the attack curve and coefficients; a change to how the level is
// chosen has to be made in both.
int64_t DrawRates::MaxAtk(const HeroSetting& hero) {
    const auto& curves = GData::Settings().HeroGrowthCurve;
    const int32_t level = GameCore::HeroSystem::GameSettingContextExtensions::GetMaxLevel(hero, GData::Settings());
    return GameCore::HeroSystem::HeroGrowthCurveSetting::GetGrowthValue(
        curves ? curves->Find(hero.AtkGrowthCurve) : nullptr, hero.InitialAtk, hero.AtkCofficient, level);
}

// A total below 1 gives 0 instead of a division by zero. Both sides are cast before dividing,
// since whole numbers would cut every share below one to 0: 25 of 1000 is 0.025.
float ProbabilityUnitInfo::Probability() const {
    if (!Data || TotalProbability < 1) return 0.0f;
    return static_cast<float>(Data->Probability) / static_cast<float>(TotalProbability);
}

std::string ProbabilityUnitInfo::HeroName() const { return HeroXml ? Velmo::StrOrEmpty(HeroXml->Name) : std::string(); }

// Reads Info once, so whoever makes a line has to set it before activating the line; a line
// without Info removes itself.
void ProbabilityUnit::start() {
    if (!Info) {
        destroy(&sceneObject());
        return;
    }
    if (HeroPic) {
        HeroPic->sprite = HeroAtlas ? HeroAtlas->getSprite(std::to_string(Info->SubGroupID())) : nullptr;
        // Follows the sprite change, because the native size is that of the picture now set.
        HeroPic->setNativeSize();
    }
    if (HeroName) HeroName->setText(Info->HeroName());
    if (Probability) Probability->setText(DrawRates::PercentText(Info->Probability()));
}

// Sums the whole weights and divides once, so rounding doesn't build up line by line: 20 and 30 of
// 1000 give 0.05.
float ProbabilityObj::SectionProbability() const {
    if (TotalProbability < 1) return 0.0f;
    int32_t sum = 0;
    for (const auto& info : Infos) sum += info->ProbabilityValue();
    return static_cast<float>(sum) / static_cast<float>(TotalProbability);
}

std::string ProbabilityObj::RankName(RankType rank) { return std::string(Atlases::RankWord(rank)); }

// Rank, Infos and TotalProbability have to be set before this runs. A section without lines hides
// itself.
void ProbabilityObj::start() {
    if (Infos.empty()) {
        sceneObject().setActive(false);
        return;
    }
    if (Title) Title->setText(RankName(Rank));
    for (const auto& info : Infos) {
        // Without a template or a parent no lines are made, but the title and the rank's total
        // still appear.
        if (!UnitTemplate || !UnitParent) break;
        ProbabilityUnit& unit = scene()->instantiate(*UnitTemplate, UnitParent.get());
        // Set before the line is activated, since its start destroys a line that has no Info.
        unit.Info = info;
        unit.sceneObject().setActive(true);
    }
    if (RankProbability)
        RankProbability->setText(Velmo::Text::Format(UIHost::GetString(RankProbabilityTextId),
                                                     DrawRates::PercentText(SectionProbability())));
}

// Goes through the rows once for each rank, from UR down to N, so the sections come out best rank
// first whatever the order of the rows. Within a section the larger weight comes first. Rows of SR
// 10, UR 5 and SR 40 give UR with 5, then SR with 40 and 10. A rank without heroes gets no
// section.
std::vector<std::pair<RankType, std::vector<std::shared_ptr<const ProbabilityUnitInfo>>>>
ProbabilityWnd::Sections(const DrawCardRows& rows, int32_t total) {
    std::vector<std::pair<RankType, std::vector<std::shared_ptr<const ProbabilityUnitInfo>>>> sections;
    for (RankType rank : {RankType::UR, RankType::SSR, RankType::SR, RankType::R, RankType::N}) {
        std::vector<std::shared_ptr<const ProbabilityUnitInfo>> lines;
        for (const auto* row : rows) {
            const HeroSetting* hero = HeroRow(row->HeroId);
            if (!hero) continue;
            // Ranks outside the five count as N, as their section title reads.
            const RankType shown = hero->Rank >= RankType::N && hero->Rank <= RankType::UR ? hero->Rank : RankType::N;
            if (shown != rank) continue;
            auto info = std::make_shared<ProbabilityUnitInfo>();
            info->Data = row;
            info->HeroXml = hero;
            // Each line carries the total of all the rows, not of its section, so its percentage
            // is the chance in the whole draw.
            info->TotalProbability = total;
            lines.push_back(std::move(info));
        }
        // Equal weights keep the order of the incoming rows.
        std::stable_sort(lines.begin(), lines.end(),
                         [](const auto& a, const auto& b) { return a->ProbabilityValue() > b->ProbabilityValue(); });
        if (!lines.empty()) sections.emplace_back(rank, std::move(lines));
    }
    return sections;
}

// Runs as a routine because Open has to wait for the end of a frame before it lifts the mask.
void ProbabilityWnd::start() { startRoutine(Open()); }

// The back key entry lives exactly as long as the window is enabled; onDisable takes it away, also
// when OnClickBack switches the window off.
void ProbabilityWnd::onEnable() { m_Escape.Push(Kit::Bound(*this, &ProbabilityWnd::OnClickBack)); }

void ProbabilityWnd::onDisable() { m_Escape.Remove(); }

Routine ProbabilityWnd::Open() {
    if (Datas.empty()) {
        OnClickBack();
        co_return;
    }
    UpdateTabs();
    BuildSections();
    // The sections fill themselves in their own start, so the mask stays up to the end of the
    // frame instead of uncovering a half-built table.
    co_await EndOfFrame{};
    MainScreen::OutChangeMask();
}

// With no guaranteed rows there is nothing to switch to, so both buttons are hidden. Otherwise the
// button of the current tab is made unclickable, which also marks it as the chosen one.
void ProbabilityWnd::UpdateTabs() {
    for (size_t i = 0; i < TabBtns.size(); ++i) {
        if (!TabBtns[i]) continue;
        TabBtns[i]->sceneObject().setActive(!GuaranteedDatas.empty());
        TabBtns[i]->setInteractable(static_cast<int32_t>(i) != static_cast<int32_t>(NowTab));
    }
}

void ProbabilityWnd::BuildSections() {
    if (!ObjParent) return;
    // Counts down so that removing a child can't shift the ones still to be visited.
    for (int i = static_cast<int>(ObjParent->childCount()) - 1; i >= 0; --i) {
        SceneObject& child = ObjParent->child(static_cast<size_t>(i));
        // Hidden at once, so an old section can't show beside the new ones should its removal take
        // effect later.
        child.setActive(false);
        destroy(&child);
    }
    const DrawCardRows& rows = NowTab == TabType::BaseDrawPool ? Datas : GuaranteedDatas;
    for (auto& [rank, lines] : Sections(rows, TotalProbability)) {
        if (!ObjTemplate) break;
        ProbabilityObj& section = scene()->instantiate(*ObjTemplate, ObjParent.get());
        // The three inputs go in before setActive, because the section's start builds its lines
        // from them. Moving the lines out is fine: the list of sections is a temporary that lasts
        // just for this loop.
        section.Rank = rank;
        section.TotalProbability = TotalProbability;
        section.Infos = std::move(lines);
        section.sceneObject().setActive(true);
    }
}

void ProbabilityWnd::ClickTab(TabType target) {
    if (target == NowTab) return;
    // Has to change before the two calls, which both read NowTab to choose the button and the
    // rows.
    NowTab = target;
    UpdateTabs();
    BuildSections();
}

void ProbabilityWnd::OnClickBack() {
    // Switching off first runs onDisable, which removes the back key entry before the object goes
    // away.
    sceneObject().setActive(false);
    destroy(&sceneObject());
    UIHost::FreeUnusedAssets();
}

// The list reuses cells, so every field has to be written or cleared here, or a card would keep
// part of the hero it showed before. A row without a known hero hides the cell.
void RateHero::SetData(const DrawCardSetting* row) {
    HeroXml = row ? HeroRow(row->HeroId) : nullptr;
    if (!HeroXml) {
        sceneObject().setActive(false);
        return;
    }
    // Brings back a cell that an earlier row without a hero had hidden.
    sceneObject().setActive(true);
    if (HeroBody)
        HeroBody->sprite = HeroCardAtlas ? HeroCardAtlas->getSprite(std::to_string(HeroXml->SubGroupID)) : nullptr;
    HeroExtensions::SetRankPic(HeroXml->Rank, Background.get(), RankBackgroundAtlas, "{0}");
    HeroExtensions::SetRankPic(HeroXml->Rank, HeroRank.get(), RankAtlas, "{0}");
    HeroExtensions::SetElement(HeroXml->Element, HeroElement.get(), ElementAtlas, "{0}");
    // A style the hero lacks shows no picture, not the one of the hero this cell showed before.
    const auto& styles = GData::Settings().BattleStyle;
    for (auto [id, image] : {std::pair{HeroXml->StyleA, StyleA.get()}, std::pair{HeroXml->StyleB, StyleB.get()}}) {
        if (!image) continue;
        // Id 0 means the hero has no such style. The image is shown only when the style exists and
        // a sprite was found for it, so a leftover sprite stays hidden.
        const auto* style = id != 0 && styles ? styles->Find(id) : nullptr;
        if (style) BattleExtensions::SetStylePic(style, image, DrawRateAtlas, "Style_{0}");
        image->sceneObject().setActive(style && image->sprite);
    }
    if (HeroName) HeroName->setText(Velmo::StrOrEmpty(HeroXml->Name));
    if (HeroLevel)
        HeroLevel->setText("Lv" + std::to_string(GameCore::HeroSystem::GameSettingContextExtensions::GetMaxLevel(
                                      *HeroXml, GData::Settings())));
    if (HP) HP->setText(std::to_string(DrawRates::MaxHP(*HeroXml)));
    if (ATK) ATK->setText(std::to_string(DrawRates::MaxAtk(*HeroXml)));
    if (Speed) Speed->setText(std::to_string(HeroXml->Speed));
}

void RateHero::ClickEvent() {
    if (ClickAction) ClickAction(HeroXml);
}

// Data and the back action travel in the callback given to the loader, because start already reads
// Data. They are moved into the window, so the callback can serve one window only.
Routine DrawCardRate::Create(SceneObject& parent,
                             std::shared_ptr<const GameCore::HeroSystem::Protocols::Structure::DrawCardData> data,
                             std::function<void()> backAction) {
    Routine load = WindowLoader::Load<DrawCardRate>(
        Path, &parent,
        [data = std::move(data), backAction = std::move(backAction)](DrawCardRate& w) mutable {
            w.Data = std::move(data);
            w.BackAction = std::move(backAction);
        },
        nullptr);
    co_await std::move(load);
}

void DrawCardRate::start() {
    // Rows and total have to be ready before the reload below, as fillCell reads DrawCardXmls.
    // Without Data the list is empty and the total 0.
    DrawCardXmls = Data ? DrawRates::PoolRows(Data->GroupId) : DrawCardRows{};
    TotalProbability = DrawRates::TotalProbability(DrawCardXmls);
    if (List) {
        List->setDataSource(*this);
        List->reload();
    }
    // A pool that just fills the row needs no arrows; they appear from one card more.
    if (Arrows) Arrows->setActive(DrawCardXmls.size() > NumberOfCellsPerRow);
    // The back key stays dead until the screen is uncovered (without the hub there is no mask).
    if (MainScreen::Instance()) {
        m_EscapeLock.Hold();
        MainScreen::OutChangeMask(Kit::Bound(*this, [](DrawCardRate& w) { w.m_EscapeLock.Release(); }));
    }
}

void DrawCardRate::onEnable() { m_Escape.Push(Kit::Bound(*this, &DrawCardRate::ClickBack)); }

void DrawCardRate::onDisable() { m_Escape.Remove(); }

void DrawCardRate::fillCell(SceneObject& cell, int index) {
    RateHero* hero = cell.getComponent<RateHero>();
    // Guards the indexing below, so a request outside the rows leaves the cell as it was.
    if (!hero || index < 0 || index >= cellCount()) return;
    hero->SetData(DrawCardXmls[static_cast<size_t>(index)]);
    // The card reports whichever hero it holds when clicked, so the same action suits every row
    // the cell is reused for.
    hero->ClickAction = Kit::Bound(*this, &DrawCardRate::OpenDrawCardHeroWnd);
}

void DrawCardRate::ClickArrow(bool isRight) {
    if (!List || DrawCardXmls.empty()) return;
    // The content length divided by the number of cards is the width one card takes up, and the
    // step is a full row of them. With 10 cards in a length of 3000 that is 300 times
    // NumberOfCellsPerRow. The empty check above also keeps this from dividing by zero.
    const float step = List->contentLength() / static_cast<float>(DrawCardXmls.size()) * NumberOfCellsPerRow;
    List->setScrollOffset(List->scrollOffset() + (isRight ? step : -step));
}

// The popup steps through heroes, not rows, so the index is looked up in the filtered list. With
// rows for A, an unknown hero and B, a click on B gives index 1, not 2. A hero that is in the pool
// twice opens at its first place.
void DrawCardRate::OpenDrawCardHeroWnd(const HeroSetting* hero) {
    if (Lock || !hero) return;
    HeroRows heroes;
    for (const auto* row : DrawCardXmls)
        if (const HeroSetting* found = HeroRow(row->HeroId)) heroes.push_back(found);
    const auto at = std::find(heroes.begin(), heroes.end(), hero);
    // Tested before Lock is taken; leaving after that would block the screen for good.
    if (at == heroes.end() || !CreateHeroWnd) return;
    Lock = true;
    const int index = static_cast<int>(at - heroes.begin());
    WithLoadingMask(Kit::Bound(*this, [heroes = std::move(heroes), index](DrawCardRate& w) mutable {
        // Hidden while the popup is open; CloseDrawCardHeroWnd, passed as its back action, brings
        // them back.
        if (w.Arrows) w.Arrows->setActive(false);
        CreateHeroWnd(std::move(heroes), index, Kit::Bound(w, &DrawCardRate::CloseDrawCardHeroWnd));
        w.Lock = false;
    }));
}

void DrawCardRate::CloseDrawCardHeroWnd() {
    // Repeats the test from start, so a short pool doesn't gain arrows by opening and closing the
    // popup.
    if (Arrows) Arrows->setActive(DrawCardXmls.size() > NumberOfCellsPerRow);
}

void DrawCardRate::OpenProbabilityWnd() {
    if (Lock) return;
    // Taken before the routine starts, so a second tap during the wait for the mask does nothing.
    // OpenProbability releases it at its end.
    Lock = true;
    startRoutine(OpenProbability());
}

Routine DrawCardRate::OpenProbability() {
    DrawCardRows guaranteed;
    // When both ids name the same group the list stays empty, which hides the tabs. GroupRows is
    // enough here, because Sections sorts by weight anyway.
    if (Data && Data->AddGroupId != Data->GroupId) guaranteed = DrawRates::GroupRows(Data->AddGroupId);
    // Copied, because the rows are moved into the new window while this screen goes on using its
    // own.
    DrawCardRows rows = DrawCardXmls;
    const int32_t total = TotalProbability;
    // The flag outlives this routine, which ends with the window.
    auto masked = std::make_shared<bool>(false);
    WithLoadingMask([masked] { *masked = true; });
    while (!*masked) co_await NextFrame{};
    // Set by the loader's last callback and read after the load, to tell a window that was shown
    // from one that was not.
    auto shown = std::make_shared<bool>(false);
    Routine load = WindowLoader::Load<ProbabilityWnd>(
        ProbabilityWnd::Path, &sceneObject(),
        [rows = std::move(rows), guaranteed = std::move(guaranteed), total](ProbabilityWnd& w) mutable {
            w.Datas = std::move(rows);
            w.GuaranteedDatas = std::move(guaranteed);
            w.TotalProbability = total;
        },
        [shown](ProbabilityWnd&) { *shown = true; });
    co_await std::move(load);
    // A missing asset shows no table, whose start would have lifted the mask.
    if (!*shown) MainScreen::OutChangeMask();
    // Released only after the load has ended, so until then neither the back button nor a card
    // click gets through.
    Lock = false;
}

// Ignored while another window is being opened. Lock is taken and not given back, since the screen
// ends here and a second click must not run BackAction twice.
void DrawCardRate::ClickBack() {
    if (Lock) return;
    Lock = true;
    // Runs while this screen is still active, so the caller can put its own window back before
    // this one disappears.
    if (BackAction) BackAction();
    sceneObject().setActive(false);
    destroy(&sceneObject());
    UIHost::FreeUnusedAssets();
}
