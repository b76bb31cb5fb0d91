#include "platform/web/PageFolder.h"

#include <gtest/gtest.h>

namespace sx::web {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(PageFolder, FindsNamesWhateverTheirCaseAndRefusesPathParts) {
    PageFolder folder;
    folder.add("SENTINEX.COM", {1, 2, 3});
    folder.add("other.com", {4});
    struct Case {
        const char* typed;
        const char* message;  // empty: found
    };
    // Case is ignored, but the rest of the name must match exactly. A colon, slash or backslash
    // gives "Path not found" even when the part after it names a file that is there. An empty name
    // has no path part, so it is simply not found.
    const Case cases[] = {
        {"SENTINEX.COM", ""},
        {"sentinex.com", ""},
        {"Sentinex.Com", ""},
        {"OTHER.COM", ""},
        {"sentinex.co", "File not found while testing sentinex.co"},
        {"a:SENTINEX.COM", "Path not found while testing a:SENTINEX.COM"},
        {"dir/SENTINEX.COM", "Path not found while testing dir/SENTINEX.COM"},
        {"\\SENTINEX.COM", "Path not found while testing \\SENTINEX.COM"},
        {"", "File not found while testing "},
    };
    for (const Case& c : cases) {
        FileStatus status = folder.testExists(c.typed);
        EXPECT_EQ(status.ok() ? "" : status.message(), c.message) << c.typed;
    }
    std::unique_ptr<TargetFile> file;
    EXPECT_EQ(folder.openReadWrite("x/y", file).message(), "Path not found while opening x/y");
    // A refused open must leave the caller's pointer null.
    EXPECT_EQ(file, nullptr);
}

TEST(PageFolder, AFileGivenAgainReplacesTheOneItsNameFindsUnderANewNumber) {
    PageFolder folder;
    unsigned first = folder.add("SENTINEX.COM", {1, 2, 3});
    unsigned again = folder.add("Sentinex.com", {9});
    EXPECT_NE(first, again);
    EXPECT_EQ(folder.size(), 1U);
    auto found = folder.find("SENTINEX.COM");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->id, again);
    EXPECT_EQ(found->name, "Sentinex.com");
    EXPECT_EQ(found->bytes, Bytes{9});
}

TEST(PageFolder, WritesChangeTheFoldersCopyUntilItMatchesWhatWasGiven) {
    PageFolder folder;
    folder.add("S.COM", {1, 2, 3});
    std::unique_ptr<TargetFile> file;
    ASSERT_TRUE(folder.openReadWrite("s.com", file).ok());
    EXPECT_EQ(folder.unsaved(), nullptr);
    const std::uint8_t changed[] = {7, 8};
    // Writing {7, 8} at offset 1 turns {1, 2, 3} into {1, 7, 8}. The copy in given has to stay as
    // it was, because unsaved compares against it.
    ASSERT_TRUE(file->writeAt(1, changed).ok());
    EXPECT_EQ(folder.find("S.COM")->bytes, (Bytes{1, 7, 8}));
    EXPECT_EQ(folder.find("S.COM")->given, (Bytes{1, 2, 3}));
    ASSERT_NE(folder.unsaved(), nullptr);
    EXPECT_EQ(folder.unsaved()->name, "S.COM");
    std::uint8_t byte = 0;
    EXPECT_TRUE(file->readByte(2, byte).ok());
    EXPECT_EQ(byte, 8);
    // Offsets start at 0, so 3 is just past the last of three bytes. The message uses the name
    // given when opening, not the folder's spelling.
    EXPECT_EQ(file->readByte(3, byte).message(), "Input past end of file while reading s.com");
    // Putting the old bytes back makes the file equal to what was given. It is then no longer
    // unsaved, although it has been written twice.
    const std::uint8_t original[] = {2, 3};
    ASSERT_TRUE(file->writeAt(1, original).ok());
    EXPECT_EQ(folder.unsaved(), nullptr);
}

TEST(PageFolder, OffersTheChangedFileWrittenLast) {
    PageFolder folder;
    folder.add("A.COM", {1});
    folder.add("B.COM", {2});
    std::unique_ptr<TargetFile> a;
    std::unique_ptr<TargetFile> b;
    ASSERT_TRUE(folder.openReadWrite("A.COM", a).ok());
    ASSERT_TRUE(folder.openReadWrite("B.COM", b).ok());
    const std::uint8_t changed[] = {9};
    ASSERT_TRUE(a->writeAt(0, changed).ok());
    ASSERT_TRUE(b->writeAt(0, changed).ok());
    EXPECT_EQ(folder.unsaved()->name, "B.COM");
    const std::uint8_t original[] = {2};
    // B.COM matches its given bytes again and drops out, so the offer falls back to A.COM, which
    // was written earlier but still differs.
    ASSERT_TRUE(b->writeAt(0, original).ok());
    EXPECT_EQ(folder.unsaved()->name, "A.COM");
    // Giving the file again replaces both its current and its given bytes, so the earlier change
    // no longer counts as unsaved.
    folder.add("a.com", {1});
    EXPECT_EQ(folder.unsaved(), nullptr);
}

TEST(PageFolder, AnOpenFileGivenAgainIsNotWrittenOver) {
    PageFolder folder;
    folder.add("S.COM", {1, 2, 3});
    std::unique_ptr<TargetFile> file;
    ASSERT_TRUE(folder.openReadWrite("S.COM", file).ok());
    EXPECT_TRUE(file->checkIdentity().ok());
    // The open handle belongs to the file as it was when opened. Its identity check has to fail
    // from here on, so that a caller who checks first does not write old changes over the new
    // bytes.
    folder.add("s.com", {4, 5, 6});
    EXPECT_EQ(file->checkIdentity().message(),
              "File given to the page again since it was opened, nothing written");
    EXPECT_EQ(folder.find("S.COM")->bytes, (Bytes{4, 5, 6}));
    EXPECT_EQ(folder.unsaved(), nullptr);
}

TEST(PageFolder, AFileOpenedForReadingIsNotWritten) {
    PageFolder folder;
    folder.add("S.COM", {1, 2, 3});
    std::unique_ptr<TargetFile> file;
    ASSERT_TRUE(folder.openReadOnly("S.COM", file).ok());
    const std::uint8_t changed[] = {7};
    // Opening succeeds and the refusal comes with the write, which must leave the bytes untouched.
    EXPECT_EQ(file->writeAt(0, changed).message(), "Access denied while writing S.COM");
    EXPECT_EQ(folder.find("S.COM")->bytes, (Bytes{1, 2, 3}));
}

}  // namespace
}  // namespace sx::web
