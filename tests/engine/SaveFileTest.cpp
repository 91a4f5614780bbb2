/*
 * Runs the save store and its snapshots against real files, through kills, full disks, missing
 * rights, failing reads and damage. The fixture opens a store on a temporary folder and collects
 * the troubles it reports. A folder admits one open store at a time, so tests often open one for a
 * single statement and let it go before the next. Whatever changes a process's limits, rights or
 * SQLite's drive runs in a forked child, whose failures come back through its exit status.
 */
#include "engine/SaveFile.h"
#include "desktop/Folders.h"
#include "engine/Format.h"
#include "engine/sqlite/Database.h"

#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <limits>
#include <random>
#include <set>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
namespace fs = std::filesystem;

std::string contentsOf(const std::string& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void overwrite(const std::string& file, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the caller goes on.
    std::ofstream(file, std::ios::binary) << bytes;
}

/// While it lives, SQLite reads every database through it, and reading fails as on a faulty drive until `mend`.
class FailingDrive {
public:
    // Both members start as copies of SQLite's default entry. Registering the changed one with 1
    // makes it the default, so databases opened without naming a drive go through it.
    FailingDrive() : system(*sqlite3_vfs_find(nullptr)), drive(system) {
        drive.zName = "failing drive";
        drive.xOpen = openFile;
        current = this;
        sqlite3_vfs_register(&drive, 1);
    }
    // SQLite keeps the address of the registered entry, so the object must stay where it is.
    FailingDrive(const FailingDrive&) = delete;
    FailingDrive& operator=(const FailingDrive&) = delete;
    // Stores opened through the drive must be gone by now, since their files point to its table of
    // methods.
    ~FailingDrive() {
        sqlite3_vfs_unregister(&drive);
        current = nullptr;
    }

    void mend() { failing = false; }

private:
    // The system's own file does the work, with only its way of reading replaced.
    static int openFile(sqlite3_vfs* /*drive*/, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        sqlite3_vfs& system = current->system;
        // The system's function gets its own entry, not the replacement.
        const int result = system.xOpen(&system, name, file, flags, outFlags);
        if (result == SQLITE_OK && file->pMethods) {
            // The system's table is shared and constant, so the file is pointed to a copy in which
            // only reading differs.
            current->methods = *file->pMethods;
            current->methods.xRead = read;
            current->systemRead = file->pMethods->xRead;
            file->pMethods = &current->methods;
        }
        return result;
    }

    static int read(sqlite3_file* file, void* buffer, int bytes, sqlite3_int64 offset) {
        return current->failing ? SQLITE_IOERR_READ : current->systemRead(file, buffer, bytes, offset);
    }

    // The callbacks are static and find their object here, so only one drive may live at a time.
    static inline FailingDrive* current = nullptr;
    sqlite3_vfs system;
    sqlite3_vfs drive;
    sqlite3_io_methods methods{};
    int (*systemRead)(sqlite3_file*, void*, int, sqlite3_int64) = nullptr;
    bool failing = true;
};

class SaveFileTest : public testing::Test {
protected:
    // The store keeps the folder locked until it is destroyed. Troubles add up over several
    // openings unless a test clears them.
    std::unique_ptr<Store> open() {
        return openSaveFile(FolderLock(folder), [this](SaveTrouble trouble, const std::string& file) {
            troubles.push_back(trouble);
            troubledFile = file;
        });
    }

    static void setAndCommit(Store& store, std::string_view key, Store::Value value) {
        store.set(key, std::move(value));
        store.commit();
    }

    /// For a test that changes the limits or the rights of its process.
    static void inChildProcess(const std::function<void()>& test) {
        // Output still in the buffer would be copied into the child and printed twice.
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            // The child works on its own copy of the fixture, so the troubles it meets have to be
            // checked inside the test; the parent's list stays as it was.
            test();
            std::fflush(stdout);
            // Failures noted in the child are unknown to the parent, so the exit status carries
            // them. Leaving by _exit skips the destructors of the fixture, which the parent still
            // uses; it also flushes nothing, hence the flush before it.
            _exit(HasFailure() ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_EQ(status, 0);
    }

    /// Root may read and write any file, so a test of the player's rights runs as nobody.
    static void actAsPlayer() {
        constexpr uid_t Nobody = 65534;
        // Giving up root cannot be undone, so this belongs in a child process. For any other user
        // it changes nothing.
        ASSERT_TRUE(getuid() != 0 || setuid(Nobody) == 0);
    }

    /// Lets the player make, rename and remove files in the folder.
    void openFolderToPlayer() const {
        fs::create_directories(folder);
        fs::permissions(root.path(), fs::perms(0755));
        fs::permissions(folder, fs::perms::all);
    }

    /// Leaves the commit in the log, as a process that dies does.
    void diesAfterCommitting(std::string_view key, Store::Value value) {
        inChildProcess([&] {
            const auto store = open();
            setAndCommit(*store, key, value);
            // Ends the child before the store's destructor can run, so the database is never
            // closed and its log stays behind.
            _exit(0);
        });
        ASSERT_TRUE(fs::exists(sqlite::logOf(saveFile)));
    }

    /// As a full disk does, once a file would grow past `bytes`.
    static void limitFiles(rlim_t bytes) {
        // By default this signal kills the process at the limit; ignored, it leaves the write to
        // fail with an error.
        std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered, so the same process can raise it again later.
        const rlimit limit{bytes, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    std::set<std::string> namesInFolder() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
        return names;
    }

    kickvolt::TemporaryFolder root;
    // The folder does not exist at first, so opening has to make it, and its name holds characters
    // with a meaning of their own in SQLite's file URIs.
    const std::string folder = root.path() + "/not there?yet#100%";
    const std::string saveFile = folder + "/save.db";
    std::vector<SaveTrouble> troubles;
    std::string troubledFile;
};

TEST_F(SaveFileTest, KeepsEveryCommittedValueExactlyAndNoOther) {
    // Two keys differ only in case, and the name holds a null byte, a quote and a byte that is not
    // UTF-8. Doubles near 1.255e18 lie 256 apart, so "packed" is the very next one and would be
    // lost by rounding.
    const Store::Values values{{"PVPWin", -7},      {"PVPWIN", true},
                               {"third", 1.0f / 3}, {"packed", 1.255e18 + 256},
                               {"empty", ""s},      {"name", "갓즈\0'; --\xff"s}};
    {
        const auto store = open();
        setAndCommit(*store, "replaced", 1);
        store->replaceAll(values);
        store->commit();
        store->set("uncommitted", 1);
    }
    EXPECT_EQ(open()->all(), values);
    // The value is an int: asking for another type gives that type's zero, not a converted -7.
    EXPECT_EQ(open()->get<float>("PVPWin"), 0);

    // A value that does not equal itself must not pass for damage.
    setAndCommit(*open(), "odd", -std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(std::isnan(open()->get<float>("odd")));
    EXPECT_THAT(troubles, IsEmpty());
}

TEST_F(SaveFileTest, AKilledProcessLeavesWholeFramesAndLosesAtMostOne) {
    // Wide enough to span several pages, so that a torn commit would show.
    const auto frameNumbered = [](int frame) {
        Store::Values values{{"frame", frame}};
        // All 40 values of a frame share one letter, so a mixture of two frames cannot equal
        // either.
        for (int key = 0; key < 40; ++key) values[std::to_string(key)] = std::string(400, 'a' + frame % 26);
        // Frame 0 stands for a file in which nothing has been committed yet.
        return frame == 0 ? Store::Values{} : values;
    };
    std::mt19937 dice(1);
    int committed = 0;
    for (int round = 0; round < 40; ++round) {
        std::array<int, 2> report{};
        ASSERT_EQ(pipe(report.data()), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            const auto store = open();
            for (int frame = committed + 1;; ++frame) {
                for (const auto& [key, value] : frameNumbered(frame)) store->set(key, value);
                store->commit();
                // The number is sent only after the commit. A kill between the two leaves the file
                // one frame ahead of the report, which is why committed + 1 is accepted too.
                if (write(report[1], &frame, sizeof frame) < 0) _exit(1);
            }
        }
        // While the parent held this end open, the draining loop below would never see the end of
        // the pipe.
        close(report[1]);
        // Odd rounds wait for a first frame; even ones may strike while the file is being made or opened.
        if (round % 2 == 1) {
            EXPECT_GT(read(report[0], &committed, sizeof committed), 0);
        }
        usleep(dice() % 20'000);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        // Keeps the last number sent; if none came, the count from the round before still stands.
        while (read(report[0], &committed, sizeof committed) > 0) {
        }
        close(report[0]);

        const auto store = open();
        ASSERT_THAT(store->get<int>("frame"), testing::AnyOf(committed, committed + 1));
        committed = store->get<int>("frame");
        ASSERT_EQ(store->all(), frameNumbered(committed));
    }
    EXPECT_THAT(troubles, IsEmpty());
}

/// Ways in which a file that holds the text "Dragons" can go bad.
std::vector<std::string> damagedCopiesOf(const std::string& sound) {
    // Overwrites in place and keeps the length. The text looked for must be in the file, or
    // replace throws.
    const auto changed = [&](std::size_t at, std::string_view bytes) {
        return std::string(sound).replace(at, bytes.size(), bytes);
    };
    // From gross to subtle: the last copy is a well-formed database in which one letter of a value
    // differs, so only a checksum can tell.
    return {"",
            "no database at all",
            sound.substr(0, 100),
            sound.substr(0, sound.size() / 2),
            sound.substr(0, sound.size() - 1),
            changed(0, "garbled"),
            changed(sound.size() / 2, "garbled"),
            changed(sound.find("value TEXT"), "x"),
            changed(sound.find("Dragons"), "W")};
}

TEST_F(SaveFileTest, SetsADamagedFileAsideUntouchedAndStartsAfresh) {
    setAndCommit(*open(), "Team", "Dragons"s);
    std::map<std::string, std::string> shelved;
    for (const std::string& damaged : damagedCopiesOf(contentsOf(saveFile))) {
        SCOPED_TRACE(shelved.size());
        overwrite(saveFile, damaged);
        troubles.clear();
        EXPECT_THAT(open()->all(), IsEmpty());
        // The insertion fails if a name comes up twice, so each damaged file must be shelved under
        // a name of its own.
        EXPECT_TRUE(shelved.emplace(troubledFile, damaged).second);
        setAndCommit(*open(), "Gold", 5);
        EXPECT_EQ(open()->get<int>("Gold"), 5);
        // Three openings and one report: the fresh file made by the first is sound for the others.
        EXPECT_THAT(troubles, ElementsAre(SaveTrouble::Damaged));
    }
    for (const auto& [file, bytes] : shelved) EXPECT_TRUE(fs::exists(file) && contentsOf(file) == bytes) << file;
}

TEST_F(SaveFileTest, OnAFullDiskItSaysSoOncePlaysOnAndCatchesUpLater) {
    inChildProcess([&] {
        const auto store = open();
        // The store is opened first, so that it is the commits that fail and not the opening.
        limitFiles(0);
        setAndCommit(*store, "Gold", 1);
        setAndCommit(*store, "Vexel", 2);
        limitFiles(RLIM_INFINITY);
        EXPECT_EQ(store->get<int>("Gold"), 1);
        // This commit has to carry the two earlier changes along, which until now were only in
        // memory.
        setAndCommit(*store, "Win", 3);
        EXPECT_THAT(troubles, ElementsAre(SaveTrouble::CannotWrite));
    });
    EXPECT_EQ(open()->all(), (Store::Values{{"Gold", 1}, {"Vexel", 2}, {"Win", 3}}));
}

TEST_F(SaveFileTest, AWriteThatFailsLeavesNoDraft) {
    const std::string snapshot = folder + "/snapshot.db";
    fs::create_directories(folder);
    ASSERT_TRUE(writeSnapshot(snapshot, {{"Gold", 1}}));
    const std::set<std::string> before = namesInFolder();
    const std::function<void()> writes[] = {
        [&] {
            EXPECT_FALSE(writeSnapshot(snapshot, {{"Gold", 2}}));
        },
        [&] {
            EXPECT_TRUE(open()->all().empty());
            EXPECT_THAT(troubles, ElementsAre(SaveTrouble::CannotWrite));
        },
    };
    for (const auto& write : writes) {
        inChildProcess([&] {
            // Room enough to begin a file but not to finish it, so a draft would be left behind if
            // nobody removed it.
            limitFiles(1024);
            write();
        });
        EXPECT_EQ(namesInFolder(), before);
    }
    EXPECT_EQ(readSnapshot(snapshot), (Store::Values{{"Gold", 1}}));

    // The draft is written whole, and only then fails to take the place of a folder.
    fs::create_directories(folder + "/blocked.db/inside");
    EXPECT_FALSE(writeSnapshot(folder + "/blocked.db", {{"Gold", 3}}));
    std::set<std::string> withFolder = before;
    withFolder.insert("blocked.db");
    EXPECT_EQ(namesInFolder(), withFolder);
}

TEST_F(SaveFileTest, ReadsAFolderThatItCannotWrite) {
    // Takes away the right to write, first from the files and then from the folder, and gives it
    // back afterwards so that the next step can save again.
    const auto expectReadOnly = [&](int gold) {
        fs::permissions(root.path(), fs::perms(0755));
        for (const auto& file : fs::directory_iterator(folder)) fs::permissions(file, fs::perms(0444));
        fs::permissions(folder, fs::perms(0555));
        inChildProcess([&] {
            actAsPlayer();
            const auto store = open();
            EXPECT_EQ(store->get<int>("Gold"), gold);
            setAndCommit(*store, "Gold", 99);
            EXPECT_THAT(troubles, ElementsAre(SaveTrouble::CannotWrite));
        });
        fs::permissions(folder, fs::perms(0755));
        for (const auto& file : fs::directory_iterator(folder)) fs::permissions(file, fs::perms(0644));
    };
    setAndCommit(*open(), "Gold", 1);
    expectReadOnly(1);

    // A process that dies leaves its last commits in the log.
    diesAfterCommitting("Gold", 2);
    // The 2 is only in the log, which must be read although nothing can be created beside it.
    expectReadOnly(2);
}

TEST_F(SaveFileTest, ASaveThatCannotBeReadIsNeitherSetAsideNorWrittenOver) {
    setAndCommit(*open(), "Gold", 5);
    const std::string saved = contentsOf(saveFile);
    openFolderToPlayer();
    // Even with the cause gone, the commit must not reach the file: the store never saw what it
    // holds, and would replace it with Gold alone.
    const auto playOn = [&](const std::function<void()>& mend) {
        const auto store = open();
        EXPECT_THAT(troubles, ElementsAre(SaveTrouble::CannotWrite));
        mend();
        setAndCommit(*store, "Gold", 6);
    };

    fs::permissions(saveFile, fs::perms::none);
    inChildProcess([&] {
        actAsPlayer();
        playOn([] {});
    });
    fs::permissions(saveFile, fs::perms(0644));
    EXPECT_TRUE(contentsOf(saveFile) == saved) << "without the right to read it";

    inChildProcess([&] {
        // Declared before the store is opened in playOn, so it outlives that store.
        FailingDrive drive;
        playOn([&] { drive.mend(); });
    });
    EXPECT_TRUE(contentsOf(saveFile) == saved) << "after an input/output error";
    // Nothing was shelved and no log or draft remains.
    EXPECT_EQ(namesInFolder(), std::set<std::string>{"save.db"});
    EXPECT_EQ(open()->get<int>("Gold"), 5);
}

TEST_F(SaveFileTest, AfterAWriteFailsTheNextChangeReachesTheFileOnceTheCauseIsGone) {
    openFolderToPlayer();
    inChildProcess([&] {
        actAsPlayer();
        setAndCommit(*open(), "Gold", 1);
        // The player made this file and so may change its rights, even without being root.
        fs::permissions(saveFile, fs::perms(0444));
        const auto store = open();
        setAndCommit(*store, "Gold", 2);
        fs::permissions(saveFile, fs::perms(0644));
        setAndCommit(*store, "Vexel", 3);
        EXPECT_THAT(troubles, ElementsAre(SaveTrouble::CannotWrite));
    });
    EXPECT_EQ(open()->all(), (Store::Values{{"Gold", 2}, {"Vexel", 3}}));
}

TEST_F(SaveFileTest, ADamagedFileIsSetAsideWithItsLog) {
    // Several pages, so that the damage lies in one that the log does not hold.
    Store::Values values{{"Team", "Dragons"s}};
    for (int key = 0; key < 40; ++key) values[format("Page%02d", key)] = std::string(400, 'p');
    {
        const auto store = open();
        store->replaceAll(values);
        store->commit();
    }
    diesAfterCommitting("Gold", 2);
    const std::string sound = contentsOf(saveFile);
    overwrite(saveFile, std::string(sound).replace(sound.find("Dragons"), 1, "W"));
    EXPECT_THAT(open()->all(), IsEmpty());
    ASSERT_THAT(troubles, ElementsAre(SaveTrouble::Damaged));

    // Once mended, the copy that was set aside holds the last commit.
    overwrite(troubledFile, sound);
    // Gold was never in the main file, so it is found only if the log was moved too, under the
    // name that goes with the copy.
    values["Gold"] = 2;
    EXPECT_EQ(readSnapshot(troubledFile), values);
}

TEST_F(SaveFileTest, ANewFileTakesInNoLogOfAnEarlierOne) {
    setAndCommit(*open(), "Team", "Dragons"s);
    diesAfterCommitting("Gold", 2);
    // As a player may do after a crash.
    fs::remove(saveFile);
    // The old log with Gold still lies in the folder, and must not be replayed into the new file.
    setAndCommit(*open(), "Vexel", 3);
    EXPECT_EQ(open()->all(), (Store::Values{{"Vexel", 3}}));
    EXPECT_THAT(troubles, IsEmpty());
}

/// All that the file's table and checksum hold.
std::vector<sqlite::Database::Row> rowsOf(const std::string& file) {
    sqlite::Database database = sqlite::Database::openToRead(file);
    std::vector<sqlite::Database::Row> rows = database.run("SELECT * FROM store");
    // The checksum is kept outside the table, so it joins as a last row and one comparison covers
    // both.
    rows.push_back(database.run("PRAGMA user_version").at(0));
    return rows;
}

// A save in the first version's format, with each form that a value takes in it: every later version has to read
// it, and so far each writes the very same rows. A first run's save already holds false flags.
TEST_F(SaveFileTest, ReadsTheSaveOfTheFirstVersionAndWritesItAlike) {
    // 0, false, 0.0f and 0.0 all occur, since a reader that kept the number but lost the type
    // would mix them up.
    const Store::Values values{{"Gold", -1234567},
                               {"Vexel", 0},
                               {"PVPWin", std::numeric_limits<int>::max()},
                               {"isTuto", true},
                               {"isContinue", false},
                               {"third", 1.0f / 3},
                               {"SkinColor_B0", 150.0f},
                               {"MyColor10", 0.0f},
                               {"minusZero", -0.0f},
                               {"minusHalf", -0.5f},
                               {"tiny", 1e-5f},
                               {"huge", 3e38f},
                               {"Local.Packed1", 1.255e18 + 256},
                               {"Local.Packed2", 0.0},
                               {"minusTenth", -0.1},
                               {"Team", "갓즈 'Rovers'"s},
                               {"PVPMYID", ""s}};
    fs::create_directories(folder);
    fs::copy_file(FIRST_SAVE, saveFile);
    EXPECT_EQ(open()->all(), values);
    EXPECT_THAT(troubles, IsEmpty());

    // The copy goes first, so that the rows compared below come from a newly made file.
    fs::remove(saveFile);
    const auto store = open();
    store->replaceAll(values);
    store->commit();
    EXPECT_EQ(rowsOf(saveFile), rowsOf(FIRST_SAVE));
}

TEST_F(SaveFileTest, RefusesASecondCopyWhileTheFirstRuns) {
    auto first = open();
    EXPECT_THROW(open(), std::runtime_error);
    setAndCommit(*first, "Gold", 5);
    // Destroying the store frees the folder; the refused attempt has not disturbed its commit.
    first.reset();
    EXPECT_EQ(open()->get<int>("Gold"), 5);
}

TEST_F(SaveFileTest, ASnapshotIsReadWholeOrNotAtAll) {
    const std::string file = root.path() + "/snapshot";
    const Store::Values values{{"Team", "Dragons"s}};
    EXPECT_FALSE(readSnapshot(file));
    // Unlike opening a save, writing a snapshot does not make the missing folder.
    EXPECT_FALSE(writeSnapshot(folder + "/snapshot", values));
    ASSERT_TRUE(writeSnapshot(file, {{"older", 1}}));
    // Replaces the earlier snapshot as a whole: "older" must not survive in it.
    ASSERT_TRUE(writeSnapshot(file, values));
    EXPECT_EQ(readSnapshot(file), values);

    for (const std::string& damaged : damagedCopiesOf(contentsOf(file))) {
        overwrite(file, damaged);
        EXPECT_FALSE(readSnapshot(file));
    }
}

} // namespace
} // namespace engine
