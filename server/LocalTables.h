// The game data the local server serves and answers from: the fixture tables, with the battle
// fixture's files in place of the general ones of the same name for an account that holds a
// battle, and the account's own parameters over those files' rows. They are loaded once, through
// the game-data loader the client uses, into one context that every answer reads.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/System/DateTime.h"

namespace GameCore {
class GameSettingContext;
}

namespace Velmo::Testing {

struct LocalAccount;

// File name to text, as the server hands the files out.
using LocalTableFiles = std::map<std::string, std::string>;

// The fixture's table files; with `battle`, the battle fixture's over them.
LocalTableFiles ReadLocalTableFiles(bool battle);

// The files with each of `parameters` (id to value) as the one row of its id in parameter.xml,
// so that a feature can be locked for one account without locking it for every other on the same
// tables. A parameter file that is missing or unreadable is an error naming it.
void SetLocalParameters(LocalTableFiles& files, const std::map<uint32_t, uint32_t>& parameters);

// The files with `rows` (file name to the XML of rows) added to each named table, so that game
// data one account needs (an item only it holds) stays out of every other account's tables. A
// file that is missing or unreadable, or rows that are not XML elements, are an error naming it.
void AddLocalRows(LocalTableFiles& files, const std::map<std::string, std::string>& rows);

// The tables of those files, with the row indexes their load checks fill (a held battle's replay
// reads them).
std::shared_ptr<GameCore::GameSettingContext> LoadLocalTables(const LocalTableFiles& files);

// The tables the answers read for the account: the server's own, or, for an account asked without
// a server (the answer tests), the general fixture tables, loaded once per process.
const GameCore::GameSettingContext& LocalTablesOf(const LocalAccount& account);
// The general fixture tables alone, for what is made before an account has tables.
const GameCore::GameSettingContext& ServedLocalTables();

// The local server's calendar: a day, a week (from Sunday) and a month start at midnight in the
// tables' zone, their TimeZone hours east of UTC, where the client's refresh rules start them.
// Every count and time the server keeps turns over there, so a login and a stage's daily count
// made at the same moment belong to the same day.
enum class LocalPeriod { Day, Week, Month };
// The UTC instant at which the period after the one holding `time` (UTC) starts.
DateTime NextLocalStart(const GameCore::GameSettingContext& tables, DateTime time, LocalPeriod period = LocalPeriod::Day);

}  // namespace Velmo::Testing
