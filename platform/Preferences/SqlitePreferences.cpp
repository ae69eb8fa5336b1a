/*
 * Answers preferences from memory and carries changes into one SQLite table. The constructor opens
 * the file, prepares the table and loads every row into m_Table, which serves all reads. Setters
 * and deletes change m_Table at once and note the newest state of the key in m_Pending. Save()
 * writes those notes in one transaction, and the destructor calls it a last time. Nothing here
 * locks, so calls must not overlap.
 */
#include "platform/Preferences/SqlitePreferences.h"

#include <sqlite3.h>

#include <bit>
#include <iostream>
#include <limits>
#include <stdexcept>

namespace Velmo::Platform {

namespace {

// Stored type codes. Floats are kept as their bit pattern: SQLite turns a NaN REAL into NULL,
// which would lose the value and break the next load.
enum class StoredType : std::int64_t { String = 0, Int = 1, Float = 2 };

// Finalizes the statement on every way out of a scope, including the exceptions thrown by Fail.
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Keys are untrusted text; keep error messages printable.
std::string Printable(std::string_view text) {
    constexpr std::size_t maxShown = 64;
    std::string out;
    for (std::size_t i = 0; i < text.size() && i < maxShown; ++i) {
        // Unsigned, because a byte from 0x80 up could be a negative char, and the shift below
        // would then index outside the hex digits.
        const auto c = static_cast<unsigned char>(text[i]);
        // The backslash is escaped too, so an escape can't be confused with key text: a line feed
        // shows as \x0A and a real backslash as \x5C.
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
        } else {
            static constexpr char hex[] = "0123456789ABCDEF";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    if (text.size() > maxShown) out += "...";
    return out;
}

std::string_view ColumnBytes(sqlite3_stmt* statement, int column) {
    // The blob is fetched before its size, since fetching it may convert the value and change the
    // size. The view returned is valid until the statement steps again or is finalized.
    const void* data = sqlite3_column_blob(statement, column);
    const int size = sqlite3_column_bytes(statement, column);
    // SQLite gives a null pointer for a blob of length zero, so a saved empty string loads as an
    // empty string.
    if (data == nullptr || size <= 0) return {};
    return {static_cast<const char*>(data), static_cast<std::size_t>(size)};
}

}  // namespace

void SqlitePreferences::DatabaseCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

SqlitePreferences::SqlitePreferences(std::filesystem::path file) : m_File(std::move(file)) {
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(m_File.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Owned before the result is checked: SQLite usually returns a handle even when opening fails.
    // Fail reads its message from that handle, and it is closed as the constructor throws.
    m_Db.reset(raw);
    if (rc != SQLITE_OK) Fail("cannot open");
    // Waits up to five seconds for another connection's lock. It is set before the statements
    // below, which may already need one.
    sqlite3_busy_timeout(m_Db.get(), 5000);
    // WAL with full sync: a commit is on disk when Save() returns, and a crash mid-write never
    // touches the committed pages.
    Execute("PRAGMA journal_mode=WAL");
    Execute("PRAGMA synchronous=FULL");
    // The value column has no declared type, so SQLite stores what is bound without converting it,
    // and Load can check the stored kind exactly.
    Execute("CREATE TABLE IF NOT EXISTS preferences ("
            "key BLOB PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL)");
    Load();
}

SqlitePreferences::~SqlitePreferences() {
    try {
        // An exception leaving a destructor would end the program, so the failure is caught and
        // printed.
        Save();
    } catch (const std::exception& e) {
        std::cerr << "Preferences " << m_File << ": unsaved values lost: " << e.what() << '\n';
    }
}

void SqlitePreferences::Fail(std::string_view what) const {
    std::string message = "Preferences " + m_File.string() + ": " + std::string(what);
    // The text belongs to the connection's latest call, so Fail must run before any other SQLite
    // call.
    if (m_Db) message += std::string(": ") + sqlite3_errmsg(m_Db.get());
    throw std::runtime_error(message);
}

void SqlitePreferences::Execute(const char* sql) {
    char* error = nullptr;
    // SQLite allocates the error text; it is copied into the message and freed before the throw.
    if (sqlite3_exec(m_Db.get(), sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = std::string(sql) + ": " + (error ? error : "unknown error");
        sqlite3_free(error);
        throw std::runtime_error("Preferences " + m_File.string() + ": " + message);
    }
}

void SqlitePreferences::Load() {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(m_Db.get(), "SELECT key, type, value FROM preferences", -1, &raw, nullptr) != SQLITE_OK)
        Fail("cannot read");
    Statement statement(raw);

    int row = 0;
    for (;;) {
        const int rc = sqlite3_step(statement.get());
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) Fail("cannot read");
        ++row;
        const std::string_view key = ColumnBytes(statement.get(), 0);
        // Ends in Fail, which throws, so code after a check can rely on it having passed. One bad
        // row stops the whole load and with it the constructor.
        const auto bad = [&](std::string_view why) {
            Fail("row " + std::to_string(row) + " (key \"" + Printable(key) + "\"): " + std::string(why));
        };
        // Checked first because sqlite3_column_int64 would quietly turn text into a number.
        if (sqlite3_column_type(statement.get(), 1) != SQLITE_INTEGER) bad("type is not an integer");
        const sqlite3_int64 type = sqlite3_column_int64(statement.get(), 1);
        const int valueType = sqlite3_column_type(statement.get(), 2);
        // The enum's underlying type is 64 bits wide, so any stored number can be cast, and an
        // unknown one reaches the default case.
        switch (static_cast<StoredType>(type)) {
        case StoredType::String:
            if (valueType != SQLITE_BLOB && valueType != SQLITE_TEXT) bad("string value is not text");
            m_Table.Set(key, std::string(ColumnBytes(statement.get(), 2)));
            break;
        case StoredType::Int: {
            if (valueType != SQLITE_INTEGER) bad("int value is not an integer");
            const sqlite3_int64 value = sqlite3_column_int64(statement.get(), 2);
            // 2147483648 is refused here instead of wrapping to -2147483648 in the cast below.
            if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
                bad("int value " + std::to_string(value) + " is out of range");
            m_Table.Set(key, static_cast<std::int32_t>(value));
            break;
        }
        case StoredType::Float: {
            if (valueType != SQLITE_INTEGER) bad("float value is not a bit pattern");
            const sqlite3_int64 bits = sqlite3_column_int64(statement.get(), 2);
            // A saved pattern is an unsigned 32-bit number, so even a negative float is stored as
            // a positive integer: -1.0f is 0xBF800000, or 3212836864.
            if (bits < 0 || bits > std::numeric_limits<std::uint32_t>::max())
                bad("float bit pattern " + std::to_string(bits) + " is out of range");
            m_Table.Set(key, std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
            break;
        }
        default: bad("unknown type " + std::to_string(type));
        }
    }
}

std::string SqlitePreferences::GetString(std::string_view key, std::string_view defaultValue) const {
    return m_Table.GetString(key, defaultValue);
}

std::int32_t SqlitePreferences::GetInt(std::string_view key, std::int32_t defaultValue) const {
    return m_Table.GetInt(key, defaultValue);
}

float SqlitePreferences::GetFloat(std::string_view key, float defaultValue) const {
    return m_Table.GetFloat(key, defaultValue);
}

void SqlitePreferences::Write(std::string_view key, PreferenceValue value) {
    m_Table.Set(key, value);
    // A key has one pending entry, so three writes to it before a Save() cost one row, with the
    // last value.
    auto it = m_Pending.find(key);
    if (it == m_Pending.end())
        m_Pending.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

void SqlitePreferences::SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }

void SqlitePreferences::SetInt(std::string_view key, std::int32_t value) { Write(key, value); }

void SqlitePreferences::SetFloat(std::string_view key, float value) { Write(key, value); }

bool SqlitePreferences::HasKey(std::string_view key) const { return m_Table.Has(key); }

void SqlitePreferences::DeleteKey(std::string_view key) {
    m_Table.Erase(key);
    // The delete is noted even if the key never reached the file, since a DELETE that matches no
    // row is no error. A later write to the key replaces the note.
    auto it = m_Pending.find(key);
    if (it == m_Pending.end())
        m_Pending.emplace(std::string(key), std::nullopt);
    else
        it->second.reset();
}

void SqlitePreferences::Save() {
    if (m_Pending.empty()) return;

    // Both statements are prepared before the transaction begins, so a failure here leaves nothing
    // to roll back.
    const auto prepare = [&](const char* sql) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(m_Db.get(), sql, -1, &raw, nullptr) != SQLITE_OK) Fail("cannot save");
        return Statement(raw);
    };
    Statement upsert = prepare("INSERT INTO preferences (key, type, value) VALUES (?1, ?2, ?3) "
                               "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
    Statement remove = prepare("DELETE FROM preferences WHERE key = ?1");

    // IMMEDIATE takes the write lock now, so any wait for another writer happens here and not
    // partway through the rows.
    Execute("BEGIN IMMEDIATE");
    try {
        for (const auto& [key, value] : m_Pending) {
            sqlite3_stmt* statement = value ? upsert.get() : remove.get();
            // A statement that has been stepped must be reset before it can be bound again.
            sqlite3_reset(statement);
            sqlite3_clear_bindings(statement);
            // Keys and values are bound as blobs with their length: any bytes, never SQL.
            sqlite3_bind_blob64(statement, 1, key.data(), key.size(), SQLITE_STATIC);
            if (value) {
                if (const auto* text = std::get_if<std::string>(&*value)) {
                    sqlite3_bind_int64(statement, 2, static_cast<sqlite3_int64>(StoredType::String));
                    // SQLITE_STATIC means SQLite doesn't copy the bytes; they stay in m_Pending,
                    // which is not changed until the loop is over.
                    sqlite3_bind_blob64(statement, 3, text->data(), text->size(), SQLITE_STATIC);
                } else if (const auto* number = std::get_if<std::int32_t>(&*value)) {
                    sqlite3_bind_int64(statement, 2, static_cast<sqlite3_int64>(StoredType::Int));
                    sqlite3_bind_int64(statement, 3, *number);
                } else {
                    sqlite3_bind_int64(statement, 2, static_cast<sqlite3_int64>(StoredType::Float));
                    sqlite3_bind_int64(statement, 3, std::bit_cast<std::uint32_t>(std::get<float>(*value)));
                }
            }
            if (sqlite3_step(statement) != SQLITE_DONE) Fail("cannot save key \"" + Printable(key) + "\"");
        }
        Execute("COMMIT");
    } catch (...) {
        // Called directly and its result ignored: Execute could throw and replace the error being
        // passed on. m_Pending is still whole, so the next Save() tries again.
        sqlite3_exec(m_Db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    m_Pending.clear();
}

}  // namespace Velmo::Platform
