/*
 * Checks what reaches the preferences file and what survives reopening it. Reopening without
 * saving stands for a killed process, so a value read afterwards must have come from disk. A
 * second SQLite connection plants odd values or holds a lock, as another program might.
 */
#include "engine/storage/Prefs.h"
#include "support/EngineTest.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace Engine;

class PrefsTest : public Testing::EngineTest {
protected:
    PrefsTest() { Reopen(); }
    // Runs before the members are destroyed, so the connection is closed before the directory
    // goes. Closing null does nothing.
    ~PrefsTest() override { sqlite3_close(outsider); }

    /// Drops what has not been saved, as a killed process would.
    void Reopen() { Prefs::Open(directory.Path()); }

    void Outside(const char* sql) {
        if (!outsider) {
            // Opened on first use, so tests that never call this have no second connection.
            sqlite3_open(file.c_str(), &outsider);
        }
        ASSERT_EQ(sqlite3_exec(outsider, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(outsider);
    }

    Testing::TemporaryDirectory directory;
    std::string file = directory.Path() + "/prefs.db";
    sqlite3* outsider = nullptr;
};

TEST_F(PrefsTest, WritesOnSaveAndOnLosingFocusOnly) {
    // The apostrophe would break a statement with the value pasted into it.
    Prefs::SetString("Name", "it's");
    Prefs::SetFloat("X", 0.5f);
    Prefs::Save();
    Prefs::SetInt("Coins", 7);
    Prefs::DeleteKey("X");
    runtime.SetFocus(false);
    // Set after the last write, so it is lost and 7 remains.
    Prefs::SetInt("Coins", 8);
    Reopen();
    EXPECT_EQ(Prefs::GetString("Name"), "it's");
    EXPECT_EQ(Prefs::GetInt("Coins"), 7);
    EXPECT_FALSE(Prefs::HasKey("X"));
}

TEST_F(PrefsTest, ValuesOfTheWrongTypeReadAsTheDefault) {
    // The value column has no type, so SQLite keeps each value's own. Creating the table succeeds
    // only while opening the preferences does not create it.
    Outside("CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES"
            "('Text', '5'), ('Real', 1e300), ('Huge', 99999999999), ('Blob', x'00')");
    Reopen();
    for (const char* key : {"Text", "Real", "Blob"}) {
        EXPECT_EQ(Prefs::GetInt(key, -1), -1) << key;
        EXPECT_EQ(Prefs::GetFloat(key, -1.0f), -1.0f) << key;
    }
    EXPECT_EQ(Prefs::GetString("Huge", "none"), "none");
    // An integer too large for int is clamped, not replaced by the default.
    EXPECT_EQ(Prefs::GetInt("Huge"), std::numeric_limits<int>::max());
}

TEST_F(PrefsTest, AnUnreadableFileIsMovedAsideAndNeverOverAnEarlierOne) {
    for (const std::size_t size : {5000, 6000}) {
        // Lets go of the file before it is overwritten.
        Prefs::Open(directory.Path() + "/elsewhere");
        std::ofstream(file) << std::string(size, 'x');
        Reopen();
    }
    EXPECT_EQ(log.Count("is unreadable"), 2);
    // The sizes tell the two files apart: the first keeps its name and the second gets a number.
    EXPECT_EQ(std::filesystem::file_size(file + ".unreadable"), 5000u);
    EXPECT_EQ(std::filesystem::file_size(file + ".unreadable2"), 6000u);
    Prefs::SetInt("Coins", 1);
    Prefs::Save();
    Reopen();
    EXPECT_EQ(Prefs::GetInt("Coins"), 1);
}

TEST_F(PrefsTest, AWriteThatMeetsALockIsLoggedAndTriedAgain) {
    Prefs::SetInt("Coins", 1);
    Prefs::Save();
    // Takes SQLite's write lock, so the next save cannot write.
    Outside("BEGIN IMMEDIATE");
    Prefs::SetInt("Coins", 2);
    Prefs::Save();
    EXPECT_EQ(log.Count("Could not save"), 1);
    Outside("ROLLBACK");
    // Nothing is set again, so the value must have stayed pending after the failed save.
    Prefs::Save();
    Reopen();
    EXPECT_EQ(Prefs::GetInt("Coins"), 2);
}

} // namespace
