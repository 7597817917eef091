/*
 * Exercises the storage folder and the two stores built on it, for preferences and for the device
 * file. The tests damage files or break off writes, then check through a fresh read that the old
 * content or a sound default comes back. The fixture gives the storage a temporary folder, which
 * is declared first because the storage is built inside it.
 */
#include "desktop/files/DeviceFile.h"
#include "desktop/files/FilePreferences.h"
#include "desktop/files/FileStorage.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

namespace pimsy {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

class FilesTest : public testing::Test {
protected:
    /// Tries a write that outgrows the file size limit, and exits with 0 if it reports its failure.
    void writeTooMuch(void (*onLimit)(int)) {
        // Runs in the child process of EXPECT_EXIT, so neither the limit nor the signal handler
        // touches the other tests. A write of 5000 bytes passes the limit of 1000, and a false
        // from write() becomes exit code 0.
        const rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, onLimit);
        _exit(storage.write("save", std::string(5000, 'n')));
    }

    TempFolder folder;
    FileStorage storage{folder / "data"};
};

TEST_F(FilesTest, AFailedOrInterruptedWriteLeavesTheOldFileWhole) {
    ASSERT_TRUE(storage.write("save", "old\0bytes"sv));

    // Ignoring the signal makes the system call fail, so write() can report it and tidy up.
    EXPECT_EXIT(writeTooMuch(SIG_IGN), testing::ExitedWithCode(0), "");
    EXPECT_EQ(storage.read("save"), "old\0bytes"sv);
    EXPECT_EQ(std::distance(fs::directory_iterator(storage.folder()), {}), 1) << "nothing is left behind";

    // Here the process dies in the middle of the write and nothing can tidy up. The files are
    // therefore not counted, but the old content must stand and the next write must succeed.
    EXPECT_EXIT(writeTooMuch([](int) { raise(SIGKILL); }), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(storage.read("save"), "old\0bytes"sv);

    EXPECT_TRUE(storage.write("save", "new"));
    EXPECT_EQ(storage.read("save"), "new");
}

TEST_F(FilesTest, FilesArePrivateAndNoNameLeavesTheFolder) {
    ASSERT_TRUE(storage.write("save", "x"));
    EXPECT_EQ(fs::status(storage.folder()).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(storage.folder() / "save").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    // The file really exists, so a name that escaped the folder would find it. The last name holds
    // a null byte: cut off there, it would become "save", which exists too.
    const std::string outside = folder / "outside";
    std::ofstream(outside) << "secret";
    for (const std::string_view name :
         {"../outside"sv, std::string_view(outside), ".."sv, ""sv, "save\0x"sv}) {
        EXPECT_FALSE(storage.exists(name)) << name;
        EXPECT_FALSE(storage.read(name)) << name;
        EXPECT_FALSE(storage.write(name, "y")) << name;
    }
}

TEST_F(FilesTest, PreferencesAreOnDiskAtOnceAndADamagedStoreReadsAsEmpty) {
    // Each temporary object is gone before the next line, so the values can come only from disk.
    // The second set must also keep what the first stored.
    FilePreferences(storage).set("zoo", "switches", {1, 0});
    FilePreferences(storage).set("zoo", "other", {2.5});
    FilePreferences later(storage);
    EXPECT_EQ(later.get("zoo", "switches"), (std::vector<double>{1, 0}));

    // One text is cut short, one is not an object, and one holds a list that is not all numbers.
    // The same object sees the damage at once, and its next set makes the store usable again.
    for (const char* damaged : {"{\"swi", "[1]", R"({"switches": [1, "on"]})"}) {
        ASSERT_TRUE(storage.write("zoo.json", damaged));
        EXPECT_FALSE(later.get("zoo", "switches")) << damaged;
        later.set("zoo", "switches", {0});
        EXPECT_TRUE(later.get("zoo", "switches")) << damaged;
    }
}

TEST_F(FilesTest, TheDeviceFileIsReadButNeverWrittenAndAMissingIdIsMadeOnce) {
    // The id is made while there is no device file. Later objects must return the same one when
    // that file is unreadable or holds no usable id.
    const std::string made = DeviceFile(storage).deviceId();
    EXPECT_FALSE(made.empty());
    for (const char* text : {"{oops", R"({"contacts": 5, "installed": [1], "id": null})"}) {
        ASSERT_TRUE(storage.write("device.json", text));
        EXPECT_EQ(DeviceFile(storage).deviceId(), made);
        EXPECT_EQ(storage.read("device.json"), text);
    }

    ASSERT_TRUE(storage.write("device.json", R"({"id": "a1b2", "phone": "010-1", "installed": ["a.b"],
        "running": ["c.d"], "contacts": [{"name": "Ann", "phone": "010-2"}, {"name": "No number"}]})"));
    DeviceFile device(storage);
    EXPECT_EQ(device.deviceId(), "a1b2");
    EXPECT_EQ(device.phone, "010-1");
    // A contact without a phone number is left out.
    EXPECT_THAT(device.contacts, testing::ElementsAre(testing::FieldsAre("010-2", "Ann")));
    EXPECT_THAT(device.installed, testing::ElementsAre("a.b"));
    EXPECT_THAT(device.running, testing::ElementsAre("c.d"));
}

} // namespace
} // namespace pimsy
