/*
 * Fills one row of the guild lobby's list from a guild summary and passes button clicks on to the
 * lobby. SetData stores the summary first, because ShowFigurehead and ShowRequirement read it from
 * the member, then sets picture, texts and buttons. A row whose hero picture cannot be resolved is
 * hidden and the filling stops there. Rows are recycled, so the visibility of the row and its
 * buttons is set again each time. BuildGuildJoinUnit loads the atlases and creates the parts
 * SetData relies on.
 */
#include "social/GuildJoinUnit.h"

#include "app/GData.h"
#include "core/System/Errors.h"
#include "core/Text/Format.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/HeroBase/CharacterHeroManagerBase.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/ParameterDefine.h"
#include "ui/Kit/Caption.h"
#include "ui/UIHost.h"
#include "ui/Atlases/Atlases.h"

using namespace Velmo::Engine;
using GameCore::Guilds::PolicyType;
using Text = GameCore::GameSettingContextExtensions;

namespace {

// This helper and the two below accept a null part, so a layout without it just does not show that
// piece.
void SetText(Label* label, const std::string& text) {
    if (label) label->setText(text);
}
void Show(SceneObject* part, bool shown) {
    if (part) part->setActive(shown);
}
void SetSprite(Image* image, const GuildJoinUnit::AtlasPtr& atlas, std::string_view name) {
    // Without an atlas the image keeps its earlier sprite.
    if (image && atlas) image->sprite = atlas->getSprite(name);
}

}  // namespace

// With 12 members and a limit of 30 the text is "12/30"; with the parameter missing it is "12/0".
std::string GuildJoinUnit::MemberCountText(uint32_t members) {
    const int32_t limit =
        Text::GetIntParameter(GData::Settings(), GameCore::ParameterDefine::Guild_Member_Limit_Amount, 0);
    return Velmo::Text::Format("{0}/{1}", members, limit);
}

// The names returned here must also be in the list BuildGuildJoinUnit loads into ClassAtlas.
std::string_view GuildJoinUnit::PolicyPicture(PolicyType policy) {
    switch (policy) {
    case PolicyType::SlowPace: return "ClassSlowPace";
    case PolicyType::QuickPace: return "ClassQuickPace";
    default: return "ClassGeneral";
    }
}

uint32_t GuildJoinUnit::PolicyText(PolicyType policy) {
    switch (policy) {
    case PolicyType::SlowPace: return SlowPaceText;
    case PolicyType::QuickPace: return QuickPaceText;
    default: return GeneralText;
    }
}

void GuildJoinUnit::SetData(GuildListMode mode, SummaryPtr data, bool isInvite) {
    // Both checks come before anything is stored, so a throw leaves the row with its previous
    // guild and mode.
    if (!data) throw Velmo::ArgumentException("Require set Data property before active.", "Data");
    if (mode == GuildListMode::None)
        throw Velmo::ArgumentException("Require set ListMode property before active.", "ListMode");
    m_Data = std::move(data);
    m_ListMode = mode;
    // On a false return the labels and buttons keep their old content, but the row is hidden and
    // Data() already gives the new guild.
    if (!ShowFigurehead()) return;

    SetText(GuildName.get(), Velmo::StrOrEmpty(m_Data->Name));
    SetText(PresidentName.get(), Velmo::StrOrEmpty(m_Data->PresidentName));
    SetText(MemberCount.get(), MemberCountText(m_Data->MemberCount));
    SetSprite(DescriptionPic.get(), ClassAtlas, PolicyPicture(m_Data->Policy));
    SetText(DescriptionText.get(), UIHost::GetString(PolicyText(m_Data->Policy)));
    ShowRequirement();

    // A public guild in Join mode shows the application button if it reviews requests and the join
    // button if not; a non-public one shows neither. InApplying shows cancel in their place.
    // Refuse depends on isInvite alone and can stand beside the others.
    const bool applying = mode == GuildListMode::InApplying;
    Show(ApplicationBtn.get(), !applying && m_Data->Public && m_Data->JoinReview);
    Show(JoinBtn.get(), !applying && m_Data->Public && !m_Data->JoinReview);
    Show(CancelBtn.get(), applying);
    Show(RefuseBtn.get(), isInvite);
    m_Started = true;
}

bool GuildJoinUnit::ShowFigurehead() {
    const auto& settings = GData::Settings();
    uint32_t heroId = m_Data->DeputyHeroId;
    // An id of 0 means the guild has no hero of its own set, so the player's initial hero stands
    // in. If that is missing too, the id stays 0 and is looked up as such.
    if (heroId == 0) {
        const auto* heroes = dynamic_cast<const GameCore::HeroSystem::HeroBase::CharacterHeroManagerBase*>(
            GData::Find(StoreSlot::HeroManager));
        const auto initHero = heroes ? heroes->GetInitHero() : nullptr;
        heroId = initHero ? initHero->HeroId : 0;
    }
    // Two steps: the hero id finds the hero row, whose SubGroupID finds the hero book row. That
    // row's Id is the sprite's name in HeroAtlas.
    const auto* hero = settings.Hero ? settings.Hero->Find(heroId) : nullptr;
    const auto* book = hero && settings.HeroBook ? settings.HeroBook->Find(hero->SubGroupID) : nullptr;
    if (!book) {
        sceneObject().setActive(false);
        return false;
    }
    // Needed on reuse: the same row may have been hidden for an earlier guild.
    sceneObject().setActive(true);
    if (HeroPic) {
        // Without an atlas the picture is hidden, so it cannot show the previous guild's hero.
        HeroPic->sceneObject().setActive(static_cast<bool>(HeroAtlas));
        SetSprite(HeroPic.get(), HeroAtlas, std::to_string(book->Id));
    }
    return true;
}

void GuildJoinUnit::ShowRequirement() {
    // Public is tested first, so a non-public guild reads as such whatever JoinReview says. It
    // shares the application badge and differs in its text.
    if (!m_Data->Public) {
        SetSprite(RequirementPic.get(), ClassAtlas, "ClassApplication");
        SetText(RequirementText.get(), UIHost::GetString(NonPublicText));
    } else if (m_Data->JoinReview) {
        SetSprite(RequirementPic.get(), ClassAtlas, "ClassApplication");
        SetText(RequirementText.get(), UIHost::GetString(ApplicationText));
    } else {
        SetSprite(RequirementPic.get(), ClassAtlas, "ClassFree");
        SetText(RequirementText.get(), UIHost::GetString(FreeJoinText));
    }
}

void GuildJoinUnit::OnClickJoinButton() {
    // The row's own pointer is passed by reference. A handler that refills this row while running
    // must copy it first.
    if (m_Data && JoinAction) JoinAction(m_Data);
}

void GuildJoinUnit::OnClickCancelButton() {
    if (m_Data && CancelAction) CancelAction(m_Data);
}

void GuildJoinUnit::OnClickRefuseInviteButton() {
    if (m_Data && RefuseAction) RefuseAction(m_Data);
}

void BuildGuildJoinUnit(SceneObject& root) {
    using W = GuildJoinUnit;
    WindowBuilder<W> b(root);
    b.window().HeroAtlas = Atlases::HeroPictures("HeroAtlas");
    // Has to hold each badge name used by PolicyPicture and ShowRequirement.
    b.window().ClassAtlas = Atlases::Named(
        "ClassAtlas", {"ClassSlowPace", "ClassGeneral", "ClassQuickPace", "ClassFree", "ClassApplication"});
    // The height equals GuildInitialization::RowHeight.
    root.transform().setSize({880.0f, 100.0f});
    b.image("HeroPic", &W::HeroPic);
    b.label("GuildName", &W::GuildName);
    b.label("PresidentName", &W::PresidentName);
    b.label("MemberCount", &W::MemberCount);
    b.image("Description/Pic", &W::DescriptionPic);
    b.label("Description/Text", &W::DescriptionText);
    b.image("Requirement/Pic", &W::RequirementPic);
    b.label("Requirement/Text", &W::RequirementText);
    // Both the application and the free join send the same join request.
    const auto button = [&b](const char* path, void (W::*click)(), AssetRef<SceneObject> W::*field, const char* look,
                             uint32_t caption) {
        Kit::CaptionButton(b, path, click, caption, look);
        // Binds the object to the field through which SetData shows or hides the button.
        b.part(path, field);
    };
    button("ApplicationBtn", &W::OnClickJoinButton, &W::ApplicationBtn, "btn_orange_n", W::ApplyButtonText);
    button("JoinBtn", &W::OnClickJoinButton, &W::JoinBtn, "btn_orange_n", W::JoinButtonText);
    button("CancelBtn", &W::OnClickCancelButton, &W::CancelBtn, "btn_blue_n", W::CancelButtonText);
    button("RefuseBtn", &W::OnClickRefuseInviteButton, &W::RefuseBtn, "btn_blue_n", W::RefuseButtonText);
}
