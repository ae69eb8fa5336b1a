/*
 * Checks the stored guide progress of an account: the flag word that marks finished guide groups,
 * and the manager that holds the current record and reads its values from it. A manager starts
 * without a record, receives one through LoadGuideData and must keep it when a later update fails.
 */
#include "gamecore/GuideSystem/GuideBase/CharacterGuideManagerBase.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/System/Errors.h"

namespace GameCore::GuideSystem::GuideBase {
namespace {

TEST(GuideStateTest, CheckDispersion) {
    struct Case {
        int64_t flag;
        DispersionGroup group;
        bool done;
    };
    // The group's numeric value is the bit position: Shop is 5, so it needs 32, and None is 0, so
    // it needs 1. The last row sets bits 0 to 14 except bit 5, so a test for "any bit set" would
    // fail there.
    const Case cases[] = {
        {32, DispersionGroup::Shop, true},  // 2^5
        {16, DispersionGroup::Shop, false},
        {16, DispersionGroup::Guild, true},  // 2^4
        {1, DispersionGroup::None, true},
        {int64_t(1) << 14, DispersionGroup::Skill_Level_Up, true},
        {(int64_t(1) << 15) - 1 - 32, DispersionGroup::Shop, false},
    };
    for (const auto& c : cases) {
        GuideRecord data;
        data.DispersionFlag = c.flag;
        EXPECT_EQ(data.CheckDispersion(c.group), c.done) << c.flag << " " << static_cast<int>(c.group);
    }
}

// Without a record the counters read as zero, but the account id has no neutral value to return,
// so asking for it throws.
TEST(GuideStateTest, BeforeAnyRecord) {
    CharacterGuideManagerBase guide;
    EXPECT_EQ(guide.GuideStep(), 0u);
    EXPECT_EQ(guide.DispersionFlag(), 0);
    EXPECT_THROW(guide.AccountId(), Velmo::InvalidOperationException);
}

TEST(GuideStateTest, UpdateWithNoRecordFailsAndKeepsTheOld) {
    CharacterGuideManagerBase guide;
    const Velmo::Guid account = Velmo::Guid::NewGuid();
    auto record = std::make_shared<GuideRecord>(account);
    record->MainGuideStep = 12;
    record->DispersionFlag = 6;
    guide.LoadGuideData(record);
    try {
        guide.UpdateGuideData(nullptr);
        FAIL() << "no error";
    } catch (const Velmo::ArgumentNullException& e) {
        EXPECT_NE(std::string(e.what()).find("guideData"), std::string::npos) << e.what();
    }
    // Comparing the pointers shows that the manager still holds the very same record, not an equal
    // copy. The null check therefore has to come before the stored record is replaced.
    EXPECT_EQ(guide.GuideData(), record);
    EXPECT_EQ(guide.AccountId(), account);
    EXPECT_EQ(guide.GuideStep(), 12u);
    EXPECT_EQ(guide.DispersionFlag(), 6);
}

TEST(GuideStateTest, RecordFromAnAccountStartsAtZero) {
    const Velmo::Guid account = Velmo::Guid::NewGuid();
    const GuideRecord data(account);
    EXPECT_EQ(data.AccountId, account);
    EXPECT_EQ(data.MainGuideStep, 0u);
    EXPECT_EQ(data.DispersionFlag, 0);
}

}  // namespace
}  // namespace GameCore::GuideSystem::GuideBase
