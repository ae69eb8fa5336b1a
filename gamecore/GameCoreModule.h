// The shared game core's serializable types: every message, payload record, enumeration and
// setting row, listed feature by feature.
#pragma once

#include "core/Serialization/TypeModule.h"

namespace GameCore {

// The first call builds the module and later calls return the same object, so callers can keep the
// reference instead of copying. Types cannot be added through it, because it is const; they have
// to come in through one of the functions below.
const Velmo::Serialization::TypeModule& GameCoreModule();

// Each feature system appends its own types in the order of its one list (its *TypeInfo.cpp).
namespace CharacterSystem {
// All these functions share one name and differ only by namespace, so a call has to be qualified.
void AddSerializableTypes(Velmo::Serialization::TypeModule& module);
}
namespace CoinSystem {
void AddSerializableTypes(Velmo::Serialization::TypeModule& module);
}
namespace ContinueSystem {
void AddSerializableTypes(Velmo::Serialization::TypeModule& module);
}
namespace MultipleServerSystem {
void AddSerializableTypes(Velmo::Serialization::TypeModule& module);
}
namespace HeroSystem {
void AddSerializableTypes(Velmo::Serialization::TypeModule& module);
}
namespace ItemSystem {
void AddSerializableTypes(Velmo::Serialization::TypeModule& module);
}
namespace QuestSystem {
void AddSerializableTypes(Velmo::Serialization::TypeModule& module);
}
namespace ShopSystem {
void AddSerializableTypes(Velmo::Serialization::TypeModule& module);
}
namespace JiugonggeSystem {
void AddSerializableTypes(Velmo::Serialization::TypeModule& module);
}
namespace FriendSystem {
// A new friend message, record or enum has to be added to this system's list as well; declaring it
// in a header does not append it to the module.
void AddSerializableTypes(Velmo::Serialization::TypeModule& module);
}
namespace SupportSystem {
void AddSerializableTypes(Velmo::Serialization::TypeModule& module);
}
namespace TimeControlSystem {
void AddSerializableTypes(Velmo::Serialization::TypeModule& module);
}
namespace StageSystem {
void AddSerializableTypes(Velmo::Serialization::TypeModule& module);
}
namespace Guilds {
// GameCoreModule() calls each function declared here once, in the same order. A new system needs
// both a declaration here and a call there: without the call its types are missing from the
// module, with no error from compiler or linker.
void AddSerializableTypes(Velmo::Serialization::TypeModule& module);
}
namespace BattleSystem {
void AddSerializableTypes(Velmo::Serialization::TypeModule& module);
}
namespace LoginGiftSystem {
void AddSerializableTypes(Velmo::Serialization::TypeModule& module);
}
namespace BannerSystem {
void AddSerializableTypes(Velmo::Serialization::TypeModule& module);
}
namespace GuideSystem {
void AddSerializableTypes(Velmo::Serialization::TypeModule& module);
}
namespace BackendApiSystem {
void AddSerializableTypes(Velmo::Serialization::TypeModule& module);
}
namespace GameSettings {
void AddSerializableTypes(Velmo::Serialization::TypeModule& module);
}
namespace EditTeamSystem {
void AddSerializableTypes(Velmo::Serialization::TypeModule& module);
}
namespace ExploreSystem {
void AddSerializableTypes(Velmo::Serialization::TypeModule& module);
}
namespace FatigueSystem {
void AddSerializableTypes(Velmo::Serialization::TypeModule& module);
}
namespace GiftBoxSystem {
void AddSerializableTypes(Velmo::Serialization::TypeModule& module);
}
namespace IAPSystem {
void AddSerializableTypes(Velmo::Serialization::TypeModule& module);
}
namespace VIPSystem {
void AddSerializableTypes(Velmo::Serialization::TypeModule& module);
}
namespace VItemSystem {
// The order of these declarations has no effect by itself; only the order of the calls decides
// where the types stand.
void AddSerializableTypes(Velmo::Serialization::TypeModule& module);
}

}  // namespace GameCore
