// The guild raid material gauge as its builder makes it: bars of one challenge each, the full-bar
// colour, the challenges the held material allows, material of another group or past its refresh
// time counting as none, and a placement without the challenges label.
#include "battle/MaterialInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GData.h"
#include "engine/Scene/Scene.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/StringSettingBase.h"
#include "tests/app/GameDataRows.h"
#include "tests/ui/TestUIHost.h"

namespace Velmo::Testing {
namespace {

using GameCore::ParameterDefine;
using GameCore::Guilds::Protocols::Structure::GuildCharacterData;

// Drives one gauge in a small scene through Initialize with a raid group and a member record, then
// reads back the bars, label colours and texts. The fixture first fixes the server time and adds
// the text row, then installs the UI host that gives access to the settings, and only then builds
// the gauge. Tests set their parameters before they call Initialize. The table of cases reuses the
// same gauge, so its rows also show that nothing stays from the row before.
const DateTime Now(2026, 3, 10, 10, 0, 0, 0, DateTimeKind::Utc);
constexpr uint32_t Group = 7;

class MaterialGaugeTest : public testing::Test {
protected:
    MaterialGaugeTest() {
        GData::Reset();
        GData::Settings().TimeZone = 0;
        GData::SetServerTime(Now);
        auto text = std::make_shared<GameCore::StringSetting>();
        text->id = MaterialInfo::RemainTimesTextId;
        // The first number is the challenges that the held material pays for and the second is the
        // daily most. With 15 held, 10 needed and a limit of 30 this reads 1/3.
        text->text = "{0}/{1}";
        AddRow(GData::Settings().String, text);
        m_Host.TextTable = &GData::Settings();
        UIHost::Install(&m_Host);
        m_Gauge = &BuildMaterialInfo(m_Scene.createObject("Gauge"), true);
        m_Gauge->MaterialEnoughColor = Enough;
    }
    ~MaterialGaugeTest() override {
        // The host is a member of this fixture and is installed by address, so it must be taken
        // out before the members are destroyed.
        UIHost::Install(nullptr);
        GData::Reset();
    }

    static GuildCharacterData Member(int32_t today, int32_t held, uint32_t group = Group) {
        GuildCharacterData data;
        data.CrusadeGroup = group;
        data.CrusadeDailyMaterial = today;
        data.CrusadeMaterial = held;
        // A day after the fixed server time, so the material counts unless a test moves this time
        // into the past.
        data.CrusadeMaterialRefreshTime = Now.AddDays(1);
        return data;
    }
    std::vector<float> Fills() const {
        std::vector<float> fills;
        for (const auto& bar : m_Gauge->MaterialBars) fills.push_back(bar->fillAmount());
        return fills;
    }
    std::vector<bool> EnoughLabels() const {
        std::vector<bool> enough;
        for (const auto& value : m_Gauge->MaterialValues) enough.push_back(value->color == Enough);
        return enough;
    }

    static constexpr Engine::Color Enough{1.0f, 0.8f, 0.0f, 1.0f};
    TestUIHost m_Host;
    Engine::Scene m_Scene;
    Engine::Ref<MaterialInfo> m_Gauge;
};

TEST_F(MaterialGaugeTest, BarsOfOneChallengeEachAndTheChallengesHeldAgainstTheDailyMost) {
    struct Case {
        std::optional<int32_t> need;  // none: the parameter row is missing
        int32_t today, held;
        uint32_t group;
        std::vector<float> fills;
        std::vector<bool> enough;
        std::string remain;
    };
    // In the first row the need of 10 and the limit of 30 make three bars. The 25 gained today
    // fill them 1, 1 and 0.5 and colour two labels, while the 15 held pay for one whole challenge,
    // hence 1/3.
    const Case cases[] = {
        {10, 25, 15, Group, {1.0f, 1.0f, 0.5f}, {true, true, false}, "1/3"},
        {10, 0, 0, Group, {0.0f, 0.0f, 0.0f}, {false, false, false}, "0/3"},
        {10, 30, 30, Group, {1.0f, 1.0f, 1.0f}, {true, true, true}, "3/3"},
        // Another raid group's material counts as none.
        {10, 25, 15, Group + 1, {0.0f, 0.0f, 0.0f}, {false, false, false}, "0/3"},
        {std::nullopt, 25, 15, Group, {1.0f, 1.0f, 1.0f}, {true, true, true}, "0/0"},
    };
    for (const auto& c : cases) {
        // The row without a need expects 0/0, so this call has to replace the parameters of the
        // row before; a need of 10 left over would give 1/3.
        if (c.need)
            SetParameters({{ParameterDefine::Join_Crusade_Need_Material, *c.need},
                           {ParameterDefine::Crusade_Daily_Material_Limit, 30}});
        else
            SetParameters({{ParameterDefine::Crusade_Daily_Material_Limit, 30}});
        const GuildCharacterData member = Member(c.today, c.held, c.group);
        m_Gauge->Initialize(Group, &member);
        EXPECT_EQ(Fills(), c.fills) << c.today;
        EXPECT_EQ(EnoughLabels(), c.enough) << c.today;
        EXPECT_EQ(m_Gauge->RemainTimes->text(), c.remain) << c.today;
        // This text follows the material gained today and not the amount held: 25 in the first
        // row, where 15 are held.
        EXPECT_EQ(m_Gauge->CostAPText->text(), c.group == Group ? std::to_string(c.today) : "0");
    }
}

TEST_F(MaterialGaugeTest, MaterialPastItsRefreshTimeCountsAsNone) {
    SetParameters(
        {{ParameterDefine::Join_Crusade_Need_Material, 10}, {ParameterDefine::Crusade_Daily_Material_Limit, 30}});
    GuildCharacterData member = Member(25, 15);
    // The amounts are those of the first row above, which gave 1/3, so the hour by which the time
    // has passed is the only cause of the empty gauge.
    member.CrusadeMaterialRefreshTime = Now.AddHours(-1);
    m_Gauge->Initialize(Group, &member);
    EXPECT_EQ(Fills(), (std::vector<float>{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(m_Gauge->RemainTimes->text(), "0/3");
}

TEST_F(MaterialGaugeTest, APlacementWithoutTheChallengesLabelOrWithoutARecord) {
    SetParameters({{ParameterDefine::Join_Crusade_Need_Material, 10}});
    // A marker text: if it is still there after Initialize with no record, the label was left
    // alone and not set to 0.
    m_Gauge->CostAPText->setText("untouched");
    m_Gauge->Initialize(Group, nullptr);
    EXPECT_EQ(m_Gauge->CostAPText->text(), "untouched");
    // The label is removed and the gauge is filled once more. The first bar at 5 of 10, or 0.5,
    // shows that the bars are still drawn without it.
    m_Gauge->RemainTimes = nullptr;
    const GuildCharacterData member = Member(5, 5);
    m_Gauge->Initialize(Group, &member);
    EXPECT_EQ(Fills(), (std::vector<float>{0.5f, 0.0f, 0.0f}));
}

}  // namespace
}  // namespace Velmo::Testing
