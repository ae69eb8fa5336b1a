/*
 * Builds the one list of serializable types for the whole game core. Each feature system appends
 * its types to the same module in turn, and the finished module is then shared read-only by all
 * callers.
 */
#include "gamecore/GameCoreModule.h"

namespace GameCore {

const Velmo::Serialization::TypeModule& GameCoreModule() {
    // A local static is initialized once, on the first call, even when threads race for it. The
    // lambda allows step-by-step filling of an object that is const afterwards.
    static const Velmo::Serialization::TypeModule module = [] {
        Velmo::Serialization::TypeModule m;
        m.FullName = "GameCore";
        // The call order fixes the order of types in the module.
        CharacterSystem::AddSerializableTypes(m);
        CoinSystem::AddSerializableTypes(m);
        ContinueSystem::AddSerializableTypes(m);
        MultipleServerSystem::AddSerializableTypes(m);
        HeroSystem::AddSerializableTypes(m);
        ItemSystem::AddSerializableTypes(m);
        QuestSystem::AddSerializableTypes(m);
        ShopSystem::AddSerializableTypes(m);
        JiugonggeSystem::AddSerializableTypes(m);
        FriendSystem::AddSerializableTypes(m);
        SupportSystem::AddSerializableTypes(m);
        TimeControlSystem::AddSerializableTypes(m);
        StageSystem::AddSerializableTypes(m);
        Guilds::AddSerializableTypes(m);
        BattleSystem::AddSerializableTypes(m);
        LoginGiftSystem::AddSerializableTypes(m);
        BannerSystem::AddSerializableTypes(m);
        GuideSystem::AddSerializableTypes(m);
        BackendApiSystem::AddSerializableTypes(m);
        GameSettings::AddSerializableTypes(m);
        EditTeamSystem::AddSerializableTypes(m);
        ExploreSystem::AddSerializableTypes(m);
        FatigueSystem::AddSerializableTypes(m);
        GiftBoxSystem::AddSerializableTypes(m);
        IAPSystem::AddSerializableTypes(m);
        VIPSystem::AddSerializableTypes(m);
        VItemSystem::AddSerializableTypes(m);
        return m;
    }();
    // The reference stays valid until static objects are destroyed at program exit.
    return module;
}

}  // namespace GameCore
