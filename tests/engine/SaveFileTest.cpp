#include "engine/SaveFile.h"
#include "desktop/Folders.h"

#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <limits>
#include <random>
#include <set>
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
    std::ofstream(file, std::ios::binary) << bytes;
}

class SaveFileTest : public testing::Test {
protected:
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
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            test();
            std::fflush(stdout);
            _exit(HasFailure() ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_EQ(status, 0);
    }

    /// As a full disk does, once a file would grow past `bytes`.
    static void limitFiles(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    std::set<std::string> namesInFolder() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
        return names;
    }

    kickvolt::TemporaryFolder root;
    const std::string folder = root.path() + "/not there?yet#100%";
    const std::string saveFile = folder + "/save.db";
    std::vector<SaveTrouble> troubles;
    std::string troubledFile;
};

TEST_F(SaveFileTest, KeepsEveryCommittedValueExactlyAndNoOther) {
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
        for (int key = 0; key < 40; ++key) values[std::to_string(key)] = std::string(400, 'a' + frame % 26);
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
                if (write(report[1], &frame, sizeof frame) < 0) _exit(1);
            }
        }
        close(report[1]);
        // Odd rounds wait for a first frame; even ones may strike while the file is being made or opened.
        if (round % 2 == 1) {
            EXPECT_GT(read(report[0], &committed, sizeof committed), 0);
        }
        usleep(dice() % 20'000);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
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
    const auto changed = [&](std::size_t at, std::string_view bytes) {
        return std::string(sound).replace(at, bytes.size(), bytes);
    };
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
        EXPECT_TRUE(shelved.emplace(troubledFile, damaged).second);
        setAndCommit(*open(), "Gold", 5);
        EXPECT_EQ(open()->get<int>("Gold"), 5);
        EXPECT_THAT(troubles, ElementsAre(SaveTrouble::Damaged));
    }
    for (const auto& [file, bytes] : shelved) EXPECT_TRUE(fs::exists(file) && contentsOf(file) == bytes) << file;
}

TEST_F(SaveFileTest, OnAFullDiskItSaysSoOncePlaysOnAndCatchesUpLater) {
    inChildProcess([&] {
        const auto store = open();
        limitFiles(0);
        setAndCommit(*store, "Gold", 1);
        setAndCommit(*store, "Vexel", 2);
        limitFiles(RLIM_INFINITY);
        EXPECT_EQ(store->get<int>("Gold"), 1);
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
    const auto expectReadOnly = [&](int gold) {
        fs::permissions(root.path(), fs::perms(0755));
        for (const auto& file : fs::directory_iterator(folder)) fs::permissions(file, fs::perms(0444));
        fs::permissions(folder, fs::perms(0555));
        inChildProcess([&] {
            constexpr uid_t Nobody = 65534;
            ASSERT_TRUE(getuid() != 0 || setuid(Nobody) == 0);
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
    inChildProcess([&] {
        const auto store = open();
        setAndCommit(*store, "Gold", 2);
        _exit(0);
    });
    expectReadOnly(2);
}

TEST_F(SaveFileTest, RefusesASecondCopyWhileTheFirstRuns) {
    auto first = open();
    EXPECT_THROW(open(), std::runtime_error);
    setAndCommit(*first, "Gold", 5);
    first.reset();
    EXPECT_EQ(open()->get<int>("Gold"), 5);
}

TEST_F(SaveFileTest, ASnapshotIsReadWholeOrNotAtAll) {
    const std::string file = root.path() + "/snapshot";
    const Store::Values values{{"Team", "Dragons"s}};
    EXPECT_FALSE(readSnapshot(file));
    EXPECT_FALSE(writeSnapshot(folder + "/snapshot", values));
    ASSERT_TRUE(writeSnapshot(file, {{"older", 1}}));
    ASSERT_TRUE(writeSnapshot(file, values));
    EXPECT_EQ(readSnapshot(file), values);

    for (const std::string& damaged : damagedCopiesOf(contentsOf(file))) {
        overwrite(file, damaged);
        EXPECT_FALSE(readSnapshot(file));
    }
}

} // namespace
} // namespace engine
