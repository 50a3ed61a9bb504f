/*
 * Checks how files are looked up, replaced and confined, mostly on real files in a temporary
 * directory. The tests that touch files first point the FileUtils singleton at that directory, as
 * resources root or as writable path, and then compare what is on disk with what the calls report.
 * A write goes by way of a neighbouring .tmp name, which two of the tests inspect.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/platform/FileUtils.h"
#include "tests/support/TempDir.h"

namespace {

using engine::FileUtils;

// TearDown drops the singleton, so the root, search and writable paths set by one test do not
// reach the next.
class FileUtilsTest : public ::testing::Test {
protected:
    void TearDown() override { FileUtils::destroyInstance(); }
    varn::test::TempDir root;
};

TEST_F(FileUtilsTest, SearchPathsComeBeforeTheRoot) {
    root.write("res/a.txt", "root");
    root.write("res/over/a.txt", "search");
    root.write("res/b.txt", "only root");
    auto* files = FileUtils::getInstance();
    files->setResourcesRoot((root / "res").string());
    files->addSearchPath("over");
    EXPECT_EQ(files->getStringFromFile("a.txt"), "search");
    EXPECT_EQ(files->getStringFromFile("b.txt"), "only root");
    EXPECT_FALSE(files->readFile("c.txt").has_value());
    EXPECT_EQ(files->fullPathForFilename("c.txt"), "");
    EXPECT_TRUE(files->isDirectoryExist("over"));
    EXPECT_EQ(files->getFileSize("b.txt"), 9);
}

TEST_F(FileUtilsTest, WritesReplaceWholeFiles) {
    auto* files = FileUtils::getInstance();
    files->setWritablePath((root / "w").string());
    std::string path = files->getWritablePath() + "data.bin";
    // The explicit length keeps the zero byte; built from the literal alone, the string would end
    // after the a.
    ASSERT_TRUE(files->writeStringToFile(std::string("a\0b", 3), path));
    EXPECT_EQ(varn::test::readFile(path), std::string("a\0b", 3));
    EXPECT_FALSE(files->writeStringToFile("x", files->getWritablePath() + "no/such/dir/file"));
    EXPECT_FALSE(files->isFileExist(path + ".tmp"));
}

// Whatever stands at the temporary name, the write lands in the file and nowhere else: a link
// planted there is never followed, to a file or to where one would be created.
TEST_F(FileUtilsTest, AWriteNeverGoesThroughWhatIsAtItsTemporaryName) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        std::function<void(const std::string& temporary, const std::string& victim)> plant;
        bool written;
    };
    const Case kCases[] = {
        {"link to another file",
         [](const std::string& temporary, const std::string& victim) {
             fs::create_symlink(victim, temporary);
         },
         true},
        {"link to where a file would be made",
         [](const std::string& temporary, const std::string& victim) {
             fs::remove(victim);
             fs::create_symlink(victim, temporary);
         },
         true},
        {"file left by an earlier write",
         [](const std::string& temporary, const std::string&) { std::ofstream(temporary) << "old"; }, true},
        {"directory",
         [](const std::string& temporary, const std::string&) { fs::create_directory(temporary); }, false},
    };
    auto* files = FileUtils::getInstance();
    files->setWritablePath((root / "w").string());
    const std::string path = files->getWritablePath() + "data.bin";
    const std::string victim = (root / "victim").string();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same ground: nothing at either name, and a fresh victim, which
        // the second case deletes.
        fs::remove_all(path + ".tmp");
        fs::remove(path);
        root.write("victim", "victim");
        c.plant(path + ".tmp", victim);

        EXPECT_EQ(files->writeStringToFile("new bytes", path), c.written);

        EXPECT_EQ(varn::test::readFile(path), c.written ? "new bytes" : "");
        // The second case removes the victim. Had the write followed the link, the file would be
        // back with the new bytes and fail here.
        if (fs::exists(victim)) {
            EXPECT_EQ(varn::test::readFile(victim), "victim");
        }
        // symlink_status looks at the name itself, so a link whose target is missing is noticed
        // too.
        EXPECT_FALSE(fs::is_symlink(fs::symlink_status(path + ".tmp")));
    }
}

TEST_F(FileUtilsTest, InsideDirectory) {
    struct Case {
        const char* path;
        bool inside;
    };
    // Paths are judged by whole components after dots are resolved: /data/u/../v is /data/v and
    // outside, while /data/uv merely shares letters with /data/u.
    const Case kCases[] = {{"/data/u/file", true}, {"/data/u", true},          {"/data/u/../v", false},
                           {"/data/uv", false},    {"/data/u/./x/../y", true}, {"/etc/passwd", false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FileUtils::isInsideDirectory("/data/u/", c.path), c.inside);
    }
}

}  // namespace
