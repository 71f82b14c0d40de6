/*
 * Runs a preference store against real files in a temporary folder and checks what survives
 * closing, process death, damaged bytes, an unusable folder and failing writes. The fixture gives
 * a test its own folder and a callback that gathers the store's messages, so both their number and
 * their text can be checked. Cases that end the process or lower its limits run in a forked child,
 * and the parent then reopens the same folder to see what reached the disk.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/PreferenceStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PreferenceStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's in place, so the string has to be mutable
        // and afterwards holds the real folder path.
        std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    // The callback captures the fixture, and stores opened in the same test add to one list, so a
    // test that wants a count for a single store has to clear messages first.
    PreferenceStore::Report Collect() {
        return [this](const std::string& m) { messages.push_back(m); };
    }
    fs::path file() const { return fs::path(folder) / PreferenceStore::kFileName; }
    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void Write(const fs::path& p, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are on file before
        // a store opens it. An existing file is truncated first.
        std::ofstream(p, std::ios::binary) << bytes;
    }

    std::string folder;
    std::vector<std::string> messages;
};

TEST_F(PreferenceStoreTest, ValuesKeepTheirKindAcrossReopening) {
    {
        // The inner scope destroys this store before the second one opens, so the later reads must
        // come from the file.
        PreferenceStore store(folder, Collect());
        EXPECT_TRUE(store.persistent());
        store.SetInt("level", 7);
        store.SetFloat("volume", 0.25f);
        // A whole number is the telling case: if the kind were not saved with the value, 2.0 could
        // come back as an int.
        store.SetFloat("whole", 2.0f);
        store.SetInt("gone", 1);
        store.Commit();
        // Deleted after a commit that stored it, so the key has to be removed from the file and
        // not just dropped from pending writes.
        store.DeleteKey("gone");
        store.Commit();
    }
    PreferenceStore store(folder, Collect());
    EXPECT_EQ(store.GetInt("level"), 7);
    EXPECT_EQ(store.GetFloat("volume"), 0.25f);
    EXPECT_EQ(store.KindOf("whole"), PrefKind::Float);
    EXPECT_EQ(store.GetInt("whole", -1), -1);  // a float key read as an int gives the fallback
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(store.GetInt("missing", 5), 5);
    EXPECT_TRUE(messages.empty());
}

TEST_F(PreferenceStoreTest, OneTransactionPerStepThatChangedSomethingAndNoneOtherwise) {
    PreferenceStore store(folder, Collect());
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetFloat("c", 3.5f);
    // A second write to the same key within the step: four writes, three keys, still one
    // transaction.
    store.SetInt("a", 4);
    store.Commit();
    EXPECT_EQ(store.transactionCount(), 1);

    store.Commit();        // a step that wrote nothing
    store.SetInt("b", 2);  // nor does one that only wrote what was there
    store.SetFloat("c", 3.5f);
    store.DeleteKey("never-set");
    store.Commit();
    EXPECT_EQ(store.transactionCount(), 1);

    store.DeleteKey("b");
    store.Commit();
    EXPECT_EQ(store.transactionCount(), 2);
}

// Runs `body` in a child process and returns its exit status (or the signal that ended it, negated).
template <class Body>
int InChild(Body body) {
    const pid_t pid = fork();
    if (pid == 0) {
        body();
        // _exit skips destructors and exit handlers, so the child cannot fall through into the
        // parent's remaining tests. A body may call _exit itself to choose the status.
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // An _exit(10) comes back as 10 and a death by SIGKILL as -9, so the two kinds of ending
    // cannot be confused.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

TEST_F(PreferenceStoreTest, AProcessThatDiesLosesAtMostItsLastStep) {
    // A clean exit between a write and its commit loses that step only.
    EXPECT_EQ(InChild([&] {
                  PreferenceStore store(folder, nullptr);
                  for (int step = 1; step <= 10; ++step) {
                      store.SetInt("step", step);
                      store.Commit();
                  }
                  store.SetInt("step", 99);
                  // Leaving here keeps the store's destructor from running, so step 99 is still
                  // uncommitted when the process ends.
                  _exit(0);
              }),
              0);
    EXPECT_EQ(PreferenceStore(folder, nullptr).GetInt("step"), 10);

    // Killed at an arbitrary moment while committing as fast as it can: every step is whole, and at most
    // the one being written when the signal came is missing.
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeEnds[0]);
        PreferenceStore store(folder, nullptr);
        for (int step = 11;; ++step) {
            // Three keys derive from one number, so a transaction applied in part would show: step
            // 12 must read back as 12, -12 and 12.5 together.
            store.SetInt("step", step);
            store.SetInt("negated", -step);
            store.SetFloat("half", static_cast<float>(step) + 0.5f);
            store.Commit();
            // Sent after Commit returns, so a number seen in the pipe is a lower bound for what
            // the file must hold.
            if (write(pipeEnds[1], &step, sizeof step) != sizeof step) _exit(1);
        }
    }
    // The parent must drop its own write end, or the draining loop below would wait for an end of
    // file that cannot come.
    close(pipeEnds[1]);
    // Waiting for step 40 puts the kill in the middle of a running stream of commits.
    int reported = 0;
    while (reported < 40) ASSERT_EQ(read(pipeEnds[0], &reported, sizeof reported), int(sizeof reported));
    kill(pid, SIGKILL);
    // Reaping the child makes sure it is gone before the file is opened again.
    waitpid(pid, nullptr, 0);
    // Empties what the child sent before it died. If the last number is 57, the file may hold 57,
    // or 58 when the signal fell between the commit and the pipe write.
    for (int later; read(pipeEnds[0], &later, sizeof later) == int(sizeof later);) reported = later;
    close(pipeEnds[0]);

    PreferenceStore store(folder, Collect());
    const int step = store.GetInt("step");
    EXPECT_GE(step, reported);
    EXPECT_LE(step, reported + 1);
    EXPECT_EQ(store.GetInt("negated"), -step);
    EXPECT_EQ(store.GetFloat("half"), static_cast<float>(step) + 0.5f);
    EXPECT_TRUE(messages.empty());
}

// A file of many pages whose b-tree pages are then overwritten: a database header, broken inside.
std::string TornDatabase(const std::string& path) {
    {
        // The store picks the file name itself, so the path passed in has to be the fixture's
        // file(). The scope closes the store before the bytes are read back.
        PreferenceStore store(fs::path(path).parent_path().string(), nullptr);
        for (int i = 0; i < 400; ++i) store.SetInt("key-with-a-long-name-" + std::to_string(i), i);
        store.Commit();
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    // Changes each seventh byte from offset 4196 up to 12287. The first 4096 bytes, header
    // included, stay intact, so the file still looks like a database from the outside.
    for (std::size_t i = 4096 + 100; i < bytes.size() && i < 4096 * 3; i += 7) bytes[i] = '\x5a';
    return bytes;
}

TEST_F(PreferenceStoreTest, ADamagedFileIsSetAsideUnderAFreeNameAndTheGameStartsFresh) {
    const std::string garbage = "these are not the preferences you are looking for\n";
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"not a database", garbage},
        {"torn inside", TornDatabase(file().string())},
    };
    int n = 0;
    // Building the cases has already run TornDatabase, which left a real store in the folder; the
    // first round replaces it with plain garbage.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Side files left by the previous database would otherwise be taken as belonging to the
        // bytes written next.
        fs::remove(file().string() + "-wal");
        fs::remove(file().string() + "-shm");
        Write(file(), c.bytes);
        messages.clear();
        ++n;
        {
            PreferenceStore store(folder, Collect());
            EXPECT_TRUE(store.persistent());
            EXPECT_FALSE(store.HasKey("key-with-a-long-name-1"));
            store.SetInt("fresh", n);
            store.Commit();
        }
        ASSERT_EQ(messages.size(), 1u);
        // n doubles as the expected suffix: the first round takes damaged-1, and as that name is
        // then in use the second gets damaged-2.
        EXPECT_NE(messages[0].find("damaged-" + std::to_string(n)), std::string::npos) << messages[0];
        const fs::path aside = file().string() + ".damaged-" + std::to_string(n);
        EXPECT_TRUE(Read(aside) == c.bytes) << "the set-aside file differs from what was there";
        // Opening once more shows that the replacement file really stores values.
        EXPECT_EQ(PreferenceStore(folder, nullptr).GetInt("fresh"), n);
    }
    EXPECT_EQ(Read(file().string() + ".damaged-1"), garbage);  // the second did not overwrite the first
}

TEST_F(PreferenceStoreTest, AFolderThatCannotBeWrittenIsReportedOnceAndPlayGoesOnInMemory) {
    // A plain file where the folder should be stops even a privileged process, unlike permissions.
    const std::string notAFolder = folder + "/plain-file";
    Write(notAFolder, "x");
    PreferenceStore store(notAFolder, Collect());
    EXPECT_FALSE(store.persistent());
    // Three commits with no file behind them: a message per failed commit would break the count of
    // one below.
    for (int step = 0; step < 3; ++step) {
        store.SetInt("coins", step);
        store.Commit();
    }
    EXPECT_EQ(store.GetInt("coins"), 2);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(notAFolder), std::string::npos) << messages[0];
}

TEST_F(PreferenceStoreTest, ADiskThatFillsUpDuringPlayIsReportedOnceAndValuesStayInMemory) {
    // The child's file size limit stands in for a full disk: every write past it fails.
    const int result = InChild([&] {
        // The default action of SIGXFSZ ends the process; ignored, it lets the write fail with an
        // error the store can handle.
        signal(SIGXFSZ, SIG_IGN);
        int reports = 0;
        PreferenceStore store(folder, [&](const std::string&) { ++reports; });
        store.SetInt("coins", 1);
        store.Commit();
        // One byte, set after the first commit, so coins = 1 is already on disk and later commits
        // fail.
        const rlimit limit{1, 1};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(10);
        for (int coins = 2; coins <= 5; ++coins) {
            store.SetInt("coins", coins);
            store.Commit();
        }
        // Test failures recorded in a child do not reach the parent, so the exit status tells
        // which check failed: 22 means two reports, 30 a store still claiming to persist, 40 a
        // lost value.
        if (reports != 1) _exit(20 + reports);
        if (store.persistent()) _exit(30);
        if (store.GetInt("coins") != 5) _exit(40);
        _exit(0);
    });
    EXPECT_EQ(result, 0);
    // The limit died with the child, so the parent can open the file normally and finds the last
    // value committed before it.
    EXPECT_EQ(PreferenceStore(folder, nullptr).GetInt("coins"), 1);
}

}  // namespace
}  // namespace engine
