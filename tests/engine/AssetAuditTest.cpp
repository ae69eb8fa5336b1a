// The asset audit: a field read while no asset line set it, and an atlas asked for a sprite it
// lacks, are each reported once by name; what was set, declared optional or held is not.
#include "engine/Assets/AssetAudit.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Console.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using namespace Velmo::Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Cell {
    AssetField<SpriteAtlas> IconAtlas{"Cell.IconAtlas"};
    AssetField<AudioClip> ClickSound{"Cell.ClickSound"};
    AssetField<AudioClip> OpenSound{"Cell.OpenSound", AssetNeed::Optional};
};

class AssetAuditTest : public testing::Test {
protected:
    void SetUp() override { AssetAudit::Clear(); }
    void TearDown() override { AssetAudit::Clear(); }
};

TEST_F(AssetAuditTest, AFieldReadWhileUnsetIsReportedOnceByComponentAndField) {
    ScopedConsoleCapture console;
    Cell cell;
    EXPECT_FALSE(cell.IconAtlas);
    EXPECT_EQ(cell.IconAtlas.get(), nullptr);
    const Cell copy = cell;  // a copy of the template reads as the template
    EXPECT_FALSE(copy.IconAtlas);
    EXPECT_FALSE(cell.OpenSound);  // the game lets it stay empty

    EXPECT_THAT(AssetAudit::Reports(), ElementsAre("field never set: Cell.IconAtlas"));
    EXPECT_TRUE(console.contains("Asset gap: field never set: Cell.IconAtlas"));
}

TEST_F(AssetAuditTest, AFieldSetByALineOrByCodeIsNotReportedEvenWhenSetToNone) {
    Cell cell;
    cell.ClickSound = std::make_shared<AudioClip>("ItemClick", 0.3f);
    cell.IconAtlas = nullptr;
    Cell copy = cell;
    EXPECT_EQ(copy.ClickSound->name(), "ItemClick");
    EXPECT_FALSE(copy.IconAtlas);
    // Assigning one field from another keeps the name of the one assigned.
    Cell other;
    other.ClickSound = copy.ClickSound;
    EXPECT_STREQ(other.ClickSound.name(), "Cell.ClickSound");
    EXPECT_THAT(AssetAudit::Reports(), IsEmpty());
}

TEST_F(AssetAuditTest, AnAtlasReportsEachNameItLacksOnce) {
    const SpriteAtlas fixed("RankAtlas", {std::make_shared<Sprite>("Rank_1")});
    const SpriteAtlas looked("HeroAtlas", [](std::string_view name) { return name == "Hero_101"; });

    EXPECT_EQ(fixed.getSprite("Rank_1")->name(), "Rank_1");
    EXPECT_EQ(fixed.getSprite("Rank_9"), nullptr);
    EXPECT_EQ(fixed.getSprite("Rank_9"), nullptr);
    // A looked-up sprite is made once, so every cell shows the same one.
    EXPECT_EQ(looked.getSprite("Hero_101"), looked.getSprite("Hero_101"));
    EXPECT_EQ(looked.getSprite("Hero_102"), nullptr);
    EXPECT_FALSE(looked.hasSprite("Hero_103"));

    EXPECT_THAT(AssetAudit::Reports(),
                ElementsAre("atlas 'RankAtlas' has no sprite 'Rank_9'", "atlas 'HeroAtlas' has no sprite 'Hero_102'"));
}

}  // namespace
