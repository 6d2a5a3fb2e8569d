/*
 * Damages a save in many ways and checks that both modes still start and can be played. SetUp
 * plays once to produce a sound save and keeps a copy of it; each attack restores that copy,
 * changes it through SQL or by overwriting the file, and plays both modes again. VisitBothModes
 * ends with Quit, so the database is changed and read between games.
 */
#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "reliability/LongForm.h"
#include "support/GameTest.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace Engine;
namespace fs = std::filesystem;

/// Keys that a short visit to both modes does not write by itself.
constexpr const char* OtherKeys[] = {"AdditionalTerm",
                                     "LengthLevel",
                                     "InComeLevel",
                                     "DamageUpgradesCount",
                                     "ProjectilesBirfucationUpgradesCount",
                                     "LastFinishPillarIndex",
                                     "FinishCompleteCounter",
                                     "CurrentStyleID",
                                     "Bones",
                                     "SelectedHatName",
                                     "SkinsPurchaseCounter",
                                     "HatsPurchaseCounter",
                                     "CURRENT_HAT_INDEX_KEY",
                                     "GiftProgress",
                                     "GiftID",
                                     "BonesSoldCount",
                                     "CrusherCurrenLevelIndex",
                                     "UpgradeLevel_Speed",
                                     "UpgradeLevel_Capacity",
                                     "UpgradeLevel_RecoveryRate",
                                     "LastLevelPopupShowed",
                                     "IsRateUsShowed",
                                     "Tessivar.InterstitialVideoCount",
                                     "Tessivar.RewardedVideoCount"};

/// A key that no attack touches, to tell that what was intact is kept.
constexpr const char* Witness = "Eggs";
constexpr int WitnessValue = 77;

class HostileSaveTest : public Testing::GameTest {
protected:
    /// Plays a little of both modes, and keeps that save to start every attack from.
    void SetUp() override {
        // An attack is an UPDATE, which only hits rows that exist, so these keys are given a row
        // first.
        for (const char* key : OtherKeys) {
            Preset(key, 0);
        }
        Preset(Witness, WitnessValue);
        Preset("CurrenLevelIndex", 9);
        VisitBothModes();
        fs::copy_file(_file, _sound.Path() + "/prefs.db");
    }

    void RestoreSoundSave() const {
        // Clears the whole directory and not just the database, so nothing that a damaged start
        // left beside it reaches the next attack.
        fs::remove_all(saveDirectory.Path());
        fs::copy(_sound.Path(), saveDirectory.Path());
    }

    /// Returns the first column of the answer.
    std::vector<std::string> Sql(const std::string& sql) const {
        std::vector<std::string> rows;
        // Without captures the lambda converts to the plain function pointer that SQLite wants,
        // and the list travels through the void pointer. Returning 0 asks for the next row. The
        // first column must not be NULL, as a string is built from it.
        const auto collect = [](void* list, int, char** values, char**) {
            static_cast<std::vector<std::string>*>(list)->emplace_back(values[0]);
            return 0;
        };
        sqlite3* database = nullptr;
        sqlite3_open(_file.c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), collect, &rows, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
        sqlite3_close(database);
        return rows;
    }

    /// Puts the SQL expression `value` under the keys that match `condition`, and plays.
    void Attack(const std::string& condition, const std::string& value) {
        // The value is cut to 60 characters, which keeps the 100,000 brackets of one attack out of
        // the trace.
        SCOPED_TRACE(fmt::format("{} := {:.60}", condition, value));
        RestoreSoundSave();
        // The value is an SQL expression, so it may use the old `value`, and text needs its own
        // quotes. The condition goes in without brackets: with a bare OR in it, the AND would no
        // longer protect the witness.
        Sql(fmt::format("UPDATE prefs SET value = {} WHERE {} AND key != '{}'", value, condition, Witness));
        // An attack with NULL thus stands for keys that are missing altogether.
        Sql("DELETE FROM prefs WHERE value IS NULL");
        VisitBothModes();
        EXPECT_EQ(Sql(fmt::format("SELECT value FROM prefs WHERE key = '{}'", Witness)).at(0),
                  std::to_string(WitnessValue));
        EXPECT_EQ(log.TakeErrors(), std::vector<std::string>());
    }

    void VisitBothModes() {
        Start();
        Run("play 0");
        MoveAbout();
        WinRun();
        Run("play 0");
        Start("Malvero");
        Run("play 0");
        MoveAbout();
        Quit();
    }

    fs::path _file = saveDirectory.Path() + "/prefs.db";

private:
    // Gets from whatever is on the screen into gameplay, then drags for 60 frames. The snake has
    // to have moved, so a game that starts but stands still fails too.
    void MoveAbout() {
        // A popup may lie over the menu.
        while (!StateName().ends_with("GameplayState")) {
            for (const Playtest::PressableButton& button : Game().Buttons()) {
                // The list was taken before the first tap, and closing one popup can take away
                // other buttons, so each is checked again just before it is tapped.
                if (button.name.starts_with("Close") && Game().CanPress(button.name)) {
                    Game().Tap(button.name);
                }
            }
            Hold();
        }
        const std::string before = State()["snake"]["position"].ToString();
        Run("move 540 1500");
        Step(60);
        Run("up");
        EXPECT_NE(State()["snake"]["position"].ToString(), before);
    }

    Testing::TemporaryDirectory _sound;
};

class ReliabilityOfHostileValues : public HostileSaveTest, public testing::WithParamInterface<const char*> {};

TEST_P(ReliabilityOfHostileValues, BothModesPlayOn) {
    // Hits every key but the witness at once. The long form then attacks the keys one by one, as
    // one bad value may keep the game from ever reading another.
    Attack("1", GetParam());
    // The keys are listed from the sound save, because the attack with NULL has just deleted most
    // rows.
    RestoreSoundSave();
    for (const std::string& key : Testing::IsLongForm() ? Sql("SELECT key FROM prefs") : std::vector<std::string>()) {
        Attack(fmt::format("key = '{}'", key), GetParam());
    }
}

// NULL removes the key, -9000000000000000000 fits 64 bits but not 32, 2147483647 overflows an int
// when one is added, 1e300 fits no integer type, and 'soon' is text where a number belongs.
INSTANTIATE_TEST_SUITE_P(Value, ReliabilityOfHostileValues,
                         testing::Values("NULL", "-7", "-9000000000000000000", "2147483647", "1e300", "'soon'"));

using ReliabilityOfHostileSaves = HostileSaveTest;

TEST_F(ReliabilityOfHostileSaves, RecordsThatAreCutShortDeeplyNestedOrOfTheWrongShape) {
    const std::string records = "key IN ('PurchasesJSON', 'CRUSHER_LEVEL_STATUS')";
    // If a record were missing, the attacks on it would change nothing and still pass.
    ASSERT_EQ(Sql("SELECT key FROM prefs WHERE " + records).size(), 2u);
    Attack(records, "substr(value, 1, length(value) / 2)");
    // A parser that calls itself for each bracket would use up the stack on this.
    Attack(records, "'" + std::string(100'000, '[') + "'");
    Attack(records, "replace(replace(value, '[', '[['), ']', ']]')");
    // Turns [1,2] into [99999,1,2], and an empty [] into [99999,], which is not valid JSON.
    Attack(records, "replace(value, '[', '[99999,')");
    Attack(records, "'null'");
}

TEST_F(ReliabilityOfHostileSaves, AFileThatIsCutShortOrFullOfNoise) {
    RandomStream random(1);
    const int size = static_cast<int>(fs::file_size(_file));
    for (int round = 0; round < (Testing::IsLongForm() ? 60 : 4); ++round) {
        SCOPED_TRACE(round);
        RestoreSoundSave();
        // The first two rounds are fixed: round 0 fills the file with noise from its first byte,
        // and round 1 cuts it to 100 bytes, the length of SQLite's file header. Later rounds start
        // at a random place, even ones with noise and odd ones with a cut.
        const int from = round < 2 ? round * 100 : random.Range(0, size);
        if (round % 2 == 1) {
            fs::resize_file(_file, static_cast<std::uintmax_t>(from));
        } else {
            // Opening for both reading and writing keeps the bytes before `from`; writing alone
            // would empty the file. The stream is flushed and closed at the end of this block,
            // before the game starts.
            std::fstream file(_file, std::ios::in | std::ios::out | std::ios::binary);
            file.seekp(from);
            for (int i = from; i < size; ++i) {
                file.put(static_cast<char>(random.Bits()));
            }
        }
        VisitBothModes();
        // Values may be lost with a damaged file, so the witness isn't asked for; the game only
        // has to leave a sound database behind.
        EXPECT_EQ(Sql("PRAGMA integrity_check").at(0), "ok");
    }
}

} // namespace
