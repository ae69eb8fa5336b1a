// Every interface asset the program registers, every feature's: no button shows an empty caption.
// A caption is the label a button's caption effect moves, or a label named Word or Text inside a
// button; it has a text from its asset's builder or from the text table (StringSettingToText), or
// its window fills it, as the table below records.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "client/InstallFeatures.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/Assets/PrefabPaths.h"
#include "engine/UI/Button.h"
#include "engine/UI/Label.h"
#include "ui/Widgets/ButtonText.h"
#include "ui/Widgets/StringSettingToText.h"

namespace Velmo::Testing {
namespace {

// Captions their windows fill as they show: the asset and the label's path below its root.
const std::set<std::pair<std::string, std::string>> FilledByWindow = {
    // The option names of a filter list.
    {"GUI/Badge/BadgeWnd.prefab", "Templates/CrystalCombineWnd/Templates/FilterWnd/Unit/Text"},
    {"GUI/Badge/BadgeWnd.prefab", "Templates/CrystalResolveWnd/Templates/FilterWnd/Unit/Text"},
    {"GUI/Explore/SelectExploreHeroWnd.prefab", "Templates/FilterWnd/Unit/Text"},
    {"GUI/Friend/FriendWnd.prefab", "Templates/FriendListWnd/Templates/FilterWnd/Unit/Text"},
    {"GUI/Friend/FriendWnd.prefab", "Templates/InviteManagerWnd/Templates/FilterWnd/Unit/Text"},
    {"GUI/Friend/FriendWnd.prefab", "Templates/RecommendFriendWnd/Templates/FilterWnd/Unit/Text"},
    {"GUI/GiftBox/GiftBoxWnd.prefab", "Templates/FilterWnd/Unit/Text"},
    {"GUI/Guild/GuildWndOverlay.prefab",
     "Templates/GuildWnd/Templates/GuildBulletinInformation/Templates/FilterWnd/Unit/Text"},
    {"GUI/Guild/GuildWndOverlay.prefab",
     "Templates/GuildWnd/Templates/GuildInitialization/Templates/FilterWnd/Unit/Text"},
    // The battle speed.
    {"GUI/Battle/BattleWnd.prefab", "Canvas/Interface/Speed/Text"},
    // The draw question's buttons.
    {"GUI/DrawCardWnd/AlertDrawWnd.prefab", "Panel/NoBtn/Text"},
    {"GUI/DrawCardWnd/AlertDrawWnd.prefab", "Panel/YesBtn/Text"},
    // The guild's recruiting choices and member management.
    {"GUI/Guild/GuildWndOverlay.prefab",
     "Templates/GuildWnd/Templates/GuildBulletinInformation/SetGuildRecruitInfo/DescriptionBtn/Text"},
    {"GUI/Guild/GuildWndOverlay.prefab",
     "Templates/GuildWnd/Templates/GuildBulletinInformation/SetGuildRecruitInfo/RequirementBtn/Text"},
    {"GUI/Guild/GuildWndOverlay.prefab", "Templates/GuildWnd/Templates/GuildCharacterListPage/Templates/"
                                         "GuildCharacterListEntryMember/Manage/ExcludeBtn/Text"},
    {"GUI/Guild/GuildWndOverlay.prefab", "Templates/GuildWnd/Templates/GuildCharacterListPage/Templates/"
                                         "GuildCharacterListEntryMember/Manage/VicePresidentBtn/Text"},
    {"GUI/Guild/GuildWndOverlay.prefab", "Templates/GuildWnd/Templates/GuildCharacterListPage/Templates/"
                                         "GuildCharacterListEntryMember/ManageSub/ExcludeBtn/Text"},
    {"GUI/Guild/GuildWndOverlay.prefab",
     "Templates/GuildWnd/Templates/GuildInitialization/CreateForm/DescriptionBtn/Text"},
    {"GUI/Guild/GuildWndOverlay.prefab",
     "Templates/GuildWnd/Templates/GuildInitialization/CreateForm/RequirementBtn/Text"},
    {"GUI/Guild/GuildWndOverlay.prefab",
     "Templates/GuildWnd/Templates/GuildInitialization/Filters/DescriptionBtn/Text"},
    {"GUI/Guild/GuildWndOverlay.prefab", "Templates/GuildWnd/Templates/GuildInitialization/Filters/MembersBtn/Text"},
    {"GUI/Guild/GuildWndOverlay.prefab",
     "Templates/GuildWnd/Templates/GuildInitialization/Filters/RequirementBtn/Text"},
    // The message, question and input boxes' buttons.
    {"GUI/CommonWnd/AlertWnd", "Panel/OkBtn/Text"},
    {"GUI/CommonWnd/AlertYesNoWnd", "Panel/NoBtn/Text"},
    {"GUI/CommonWnd/AlertYesNoWnd", "Panel/YesBtn/Text"},
    {"GUI/CommonWnd/InputWnd", "Panel/EnterBtn/Text"},
    {"GUI/EditTeam/EditTeamSelectWnd", "Templates/FilterWnd/Unit/Text"},
    // The shop tabs' names, and the support hero's badge.
    {"GUI/Shop/BuyPointWnd.prefab", "Templates/ShopTab/TabName"},
    {"GUI/Shop/ShopOverlay.prefab", "Templates/ShopWnd/Templates/ShopTab/TabName"},
    {"GUI/Sally/SupportSelect", "Info/BadgeName/Text"},
    // The skill editor's switches.
    {"Tools/SkillEditor", "Interface/CycleBackgroundBtn/Word"},
    {"Tools/SkillEditor", "Interface/Left/ModeBtn/Word"},
    {"Tools/SkillEditor", "Interface/Left/StyleBtn/Word"},
    {"Tools/SkillEditor", "Interface/Right/ModeBtn/Word"},
    {"Tools/SkillEditor", "Interface/Right/StyleBtn/Word"},
    {"Tools/SkillEditor", "Interface/Skill/ShowGroupBtn/Word"},
    {"Tools/SkillEditor", "Interface/Skill/SoloOrAllBtn/Word"},
    // The age brackets of the point shop.
    {"GUI/Shop/BuyPointWnd.prefab", "AgeCheckWnd/SelectWnd/Between16And19Btn/Word"},
    {"GUI/Shop/BuyPointWnd.prefab", "AgeCheckWnd/SelectWnd/Over20Btn/Word"},
    {"GUI/Shop/BuyPointWnd.prefab", "AgeCheckWnd/SelectWnd/Under15Btn/Word"},
};

std::string PathBelow(const Engine::SceneObject& root, const Engine::SceneObject& object) {
    std::string path;
    for (const Engine::SceneObject* o = &object; o && o != &root; o = o->parent())
        path = path.empty() ? o->name() : o->name() + "/" + path;
    return path;
}

// The captions of a button: its caption effect's label, and its labels named Word or Text that
// are not inside a button within it.
void Captions(const Engine::SceneObject& object, std::set<const Engine::Label*>& out, bool top = true) {
    if (!top && object.getComponent<Engine::Button>()) return;
    if (top)
        if (const auto* effect = object.getComponent<ButtonText>(); effect && effect->Word)
            out.insert(effect->Word.get());
    if (const auto* label = object.getComponent<Engine::Label>();
        label && (object.name() == "Word" || object.name() == "Text"))
        out.insert(label);
    for (size_t i = 0; i < object.childCount(); ++i) Captions(object.child(i), out, false);
}

void Scan(const Engine::SceneObject& root, const Engine::SceneObject& object, std::set<std::string>& empty) {
    if (object.getComponent<Engine::Button>()) {
        std::set<const Engine::Label*> labels;
        Captions(object, labels);
        for (const Engine::Label* label : labels) {
            const auto* filler = label->sceneObject().getComponent<StringSettingToText>();
            if (label->text().empty() && !(filler && filler->StringId != 0))
                empty.insert(PathBelow(root, label->sceneObject()));
        }
    }
    for (size_t i = 0; i < object.childCount(); ++i) Scan(root, object.child(i), empty);
}

TEST(WindowCaptionsTest, NoButtonOfAnyWindowShowsAnEmptyCaption) {
    InstallFeatures();
    auto& catalogue = Engine::AssetCatalogue::instance();
    size_t windows = 0;
    for (const std::string& path : Engine::RegisteredPrefabPaths()) {
        const auto prefab = catalogue.load<Engine::Prefab>(path);
        if (!prefab) continue;
        ++windows;
        std::set<std::string> empty;
        Scan(prefab->root(), prefab->root(), empty);
        const std::string asset = path.substr(path.find("GUI/") == std::string::npos ? 0 : path.find("GUI/"));
        for (const std::string& label : empty)
            if (!FilledByWindow.contains({asset, label}))
                ADD_FAILURE() << path << ": " << label << " is an empty caption";
    }
    EXPECT_GT(windows, 100u) << "the features' windows are registered";
}

}  // namespace
}  // namespace Velmo::Testing
