/*
 * Puts a member record into the row's bound parts, with GuildMemberRules choosing the picture's
 * book id and wording the level and online time.
 */
#include "social/GuildMemberRow.h"

#include <string>

#include "social/GuildMemberRules.h"

bool GuildCharacterRowBase::FillCommon(Member member) {
    Data = std::move(member);
    if (!Data) {
        sceneObject().setActive(false);
        return false;
    }
    HeroBookID = GuildMemberRules::FigureheadBookId(Data->DeputyHeroId);
    if (HeroBookID == 0) {
        sceneObject().setActive(false);
        return false;
    }
    sceneObject().setActive(true);
    if (HeroPic) {
        // Without an atlas the picture is switched off, so a sprite set for an earlier member does
        // not stay on view.
        HeroPic->sceneObject().setActive(static_cast<bool>(HeroAtlas));
        if (HeroAtlas) HeroPic->sprite = HeroAtlas->getSprite(std::to_string(HeroBookID));
    }
    if (PlayerName) PlayerName->setText(Velmo::StrOrEmpty(Data->Name));
    if (Level) Level->setText(GuildMemberRules::LevelText(Data->Level));
    if (OnlineTime) OnlineTime->setText(GuildMemberRules::OnlineTimeText(Data->OnlineTimes));
    return true;
}
