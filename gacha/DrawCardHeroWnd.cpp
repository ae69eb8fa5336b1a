/*
 * Shows the heroes of a list one at a time in a popup, each as a sample built for display. Open
 * copies the prefab, fills its fields and activates it; start then leads through StartUp into
 * ChangeHero, which the arrows use as well. ChangeHero builds the sample, waits for its pictures,
 * fills card, stats, figure and skills, and only then lowers the mask. IsStyleA decides which of
 * the two styles those parts show. HeroPics and HeroSDs keep what was loaded until ClickBack
 * releases it.
 */
#include "gacha/DrawCardHeroWnd.h"

#include <algorithm>
#include <tuple>

#include "app/GData.h"
#include "app/Screens/MainScreen.h"
#include "battle/BattleExtensions.h"
#include "core/Loggers/Logger.h"
#include "core/Text/Format.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/BattleSystem/SkillSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/GameSettingContextExtensions.h"
#include "gamecore/SettingText.h"
#include "gamecore/StageSystem/StageBase/CharacterStageManagerBase.h"
#include "heroes/HeroExtensions.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"
#include "gacha/GachaSprites.h"

using namespace Velmo::Engine;
using GameCore::BattleSystem::SkillSetting;
using GameCore::BattleSystem::SkillTypeEnum;
using GameCore::HeroSystem::Protocols::Structure::HeroData;
using GameCore::HeroSystem::Protocols::Structure::NowBattleStyle;
using HeroRules = GameCore::HeroSystem::GameSettingContextExtensions;

const std::string DrawCardHeroWnd::Path = WindowPath::InBundles("GUI/DrawCard/DrawCardHeroWnd");

namespace {

// Sort rank of a skill group, judged by its entry 1. NORMAL and UPANISHADS come first, INITIATIVE
// next, BUFF and TRIGGET third. A group without that entry, or of another type, gets 999 and so
// goes last.
int KindOrder(uint32_t group) {
    const SkillSetting* first = SkillSetting::GetSetting(group, 1);
    if (!first) return 999;
    switch (first->SkillType) {
    case SkillTypeEnum::NORMAL:
    case SkillTypeEnum::UPANISHADS: return 1;
    case SkillTypeEnum::INITIATIVE: return 2;
    case SkillTypeEnum::BUFF:
    case SkillTypeEnum::TRIGGET: return 3;
    default: return 999;
    }
}

// A bonus of 25 gives "(+25)"; zero and negative values give an empty text, which blanks the
// label.
std::string Bonus(int64_t value) { return value >= 1 ? "(+" + std::to_string(value) + ")" : std::string(); }

void SetText(const Ref<Label>& label, const std::string& text) {
    if (label) label->setText(text);
}

}  // namespace

void DrawCardHeroWnd::Open(SceneObject& parent, std::vector<uint32_t> heroIds, bool isMaxMode, int32_t level,
                           int32_t exceed, std::function<void()> backAction, int32_t index) {
    auto prefab = AssetCatalogue::instance().load<Prefab>(Path);
    const DrawCardHeroWnd* source = prefab ? prefab->component<DrawCardHeroWnd>() : nullptr;
    if (!source) {
        // No popup: the opener's mask must not stay.
        MainScreen::OutChangeMask();
        return;
    }
    DrawCardHeroWnd& wnd = ComponentExtension::Duplicate(*source, &parent, false);
    const auto& heroes = GData::Settings().Hero;
    // An unknown id is kept as a null entry, so positions in HeroXmls still match those in heroIds
    // and the given index points at the intended hero. BuildSample treats null as no hero.
    for (uint32_t id : heroIds) wnd.HeroXmls.push_back(heroes ? heroes->Find(id) : nullptr);
    wnd.IsMaxMode = isMaxMode;
    wnd.Level = level;
    wnd.Exceed = exceed;
    wnd.BackAction = std::move(backAction);
    // Has to follow the filling of HeroXmls, because SetIndex wraps against its size.
    wnd.SetIndex(index);
    // Activated last, since start and the routines it begins read the fields set above.
    wnd.sceneObject().setActive(true);
}

// Orders by kind and, within a kind, by group number. With 30 a BUFF, 12 and 5 INITIATIVE and 7
// NORMAL, the list 30, 12, 7, 5 becomes 7, 5, 12, 30.
std::vector<uint32_t> DrawCardHeroWnd::SortSkillGroups(std::vector<uint32_t> groups) {
    std::stable_sort(groups.begin(), groups.end(), [](uint32_t a, uint32_t b) {
        const int ka = KindOrder(a), kb = KindOrder(b);
        return ka != kb ? ka < kb : a < b;
    });
    return groups;
}

void DrawCardHeroWnd::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(Scroller);
    for (auto& cell : SkillObjs) v(cell);
    v(m_HeroSkillObj);
    v(ExceedInfoWnd);
}

// Steps past either end wrap round: with three heroes, 3 becomes 0 and -1 becomes 2. This is no
// modulo, so 5 becomes 0 too, not 2. In an empty list 0 stays 0 and -1 stays -1, and the range
// test in BuildSample catches both.
void DrawCardHeroWnd::SetIndex(int32_t value) {
    const auto count = static_cast<int32_t>(HeroXmls.size());
    if (value >= count)
        value = 0;
    else if (value < 0)
        value = count - 1;
    m_Index = value;
}

void DrawCardHeroWnd::start() {
    m_Escape.Push(Kit::Bound(*this, &DrawCardHeroWnd::ClickBack));
    // The opener's mask is this popup's to take away once the first hero stands.
    m_Mask.Adopt();
    startRoutine(StartUp());
}

Routine DrawCardHeroWnd::StartUp() {
    transform().setLocalScale(Vector3::one());
    // The list needs its data source before ChangeHero, whose SetSkillObj reloads it and has the
    // cells filled through fillCell.
    if (Scroller) Scroller->setDataSource(*this);
    // With a single hero there is nowhere to go, so both arrows are hidden.
    const bool arrows = HeroXmls.size() > 1;
    if (RightArrow) RightArrow->setActive(arrows);
    if (LeftArrow) LeftArrow->setActive(arrows);
    Routine change = ChangeHero();
    co_await std::move(change);
}

Routine DrawCardHeroWnd::ChangeHero() {
    // The order matters: the sample names the pictures to load, and UpdateHeroInfo finds them in
    // HeroPics only after LoadPictures has finished.
    BuildSample();
    Routine pictures = LoadPictures();
    co_await std::move(pictures);
    UpdateHeroInfo();
    UpdateStyleInfo();
    SetSD();
    // The selection belongs to the previous hero's skills. Left in place, it would keep the old
    // name and comment on screen until the new first skill is selected.
    m_HeroSkillObj = nullptr;
    SetSkillObj();
    // Lowered last, so the mask covers the whole change, loading included.
    m_Mask.Lower();
}

void DrawCardHeroWnd::BuildSample() {
    // Everything is cleared first. With an index out of range or a null entry all three stay
    // empty, and the later steps, which test them, skip their work.
    HeroXml = nullptr;
    DBHero.reset();
    BHero.reset();
    if (m_Index < 0 || m_Index >= static_cast<int32_t>(HeroXmls.size()) || !HeroXmls[static_cast<size_t>(m_Index)])
        return;
    HeroXml = HeroXmls[static_cast<size_t>(m_Index)];
    const auto& settings = GData::Settings();
    MaxLevel = HeroRules::GetMaxLevel(*HeroXml, settings);
    // The sample gets newly generated ids and takes only its setting id from the hero row, so it
    // is a record of its own.
    DBHero = std::make_shared<HeroData>(Velmo::Guid::NewGuid(), Velmo::Guid::NewGuid(), HeroXml->Id);
    // In max mode the given Level and Exceed are ignored and the hero's own limits are used.
    DBHero->Level = IsMaxMode ? MaxLevel : Level;
    DBHero->ExceedTimes = IsMaxMode ? static_cast<int32_t>(HeroRules::GetMaxExceedTimes(*HeroXml, settings)) : Exceed;
    std::vector<GameCore::BattleSystem::Model::StageDataPtr> stages;
    // If the store is absent or of another type the cast gives null, and the sample is built with
    // no stage data.
    if (auto* store = dynamic_cast<GameCore::StageSystem::StageBase::CharacterStageManagerBase*>(
            GData::Find(StoreSlot::StageManager)))
        for (const auto& stage : store->Datas()) stages.push_back(stage);
    BHero = std::make_shared<GameCore::BattleSystem::Model::BattleHero>(settings, DBHero, std::span(stages),
                                                                        NowBattleStyle::StyleA);
    // Matches the StyleA passed to BattleHero above, so each change of hero begins with style A.
    IsStyleA = true;
}

Routine DrawCardHeroWnd::LoadPictures() {
    if (!HeroXml) co_return;
    Routine body = LoadPicture(HeroExtensions::GetBodyPath(*HeroXml));
    co_await std::move(body);
    Routine face = LoadPicture(HeroExtensions::GetFacePath(*HeroXml, "01"));
    co_await std::move(face);
    Routine sd = LoadSD(HeroExtensions::GetSDPath(*HeroXml));
    co_await std::move(sd);
}

// The path is taken by value because the routine still needs it after it has been suspended, when
// a temporary passed by the caller would be gone.
Routine DrawCardHeroWnd::LoadPicture(std::string path) {
    // A picture already kept is not requested again, so going back to an earlier hero reuses it.
    if (path.empty() || HeroPics.count(path)) co_return;
    auto request = UIHost::LoadAsync(path);
    WindowLoader::Waiting waiting(path);
    co_await request;
    waiting.Arrived();
    // A picture that ends after the close has given back the kept ones is not kept.
    if (auto sprite = WindowLoader::Take<Sprite>(*request, path, !m_Closed)) WindowLoader::Keep(HeroPics, path, sprite);
}

Routine DrawCardHeroWnd::LoadSD(std::string folder) {
    // A set kept from an earlier visit goes straight to the figure, with no second load.
    if (auto it = HeroSDs.find(folder); it != HeroSDs.end()) {
        if (Hero) Hero->SetSprites(it->second);
        co_return;
    }
    std::shared_ptr<AssetLoader::LoadAssetOperation<Sprite>> operation;
    try {
        // A missing loader, or one that throws, leaves the operation null. The popup then goes on
        // with an empty figure instead of ending the change of hero halfway.
        operation = HeroSD::Loader ? HeroSD::Loader(folder) : nullptr;
    } catch (const std::exception& e) {
        Velmo::Loggers::Logger::Instance().Warning("DrawCardHeroWnd: cannot load {0}: {1}", folder, e.what());
    }
    std::vector<std::shared_ptr<Sprite>> sprites;
    if (operation) {
        WindowLoader::Waiting waiting(folder);
        co_await operation;
        waiting.Arrived();
        sprites = operation->GetAllAssets();
        // Null sprites are dropped before the emptiness test below, so a set of nothing but nulls
        // counts as not loaded and is released.
        std::erase(sprites, nullptr);
    }
    // A set that did not load is not kept; the figure then shows nothing rather than the last hero.
    // Its load's reference goes back now, as the close gives back only the sets kept (and has done
    // so already when the set ends after it).
    if (operation) {
        if (sprites.empty() || m_Closed)
            UIHost::ReleaseAsset(folder);
        else
            WindowLoader::Keep(HeroSDs, folder, sprites);
    }
    // Handed over last, because Keep above still needs the vector.
    if (Hero) Hero->SetSprites(std::move(sprites));
}

void DrawCardHeroWnd::UpdateHeroInfo() {
    const auto& settings = GData::Settings();
    if (HeroXml) {
        SetText(HeroCost, std::to_string(HeroXml->Cost));
        // The book row is looked up by SubGroupID, not by the hero's own id. It is needed to place
        // body and face, so without it the card pictures are not touched.
        const auto* book = settings.HeroBook ? settings.HeroBook->Find(HeroXml->SubGroupID) : nullptr;
        auto body = HeroPics.find(HeroExtensions::GetBodyPath(*HeroXml));
        auto face = HeroPics.find(HeroExtensions::GetFacePath(*HeroXml, "01"));
        if (book && body != HeroPics.end() && face != HeroPics.end() && CardBody && CardFace) {
            CardBody->sprite = body->second;
            CardBody->setNativeSize();
            CardBody->sceneObject().setActive(true);
            CardFace->sprite = face->second;
            CardFace->setNativeSize();
            CardFace->sceneObject().setActive(true);
            HeroExtensions::SetHeroPicPosition(*book, CardBody.get(), CardFace.get());
        }
    }
    // The first ExceedTimes stars are lit: 2 lights stars 0 and 1. A count above the number of
    // stars simply lights them all.
    if (DBHero)
        for (size_t i = 0; i < ExceedPics.size(); ++i)
            if (ExceedPics[i]) ExceedPics[i]->setActive(static_cast<int32_t>(i) < DBHero->ExceedTimes);
    if (BHero && BHero->HeroXml) {
        const auto rank = BHero->HeroXml->Rank;
        const auto element = BHero->HeroXml->Element;
        SetText(CardName, BHero->Name());
        // One rank selects from two sheets: the bare rank word for the mark, and the
        // "CardBackground_" form for the card's back. These patterns have to agree with the names
        // the sheets are given in BuildDrawCardHeroWnd.
        HeroExtensions::SetRankPic(rank, CardRank.get(), RankAtlas, "{0}");
        HeroExtensions::SetRankPic(rank, CardBackground.get(), DrawCardHeroAtlas, "CardBackground_{0}");
        HeroExtensions::SetElement(element, CardElement.get(), ElementAtlas, "{0}");
        HeroExtensions::SetElement(element, ElementPic.get(), ElementAtlas, "{0}");
        HeroExtensions::SetRankPic(rank, Rank.get(), RankAtlas, "{0}");
        SetText(HeroLevel,
                GameCore::GameSettingContextExtensions::Format(settings, 5294, "FFFFFF", BHero->Level(), MaxLevel));
    }
}

// Redraws what depends on the style. The chosen mark uses the plain sprite name and the other the
// "_Dark" one, and the figures are read from BHero, so its style has to be changed before this is
// called.
void DrawCardHeroWnd::UpdateStyleInfo() {
    if (!BHero) return;
    BattleExtensions::SetStylePic(BHero->StyleA(), StyleA.get(), StyleAtlas, IsStyleA ? "{0}" : "{0}_Dark");
    BattleExtensions::SetStylePic(BHero->StyleB(), StyleB.get(), StyleAtlas, IsStyleA ? "{0}_Dark" : "{0}");
    // Index 0 is style A and 1 is style B, the order in which the builder appends them.
    if (SelectStylePic.size() > 0 && SelectStylePic[0]) SelectStylePic[0]->setActive(IsStyleA);
    if (SelectStylePic.size() > 1 && SelectStylePic[1]) SelectStylePic[1]->setActive(!IsStyleA);
    SetText(HeroHP, std::to_string(BHero->MaxHP()));
    SetText(HeroATK, std::to_string(BHero->Atk()));
    SetText(HeroSPEED, std::to_string(BHero->Speed()));
    SetText(AddHP, Bonus(BHero->ExtraHP()));
    SetText(AddATK, Bonus(BHero->ExtraAtk()));
    SetText(AddSpeed, Bonus(BHero->ExtraSpeed()));
}

void DrawCardHeroWnd::SetSD() {
    if (!Hero || !HeroXml) return;
    Hero->SetSprite(IsStyleA ? "wa" : "wb", 0, -1, 8.0f);
}

// Rebuilds the skill list for the current hero and style, then has its first skill selected.
// Callers clear m_HeroSkillObj beforehand, so the text is blank until that selection happens.
void DrawCardHeroWnd::SetSkillObj() {
    if (!DBHero || !HeroXml) return;
    StrengthSkillInfos.clear();
    const auto& index = SkillSetting::GroupSkills();
    const auto skills = GameCore::SettingText::ListOrEmpty(
        "hero.xml", [this] { return IsStyleA ? HeroXml->SkillA() : HeroXml->SkillB(); });
    for (uint32_t group : SortSkillGroups(skills)) {
        auto it = index.find(group);
        // Groups without entries are left out, so the list can be shorter than the hero's own.
        if (it == index.end() || it->second.empty()) continue;
        // A group takes one row, for the last entry in its map.
        StrengthSkillInfos.push_back({it->second.rbegin()->second->Id, true});
    }
    // Emptied before the reload, because fillCell adds the cells again as the list asks for them.
    SkillObjs.clear();
    if (Scroller) {
        // Back to the top, so that the first visible cells are those of the first skills.
        Scroller->setScrollOffset(0.0f);
        Scroller->reload();
    }
    UpdateSkillText();
    // Only one selection may be pending: after a quick change of style, the older routine could
    // still be waiting for cells.
    if (m_FirstSkill.isRunning()) stopRoutine(m_FirstSkill);
    m_FirstSkill = startRoutine(SelectFirstSkill());
}

Routine DrawCardHeroWnd::SelectFirstSkill() {
    // Without skills no cell would turn up and the wait below would not end, so an empty list
    // leaves here. Otherwise the routine looks again each frame until the list has visible cells.
    if (StrengthSkillInfos.empty() || !Scroller) co_return;
    while (Scroller->visibleCells().empty()) co_await NextFrame{};
    // Takes the first visible cell that has a skill and passes over those without one.
    for (const auto& shown : Scroller->visibleCells())
        if (HeroSkillObj* cell = shown.cell ? shown.cell->getComponent<HeroSkillObj>() : nullptr; cell && cell->SkillXml) {
            ClickSkillObj(*cell);
            break;
        }
    m_FirstSkill = {};
}

void DrawCardHeroWnd::fillCell(SceneObject& cell, int index) {
    HeroSkillObj* obj = cell.getComponent<HeroSkillObj>();
    if (!obj) return;
    // The list reuses its cells, so the same object can come back for another row. Its old entry
    // is removed first, which keeps it from standing in SkillObjs twice; with an index out of
    // range it stays out altogether.
    std::erase_if(SkillObjs, [obj](const Ref<HeroSkillObj>& c) { return c.get() == obj; });
    if (index < 0 || index >= cellCount()) return;
    const uint32_t id = StrengthSkillInfos[static_cast<size_t>(index)].SkillId;
    if (id == 0) {
        cell.setActive(false);
    } else {
        obj->SetData(id, Kit::Bound(*this, &DrawCardHeroWnd::ClickSkillObj));
        const SkillSetting* selected = m_HeroSkillObj ? m_HeroSkillObj->SkillXml : nullptr;
        // Compared by skill id, after SetData has given the cell its skill.
        obj->SetSelect(selected && obj->SkillXml && obj->SkillXml->Id == selected->Id);
    }
    SkillObjs.emplace_back(obj);
}

// Runs both for a tap and for the automatic first selection. The mark goes to the recorded cells
// whose skill id equals that of the clicked one and is taken from the others; cells without a
// skill are skipped.
void DrawCardHeroWnd::ClickSkillObj(HeroSkillObj& obj) {
    m_HeroSkillObj = &obj;
    for (auto& cell : SkillObjs)
        if (cell && cell->SkillXml) cell->SetSelect(obj.SkillXml && cell->SkillXml->Id == obj.SkillXml->Id);
    UpdateSkillText();
}

void DrawCardHeroWnd::UpdateSkillText() {
    const SkillSetting* skill = m_HeroSkillObj ? m_HeroSkillObj->SkillXml : nullptr;
    SetText(SkillName, skill ? Velmo::StrOrEmpty(skill->Name) : std::string());
    SetText(SkillComment, skill ? Velmo::StrOrEmpty(skill->Comment) : std::string());
}

void DrawCardHeroWnd::ClickChangeHero(int addValue) {
    const int32_t old = m_Index;
    SetIndex(m_Index + addValue);
    // With one hero, a step of 1 wraps back to index 0, so there is no mask and no reload.
    if (m_Index == old) return;
    // The change starts from the mask's callback, and ChangeHero lowers the mask at its end, so
    // each raise here has its matching lower.
    m_Mask.Raise(Kit::Bound(*this, [](DrawCardHeroWnd& w) { w.startRoutine(w.ChangeHero()); }));
}

void DrawCardHeroWnd::ClickStyle(bool isStyleA) {
    if (isStyleA == IsStyleA) return;
    IsStyleA = isStyleA;
    // The sample changes style before UpdateStyleInfo reads its values; in the other order the
    // labels would show the numbers of the style just left.
    if (BHero) {
        const auto* style = isStyleA ? BHero->StyleA() : BHero->StyleB();
        if (style) BHero->ChangeStyle(style->Id);
    }
    UpdateStyleInfo();
    SetSD();
    m_HeroSkillObj = nullptr;
    SetSkillObj();
}

void DrawCardHeroWnd::OpenExceedInfo() {
    if (!HeroXml || !DBHero) return;
    // The info window is copied from its prefab on first use and reused after that. Its data is
    // set on each opening, since the hero may have changed in between.
    if (!ExceedInfoWnd && ExceedInfoPrefab) {
        ExceedInfoWnd = &ComponentExtension::Duplicate(*ExceedInfoPrefab, &sceneObject(), false);
    }
    if (ExceedInfoWnd) {
        ExceedInfoWnd->sceneObject().setActive(true);
        ExceedInfoWnd->SetData(DBHero, DBHero->ExceedTimes, {41.0f, 198.0f, 0.0f});
    }
}

void DrawCardHeroWnd::ClickBack() {
    if (m_Closed) return;
    // Set before anything is released: loads still under way check this flag when they finish, and
    // then do not add to the maps emptied here.
    m_Closed = true;
    // A close during a change of hero takes that change's mask with it.
    m_Mask.Lower();
    // One release for each kept path, after which the maps are cleared so that none is given back
    // twice.
    for (const auto& [path, sprite] : HeroPics) UIHost::ReleaseAsset(path);
    HeroPics.clear();
    for (const auto& [path, sprites] : HeroSDs) UIHost::ReleaseAsset(path);
    HeroSDs.clear();
    m_Escape.Remove();
    if (BackAction) BackAction();
    // Comes after BackAction, because the callback is a member of the component being destroyed.
    destroy(&sceneObject());
    UIHost::FreeUnusedAssets();
}

// Covers a popup destroyed by some way other than ClickBack, whose escape entry would otherwise
// outlive it.
void DrawCardHeroWnd::onDestroy() { m_Escape.Remove(); }

void BuildDrawCardHeroWnd(SceneObject& root) {
    using W = DrawCardHeroWnd;
    WindowBuilder<W> b(root);
    Kit::Blocker(root);
    b.image("Panel/Card/CardBackground", &W::CardBackground);
    b.image("Panel/Card/CardBody", &W::CardBody).sceneObject().setActive(false);
    b.image("Panel/Card/CardFace", &W::CardFace).sceneObject().setActive(false);
    b.image("Panel/Card/CardFrame", &W::CardFrame);
    b.image("Panel/Card/CardRank", &W::CardRank);
    b.image("Panel/Card/CardElement", &W::CardElement);
    b.label("Panel/Card/CardName", &W::CardName);
    // Appended from 0 to 4, so the position in ExceedPics is the star's number, as UpdateHeroInfo
    // expects.
    for (int i = 0; i < 5; ++i)
        b.append(&W::ExceedPics, b.image("Panel/Card/Exceed/" + std::to_string(i), nullptr, "ExceedStar").sceneObject());
    b.image("Panel/Info/Rank", &W::Rank);
    b.image("Panel/Info/ElementPic", &W::ElementPic);
    b.label("Panel/Info/HeroCost", &W::HeroCost);
    b.label("Panel/Info/HeroLevel", &W::HeroLevel);
    b.label("Panel/Info/HeroHP", &W::HeroHP);
    b.label("Panel/Info/AddHP", &W::AddHP);
    b.label("Panel/Info/HeroATK", &W::HeroATK);
    b.label("Panel/Info/AddATK", &W::AddATK);
    b.label("Panel/Info/HeroSPEED", &W::HeroSPEED);
    b.label("Panel/Info/AddSpeed", &W::AddSpeed);
    // The style marks are what a finger taps to switch: side by side, each sized to its mark, which
    // has the mark art's size, and that size before the first hero stands.
    for (const auto& [path, image, click, x] :
         {std::tuple{"Panel/Style/StyleA", &W::StyleA, &W::ClickStyleA, -W::StyleMarkSize.x / 2.0f - 8.0f},
          std::tuple{"Panel/Style/StyleB", &W::StyleB, &W::ClickStyleB, W::StyleMarkSize.x / 2.0f + 8.0f}}) {
        Transform& mark = b.image(path, image).transform();
        mark.setSize(W::StyleMarkSize);
        // Each centre lies half a mark plus 8 from the middle, which leaves 16 between the marks.
        // For a width of 100 the centres would be at -58 and 58.
        mark.setLocalPosition({x, 0.0f, 0.0f});
        b.button(path, click);
        b.append(&W::SelectStylePic, b.image(std::string(path) + "/Select", nullptr, "StyleSelect").sceneObject());
    }
    RecyclingList& list = b.add<RecyclingList>("Panel/Skill/List", &W::Scroller);
    list.cellSize = {75.0f, W::CellHeight};
    // The height is that of four rows; further skills are reached by scrolling.
    list.transform().setSize({100.0f, 4 * W::CellHeight});
    SceneObject& cell = b.object("Panel/Skill/List/HeroSkillObj");
    BuildHeroSkillObj(cell);
    // Only the pattern for the list's cells, so it is not shown itself.
    cell.setActive(false);
    list.cellTemplate = &cell;
    b.label("Panel/Skill/SkillName", &W::SkillName);
    b.label("Panel/Skill/SkillComment", &W::SkillComment);
    b.object("Panel/RightArrow", &W::RightArrow);
    b.image("Panel/RightArrow", nullptr, "ArrowRight");
    b.button("Panel/RightArrow", &W::ClickRightArrow);
    b.object("Panel/LeftArrow", &W::LeftArrow);
    b.image("Panel/LeftArrow", nullptr, "ArrowLeft");
    b.button("Panel/LeftArrow", &W::ClickLeftArrow);
    b.image("Panel/BackBtn", nullptr, "BackBtn");
    b.button("Panel/BackBtn", &W::ClickBack);
    b.image("Panel/ExceedBtn", nullptr, "ExceedBtn");
    b.button("Panel/ExceedBtn", &W::OpenExceedInfo);
    SceneObject& sd = b.object("Panel/Hero");
    HeroSD& figure = sd.addComponent<HeroSD>();
    b.bind(&W::Hero, figure);
    // The walking figure is only looked at: a touch goes through it to the style marks.
    Image& pic = sd.addComponent<Image>();
    pic.raycastTarget = false;
    b.bind(figure, &HeroSD::m_HeroSDPic, pic);
    // Kept as a template: OpenExceedInfo makes its copy from it when first needed.
    b.bindTemplate("Templates/ExceedInfo", BuildExceedInfo, &W::ExceedInfoPrefab);
    W& w = b.window();
    w.ElementAtlas = Atlases::Elements("ElementAtlas");
    w.RankAtlas = Atlases::Ranks("RankAtlas");
    // The sheet needs both the plain and the "_Dark" names, because UpdateStyleInfo asks for one
    // of each at any time.
    std::vector<std::string> styles = Atlases::Join({Atlases::StyleWords(), Atlases::StyleWords("{0}_Dark")});
    w.StyleAtlas = Atlases::Named("StyleAtlas", std::move(styles), W::StyleMarkSize);
    // Before the first hero stands, style A is the chosen one.
    if (w.StyleA) w.StyleA->sprite = w.StyleAtlas->getSprite("Attack");
    if (w.StyleB) w.StyleB->sprite = w.StyleAtlas->getSprite("Crit_Dark");
    w.DrawCardHeroAtlas = Atlases::Named("DrawCardHeroAtlas", Atlases::RankWords("CardBackground_{0}"));
    // Stays inactive until Open has filled a copy.
    root.setActive(false);
}

namespace {
// Makes the popup loadable under Path, which is how Open finds it. It has to stay below the
// definition of Path, which is initialized first for that reason.
const AssetRegistration g_Registration(DrawCardHeroWnd::Path, BuildDrawCardHeroWnd);
}  // namespace
