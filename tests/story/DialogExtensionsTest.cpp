// The paths of a story row's background and voice, and the test for a portrait that simply shows
// with its row.
#include "story/DialogExtensions.h"

#include <gtest/gtest.h>

#include "app/GData.h"
#include "tests/story/StoryScene.h"

namespace Velmo::Testing {
namespace {

// A background takes its folder from the row, so F and P give F/P.png, while a voice gets a fixed
// Voice folder ahead of its pack and ends in .mp3.
TEST(DialogExtensionsTest, PathsUnderTheBundleRoot) {
    auto row = StoryRow(1, 0);
    row->BGFolder = std::string("F");
    row->BGPic = std::string("P");
    row->VoicePack = std::string("pack");
    row->Voice = std::string("v1");
    EXPECT_EQ(DialogExtensions::BGPath(*row), "Assets/Bundles/F/P.png");
    EXPECT_EQ(DialogExtensions::VoicePath(*row), "Assets/Bundles/Voice/pack/v1.mp3");
}

TEST(DialogExtensionsTest, APortraitShowsWithItsRowOnlyWithASlotAndNoEntranceOfItsOwn) {
    using GameCore::HeroDebut;
    using GameCore::HeroPos;
    struct Case {
        const char* name;
        HeroDebut debut;
        HeroPos pos;
        uint32_t hero;
        std::string partners;
        bool instant;
    };
    // The first case is the base. The next three change one field of it and turn the answer to
    // false. The last keeps the fourth's hero id of 0 but names partners, and a non-empty list is
    // enough to count as a portrait.
    const Case cases[] = {
        {"shown with its row", HeroDebut::INSTANT_SHOW, HeroPos::LEFT, 100, "", true},
        {"an entrance of its own", HeroDebut::ALPHA_IN, HeroPos::LEFT, 100, "", false},
        {"no slot", HeroDebut::INSTANT_SHOW, HeroPos::NONE, 100, "", false},
        {"no portrait, no partners", HeroDebut::INSTANT_SHOW, HeroPos::LEFT, 0, "", false},
        {"partners only", HeroDebut::INSTANT_SHOW, HeroPos::LEFT, 0, "5;6", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new row for every case keeps a field set by one case from reaching the next.
        auto row = StoryRow(1, 0);
        row->HeroDebut = c.debut;
        row->HeroPos = c.pos;
        row->HeroPicId = c.hero;
        row->DebutAtSameTimeDialogInfo = c.partners;
        EXPECT_EQ(DialogExtensions::IsHeroDebut(*row), c.instant);
    }
    // Portrait and slot are both filled in here, so neither of them can be the reason for the
    // false answer.
    auto narration = StoryRow(2, 0);
    narration->HeroPicId = 100;
    narration->HeroPos = HeroPos::LEFT;
    narration->NameType = GameCore::NameType::NARRATING_STORY;
    EXPECT_FALSE(DialogExtensions::IsHeroDebut(*narration));
}

}  // namespace
}  // namespace Velmo::Testing
