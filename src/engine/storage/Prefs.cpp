/*
 * Keeps typed values in a map in memory and copies the changed ones to an SQLite table. Getters
 * and setters touch only memory, and each real change also notes its key as unsaved. Save writes
 * just those keys in one transaction, looking each up in the map: one found there is replaced, one
 * that is gone is deleted. Open fills the map from the file and deals with one that is read-only,
 * locked or damaged. All functions share one store and take no lock, so they belong on one thread.
 */
#include "engine/storage/Prefs.h"

#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/math/Math.h"

#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <set>
#include <utility>
#include <variant>

namespace Engine::Prefs {

namespace {

using Value = std::variant<std::int64_t, double, std::string>;

struct Close {
    void operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

using Connection = std::unique_ptr<sqlite3, Close>;
using Statement = std::unique_ptr<sqlite3_stmt, Close>;

/// Only the start waits for a locked file; a save must never hold up a frame.
constexpr int OpenTimeoutMilliseconds = 2000;

// Copies the message and code out of the connection, so it stays valid after the connection has
// closed.
struct DatabaseError : std::runtime_error {
    explicit DatabaseError(sqlite3* connection)
        : std::runtime_error(sqlite3_errmsg(connection)), code(sqlite3_errcode(connection)) {}
    DatabaseError(const char* message, int errorCode) : std::runtime_error(message), code(errorCode) {}

    int code;
};

struct Store {
    std::map<std::string, Value, std::less<>> values;
    // Keys changed since the last successful save, deleted ones included.
    std::set<std::string, std::less<>> unsaved;
    /// Empty while nothing is to be written.
    std::filesystem::path file;
    Connection connection;
    // Limits the warning to the first of a run of failed saves. A save that succeeds resets it.
    bool hasReportedFailure = false;
};

Static<Store> store;

Connection Connect(const std::string& name, int flags) {
    sqlite3* raw = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    // SQLite hands out a connection even when opening fails, and that one must be closed too.
    // Taking ownership before the check sees to it, and the error is built before the closing.
    Connection connection(raw);
    if (result != SQLITE_OK) {
        throw DatabaseError(raw);
    }
    return connection;
}

Statement Prepare(sqlite3* connection, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(connection, sql, -1, &raw, nullptr) != SQLITE_OK) {
        throw DatabaseError(connection);
    }
    return Statement(raw);
}

/// Whether there is a row.
bool Step(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) {
        throw DatabaseError(sqlite3_db_handle(statement.get()));
    }
    return result == SQLITE_ROW;
}

void Execute(sqlite3* connection, const char* sql) {
    if (sqlite3_exec(connection, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw DatabaseError(connection);
    }
}

std::string TextAt(const Statement& row, int column) {
    // The text is fetched before its length, since fetching may convert the value and change the
    // byte count. Using that count keeps texts with zero bytes inside whole.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row.get(), column))) : "";
}

// Reads the rows first and checks the file last. When the check or a later row fails, the values
// read so far stay in the store, and Open can carry them over to a new file.
void ReadAll(const Connection& connection) {
    sqlite3_busy_timeout(connection.get(), OpenTimeoutMilliseconds);
    // A file without the table reads as an empty store.
    if (!Step(Prepare(connection.get(), "SELECT 1 FROM sqlite_master WHERE name = 'prefs'"))) {
        return;
    }
    for (const Statement row = Prepare(connection.get(), "SELECT key, value FROM prefs"); Step(row);) {
        // The stored type picks the alternative of the variant. Rows of other types, such as NULL
        // or a blob, are passed over.
        const int type = sqlite3_column_type(row.get(), 1);
        if (type == SQLITE_INTEGER) {
            store->values[TextAt(row, 0)] = std::int64_t{sqlite3_column_int64(row.get(), 1)};
        } else if (type == SQLITE_FLOAT) {
            store->values[TextAt(row, 0)] = sqlite3_column_double(row.get(), 1);
        } else if (type == SQLITE_TEXT) {
            store->values[TextAt(row, 0)] = TextAt(row, 1);
        }
    }
    const Statement check = Prepare(connection.get(), "PRAGMA integrity_check(1)");
    if (!Step(check) || TextAt(check, 0) != "ok") {
        throw DatabaseError("it is damaged", SQLITE_CORRUPT);
    }
}

void ReadFile() {
    try {
        ReadAll(Connect(store->file, SQLITE_OPEN_READWRITE));
    } catch (const DatabaseError& error) {
        // Other errors, such as a lock or damage, are for Open to judge. By now the first
        // connection is closed again.
        if (error.code != SQLITE_READONLY && error.code != SQLITE_CANTOPEN) {
            throw;
        }
        // In a read-only folder even reading fails, for want of the journal's side files, unless it does without them.
        std::string uri = "file:";
        // Every byte is escaped, so that a question mark, hash or percent sign in the path is not
        // read as part of the URI. For example, "a b" becomes "%61%20%62".
        for (const char character : store->file.string()) {
            uri += fmt::format("%{:02x}", static_cast<unsigned char>(character));
        }
        ReadAll(Connect(uri + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI));
    }
}

/// Returns the new name, or nothing when the file could not be moved.
std::string MoveAside() {
    std::error_code error;
    std::string aside = store->file.string() + ".unreadable";
    // Tries ".unreadable", then ".unreadable2", ".unreadable3" and so on, so that no earlier file
    // is overwritten.
    for (int number = 2; std::filesystem::exists(aside, error); ++number) {
        aside = fmt::format("{}.unreadable{}", store->file.string(), number);
    }
    std::filesystem::rename(store->file, aside, error);
    if (error) {
        return {};
    }
    // SQLite finds these side files by name, so one left behind would be taken for part of the new
    // database. Often they do not exist, and a failure here is ignored.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::filesystem::rename(store->file.string() + suffix, aside + suffix, error);
    }
    return aside;
}

void WriteUnsaved() {
    // Connects at the first save and keeps the connection for later ones. If the setup below
    // fails, Save drops the connection, and the next save goes through all of it again.
    if (!store->connection) {
        std::error_code ignored;
        std::filesystem::create_directories(store->file.parent_path(), ignored);
        store->connection = Connect(store->file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        // The value column has no declared type, so SQLite keeps integers and reals apart. A float
        // of 1.0 comes back as a real, which GetFloat needs to find it.
        Execute(store->connection.get(), "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                                         "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    }
    sqlite3* connection = store->connection.get();
    // Takes the write lock at the start, so a locked file fails here, before any row has been
    // touched.
    Execute(connection, "BEGIN IMMEDIATE");
    for (const std::string& key : store->unsaved) {
        const auto found = store->values.find(key);
        const bool isDeleted = found == store->values.end();
        const Statement statement = Prepare(connection, isDeleted ? "DELETE FROM prefs WHERE key = ?"
                                                                  : "REPLACE INTO prefs(key, value) VALUES(?, ?)");
        // SQLITE_STATIC makes SQLite use the bytes in place. The key and the text live in the
        // store, which does not change before the statement is gone.
        sqlite3_bind_text64(statement.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        const Value* value = isDeleted ? nullptr : &found->second;
        // For a deletion the pointer is null. Then get_if yields null for each type and nothing is
        // bound to a second parameter, which that statement does not have.
        if (const auto* integer = std::get_if<std::int64_t>(value)) {
            sqlite3_bind_int64(statement.get(), 2, *integer);
        } else if (const auto* real = std::get_if<double>(value)) {
            sqlite3_bind_double(statement.get(), 2, *real);
        } else if (const auto* text = std::get_if<std::string>(value)) {
            sqlite3_bind_text64(statement.get(), 2, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
        }
        Step(statement);
    }
    Execute(connection, "COMMIT");
}

template <class T>
const T* Find(std::string_view key) {
    const auto found = store->values.find(key);
    return found == store->values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, Value value) {
    const auto found = store->values.find(key);
    // Setting an equal value leaves nothing to save. A change of type counts as a change, so an
    // integer 1 replaces a real 1.0.
    if (found == store->values.end() || found->second != value) {
        store->values.insert_or_assign(std::string(key), std::move(value));
        store->unsaved.emplace(key);
    }
}

} // namespace

int GetInt(std::string_view key, int defaultValue) {
    const auto* value = Find<std::int64_t>(key);
    // The file may hold integers wider than an int, so the value passes through Math::Saturate and
    // not a plain cast.
    return value ? Math::Saturate(*value) : defaultValue;
}

float GetFloat(std::string_view key, float defaultValue) {
    const auto* value = Find<double>(key);
    // A real beyond the range of a float, such as 1e39, gives the default, and so do infinity and
    // NaN. Casting a finite value that is out of range would be undefined.
    return value && std::abs(*value) <= std::numeric_limits<float>::max() ? static_cast<float>(*value) : defaultValue;
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

bool HasKey(std::string_view key) {
    return store->values.contains(key);
}

void SetInt(std::string_view key, int value) {
    Set(key, std::int64_t{value});
}

void SetFloat(std::string_view key, float value) {
    Set(key, double{value});
}

void SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void DeleteKey(std::string_view key) {
    // A key that is not there leaves nothing to save. One that was set and deleted between two
    // saves leads to a DELETE that matches no row.
    if (store->values.erase(std::string(key)) > 0) {
        store->unsaved.emplace(key);
    }
}

void DeleteAll() {
    for (const auto& [key, value] : std::exchange(store->values, {})) {
        store->unsaved.insert(key);
    }
}

void Save() {
    if (store->unsaved.empty() || store->file.empty()) {
        return;
    }
    try {
        WriteUnsaved();
        // Cleared only after the commit, so that a failed save keeps every key for the next try.
        store->unsaved.clear();
        store->hasReportedFailure = false;
    } catch (const DatabaseError& error) {
        // Closing rolls back, and the next save starts from a fresh look at the file.
        store->connection.reset();
        if (!std::exchange(store->hasReportedFailure, true)) {
            Log::Warning("Could not save to {} ({}); trying again at the next save", store->file.string(),
                         error.what());
        }
    }
}

// Replaces the whole store, so values set before this call are gone and do not reach the file. If
// there is no file yet, nothing is made on disk until the first Save.
void Open(const std::string& directory) {
    *store = {};
    store->file = std::filesystem::absolute(directory) / "prefs.db";
    std::error_code ignored;
    if (!std::filesystem::exists(store->file, ignored)) {
        return;
    }
    try {
        ReadFile();
    } catch (const DatabaseError& error) {
        const std::string name = store->file.string();
        // A locked file is in use elsewhere and may be perfectly sound, so it stays where it is.
        const std::string aside = error.code == SQLITE_BUSY || error.code == SQLITE_LOCKED ? "" : MoveAside();
        if (aside.empty()) {
            // Saving a fresh start over progress that could not be read would destroy it.
            Log::Warning("Could not read {} ({}); playing without saving", name, error.what());
            // With no file name Save returns at once, while getters and setters go on working in
            // memory.
            store->file.clear();
            return;
        }
        Log::Warning("{} is unreadable ({}); moved it to {} and starting afresh", name, error.what(), aside);
        // The new file starts empty, so all that was rescued has to be marked for writing.
        for (const auto& [key, value] : store->values) {
            store->unsaved.insert(key);
        }
        Save();
    }
}

} // namespace Engine::Prefs
