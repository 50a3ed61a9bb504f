#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "tests/support/TempDir.h"

namespace {

using engine::FileUtils;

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
    ASSERT_TRUE(files->writeStringToFile(std::string("a\0b", 3), path));
    EXPECT_EQ(varn::test::readFile(path), std::string("a\0b", 3));
    EXPECT_FALSE(files->writeStringToFile("x", files->getWritablePath() + "no/such/dir/file"));
    EXPECT_FALSE(files->isFileExist(path + ".tmp"));
}

TEST_F(FileUtilsTest, InsideDirectory) {
    struct Case {
        const char* path;
        bool inside;
    };
    const Case kCases[] = {{"/data/u/file", true}, {"/data/u", true},          {"/data/u/../v", false},
                           {"/data/uv", false},    {"/data/u/./x/../y", true}, {"/etc/passwd", false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FileUtils::isInsideDirectory("/data/u/", c.path), c.inside);
    }
}

}  // namespace
