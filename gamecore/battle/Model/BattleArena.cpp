#include "gamecore/battle/Model/BattleArena.h"

namespace GameCore::BattleSystem::Model {
namespace {

thread_local const BattleArenaPtr* t_Current = nullptr;

// A corpus battle makes some tens of kilobytes of objects; the first block holds most of them.
constexpr std::size_t kFirstBlock = 32 * 1024;

}  // namespace

BattleArena* BattleArena::Make() { return new BattleArena(kFirstBlock); }

BattleArenaScope::BattleArenaScope() : m_Arena(BattleArena::Make()), m_Previous(t_Current) { t_Current = &m_Arena; }

BattleArenaScope::~BattleArenaScope() {
    t_Current = m_Previous;
    m_Arena->Release();
}

const BattleArenaPtr* BattleArenaScope::Current() { return t_Current; }

}  // namespace GameCore::BattleSystem::Model
