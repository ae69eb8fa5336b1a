// The game data the local server serves and answers from: the fixture tables, with the battle
// fixture's files in place of the general ones of the same name for an account that holds a
// battle. They are loaded once, through the game-data loader the client uses, into one context
// that every answer reads.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace GameCore {
class GameSettingContext;
}

namespace Velmo::Testing {

struct LocalAccount;

// File name to text, as the server hands the files out.
using LocalTableFiles = std::map<std::string, std::string>;

// The fixture's table files; with `battle`, the battle fixture's over them.
LocalTableFiles ReadLocalTableFiles(bool battle);

// The tables of those files, with the row indexes their load checks fill (a held battle's replay
// reads them).
std::shared_ptr<GameCore::GameSettingContext> LoadLocalTables(const LocalTableFiles& files);

// The tables the answers read for the account: the server's own, or, for an account asked without
// a server (the answer tests), the general fixture tables, loaded once per process.
const GameCore::GameSettingContext& LocalTablesOf(const LocalAccount& account);

}  // namespace Velmo::Testing
