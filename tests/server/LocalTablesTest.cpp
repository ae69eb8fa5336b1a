// The game data the local server serves: an account's own parameters take the place of the
// fixture's rows of those ids and join the others, while an account without any gets the fixture's
// files untouched; rows of its own join a table's; a parameter file the server cannot use, or rows it
// cannot add, stop it with a message naming the file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "server/LocalTables.h"

namespace Velmo::Testing {
namespace {

using GameCore::ParameterDefine;
using testing::HasSubstr;

uint32_t Parameter(const GameCore::GameSettingContext& tables, ParameterDefine define) {
    return GameCore::GameSettingContextExtensions::GetParameter<uint32_t>(tables, define);
}

TEST(LocalTablesTest, TheAccountsParametersReplaceTheFixturesRowsOfTheirIds) {
    const LocalTableFiles fixture = ReadLocalTableFiles(true);
    LocalTableFiles files = fixture;
    SetLocalParameters(files, {});
    EXPECT_EQ(files, fixture);

    // 35 is a row of the battle tables, 36 is not.
    SetLocalParameters(files, {{35, 10002}, {36, 10001}});
    const auto tables = LoadLocalTables(files);  // one row per id, or the load refuses the file
    ASSERT_TRUE(tables->Parameter);
    EXPECT_EQ(Parameter(*tables, ParameterDefine::Open_Quest_Shop_Jiugongge_Stage_Id), 10002u);
    EXPECT_EQ(Parameter(*tables, ParameterDefine::Open_Badge_Strengthen_Stage_Id), 10001u);
    EXPECT_EQ(Parameter(*tables, ParameterDefine::Open_Fast_Pass_Stage_Id), 10004u);
    EXPECT_EQ(Parameter(*tables, ParameterDefine::Open_Hero_Rank_Up_Stage_Id), 0u);
    for (const auto& [name, text] : fixture) {
        if (name != "parameter.xml") {
            EXPECT_EQ(files.at(name), text) << name;
        }
    }
}

TEST(LocalTablesTest, AParameterFileItCannotUseIsAnErrorNamingIt) {
    struct Case {
        const char* name;
        const char* text;  // none: no parameter file at all
    };
    const Case cases[] = {
        {"missing", nullptr},
        {"cut off", "<root><parameter id=\"35\" "},
        {"no root", "<parameters><parameter id=\"35\" value=\"1\" /></parameters>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalTableFiles files;
        if (c.text) files["parameter.xml"] = c.text;
        try {
            SetLocalParameters(files, {{36, 10001}});
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr("parameter.xml"));
        }
    }
}

TEST(LocalTablesTest, AnAccountsRowsJoinTheFixturesTable) {
    const LocalTableFiles fixture = ReadLocalTableFiles(false);
    LocalTableFiles files = fixture;
    AddLocalRows(files, {});
    EXPECT_EQ(files, fixture);

    AddLocalRows(files, {{"item.xml", R"(<item id="1" name="甲" type="突破素材" /><item id="3" name="乙" />)"}});
    const auto tables = LoadLocalTables(files);
    ASSERT_TRUE(tables->Item);
    ASSERT_TRUE(tables->Item->Find(1));
    EXPECT_EQ(tables->Item->Find(1)->ItemType, GameCore::ItemSystem::ItemType::ExceedMaterial);
    EXPECT_TRUE(tables->Item->Find(3));
    EXPECT_TRUE(tables->Item->Find(5001));  // the fixture's rows stay
    for (const auto& [name, text] : fixture) {
        if (name != "item.xml") {
            EXPECT_EQ(files.at(name), text) << name;
        }
    }
}

TEST(LocalTablesTest, RowsItCannotAddAreAnErrorNamingTheFile) {
    struct Case {
        const char* name;
        const char* file;  // none: no item file at all
        const char* rows;
    };
    const Case cases[] = {
        {"no such file", nullptr, "<item id=\"1\" />"},
        {"file without a root", "<items />", "<item id=\"1\" />"},
        {"rows cut off", "<root />", "<item id=\"1\" "},
        {"no rows", "<root />", ""},
        {"text beside the rows", "<root />", "<item id=\"1\" />stray"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalTableFiles files;
        if (c.file) files["item.xml"] = c.file;
        try {
            AddLocalRows(files, {{"item.xml", c.rows}});
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr("item.xml"));
        }
    }
}

}  // namespace
}  // namespace Velmo::Testing
