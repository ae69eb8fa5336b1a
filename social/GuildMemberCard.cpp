/*
 * Draws one guild member's card together with the support hero that member lends for a chosen
 * element. The builder fills the atlases and binds the child widgets, awake blanks them, and start
 * draws the stored record, which therefore has to be set before start runs. Until start has filled
 * the card, the setters just store their values; afterwards a new record redraws the whole card
 * and a new element redraws just the hero part.
 */
#include "social/GuildMemberCard.h"

#include <string>

#include "app/GData.h"
#include "core/Loggers/Logger.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "heroes/HeroExtensions.h"
#include "social/GuildMemberRules.h"
#include "ui/Atlases/SpriteWords.h"

using namespace Velmo::Engine;
using GameCore::HeroSystem::RankType;
using Velmo::Loggers::Logger;

namespace {

void SetText(const Ref<Label>& label, std::string text) {
    if (label) label->setText(std::move(text));
}

std::string_view RankBgName(RankType rank) { return Atlases::RankWord(rank, "NoHeroBg"); }

}  // namespace

void GuildCharacterEntryBase::awake() {
    SetText(LevelText, "");
    SetText(NameText, "");
    SetText(OnlineTimeText, "");
    SetText(HeroLevelText, "");
    if (HeadPic) HeadPic->color = Color::clear();
}

void GuildCharacterEntryBase::start() {
    // Fill dereferences the record, so a missing one has to stop here. m_Started is set after the
    // fill, which keeps the setters from drawing any earlier.
    if (!m_Data) {
        // A page that forgot the record gets an empty card, not a crash.
        Logger::Instance().Error("GuildCharacterEntryBase: Require set Data property before active.");
        return;
    }
    Fill();
    m_Started = true;
}

void GuildCharacterEntryBase::SetData(Member data) {
    m_Data = std::move(data);
    // A null record is stored but not drawn, because Fill reads through m_Data without a check of
    // its own.
    if (m_Started && m_Data) Fill();
}

void GuildCharacterEntryBase::SetShowHeroElement(GameCore::HeroSystem::Element element) {
    const bool changed = element != m_Element;
    // Stored even before start, so the first Fill already uses the chosen element.
    m_Element = element;
    if (m_Started && changed) ShowSupportHero();
}

void GuildCharacterEntryBase::SetShowSupportHeroElement(SceneObject& parent, GameCore::HeroSystem::Element element) {
    for (auto* card : parent.getComponentsInChildren<GuildCharacterEntryBase>(true)) card->SetShowHeroElement(element);
}

void GuildCharacterEntryBase::Fill() {
    ShowSupportHero();
    SetText(LevelText, GuildMemberRules::LevelText(m_Data->Level));
    SetText(NameText, Velmo::StrOrEmpty(m_Data->Name));
    SetText(OnlineTimeText, GuildMemberRules::OnlineTimeText(m_Data->OnlineTimes));
}

// Shows the first lent hero whose element equals m_Element, or the empty slot when none matches.
// The element ball is set in both cases.
void GuildCharacterEntryBase::ShowSupportHero() {
    HeroExtensions::SetElement(m_Element, ElementBall.get(), ElementAtlas, "{0}");
    const auto& settings = GData::Settings();
    const GameCore::Guilds::Protocols::Structure::GuildCharacterSupportHeroData* shown = nullptr;
    const GameCore::HeroSystem::HeroSetting* row = nullptr;
    // Stands in for the hero list when there is no record, so the loop runs zero times and the
    // empty slot is drawn. Being a named object, it lets the loop refer to either list without
    // copying it.
    static const decltype(m_Data->SupportHeros) none;
    for (const auto& support : m_Data ? m_Data->SupportHeros : none) {
        // An entry without a hero id is an unused slot, skipped before the lookup so that it logs
        // no warning.
        if (!support || support->HeroXid() == 0) continue;
        const auto* hero = settings.Hero ? settings.Hero->Find(support->HeroXid()) : nullptr;
        if (!hero) {
            // A lent hero this client has no row for is passed over.
            Logger::Instance().Warning("GuildCharacterEntryBase: HeroSetting#{0} not found.", support->HeroXid());
            continue;
        }
        if (support->Element == m_Element) {
            shown = support.get();
            row = hero;
            break;
        }
    }
    if (!shown) {
        if (RankIcon) {
            RankIcon->color = Color::clear();
            RankIcon->sprite = nullptr;
        }
        if (RankBg && RankBgAtlas) {
            RankBg->sprite = RankBgAtlas->getSprite("NoHeroBg");
            RankBg->setNativeSize();
        }
        SetText(HeroLevelText, "");
        if (HeadPic) {
            // The filled branch below switches this object off when there is no hero atlas, so the
            // empty slot has to switch it on again.
            HeadPic->sceneObject().setActive(true);
            HeadPic->sprite = EmptyHead;
            HeadPic->color = Color::white();
        }
        return;
    }
    // Undoes the clear colour that the empty slot leaves on the icon.
    if (RankIcon) RankIcon->color = Color::white();
    HeroExtensions::SetRankPic(row->Rank, RankIcon.get(), RankAtlas, "{0}");
    if (RankBg && RankBgAtlas) {
        RankBg->sprite = RankBgAtlas->getSprite(RankBgName(row->Rank));
        RankBg->setNativeSize();
    }
    SetText(HeroLevelText, GuildMemberRules::LevelText(static_cast<uint32_t>(shown->HeroLevel())));
    if (HeadPic) {
        HeadPic->sceneObject().setActive(static_cast<bool>(HeroAtlas));
        HeadPic->color = Color::white();
        // Head sprites are named by the hero's base group id in decimal: an id of 1203 asks for
        // "1203".
        if (HeroAtlas) HeadPic->sprite = HeroAtlas->getSprite(std::to_string(row->BaseGroupID));
    }
}

void BuildGuildCharacterEntryBase(SceneObject& root) {
    using W = GuildCharacterEntryBase;
    WindowBuilder<W> b(root);
    W& card = b.window();
    // The frame atlas needs "NoHeroBg" beside the rank words, because the empty slot asks for that
    // sprite by name.
    card.RankBgAtlas = Atlases::Named("RankBgAtlas", Atlases::Join({{"NoHeroBg"}, Atlases::RankWords()}));
    card.RankAtlas = Atlases::Ranks("RankAtlas");
    card.ElementAtlas = Atlases::Elements("ElementAtlas");
    card.HeroAtlas = Atlases::HeroPictures("HeroAtlas");
    card.EmptyHead = std::make_shared<Sprite>("EmptyHead");
    b.image("ElementBall", &W::ElementBall);
    b.image("RankBg", &W::RankBg);
    b.image("RankIcon", &W::RankIcon);
    b.image("HeadPic", &W::HeadPic);
    b.label("Level", &W::LevelText);
    b.label("Name", &W::NameText);
    b.label("OnlineTime", &W::OnlineTimeText);
    b.label("HeroLevel", &W::HeroLevelText);
    b.button("DetailBtn", &W::OnClickDetailButton);
}
