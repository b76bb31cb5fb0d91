/*
 * Runs the whole program on a sample file whose writes or flushes fail, and checks what the user
 * is told and what is left on disk. Each case scripts the same answers, lets FaultyFileSystem
 * count its faults down, and expects exit code 255 with a report whose ending depends on whether
 * the file still holds its old bytes.
 */
#include <gtest/gtest.h>

#include "support/FaultyFiles.h"
#include "support/ScreenText.h"
#include "support/TestRun.h"

namespace sx {
namespace {

using test::Bytes;
using test::Faults;
using test::FaultyFileSystem;
using test::TestRun;

TEST(WriteFailure, EndsWithTheFatalReportAndSaysWhetherTheFileWasRestored) {
    struct Case {
        const char* name;
        Faults faults;
        const char* report;
        bool unchanged;
    };
    const Case cases[] = {
        {"write fails, nothing written",
         {1, 0, 0},
         "Disk full while writing Sentinex.com, file restored unchanged",
         true},
        {"write fails, part written",
         {1, 3, 0},
         "Disk full while writing Sentinex.com, file restored unchanged",
         true},
        {"flush fails",
         {0, 0, 1},
         "Device I/O error while writing Sentinex.com, file restored unchanged",
         true},
        {"the restore fails too",
         {2, 3, 0},
         "Disk full while writing Sentinex.com, file may be partly changed",
         false},
        {"the restore fails too, but nothing was written",
         {2, 0, 0},
         "Disk full while writing Sentinex.com, file restored unchanged",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestRun t;
        Bytes before = t.writeSample();
        FaultyFileSystem faulty(t.files);
        // The counters run down in this copy, so the table stays as written. With {2, 3, 0} the
        // first write leaves three bytes behind and the second fails with none, so the file stays
        // partly changed; with {2, 0, 0} neither write puts a byte in place.
        faulty.faults = c.faults;
        t.fileSystem = &faulty;
        t.keys.type("\r").type("10:00\r").type("abcd\rabcd\r").type("x");
        EXPECT_EQ(t.run(), 255);
        std::string report = c.report;
        EXPECT_EQ(t.row(22), report + std::string(80 - report.size(), ' '))
            << test::screenDump(t.console);
        EXPECT_EQ(t.row(24).substr(0, 31), "Hit any key to return to system");
        EXPECT_EQ(t.row(15).find("The parameters"), std::string::npos) << "no closing text";
        // Zero pending shows that the x was taken too, as the key that ends the run.
        EXPECT_EQ(t.keys.pending(), 0U);
        Bytes after = t.fileBytes();
        EXPECT_EQ(after.size(), before.size());
        if (c.unchanged) {
            EXPECT_EQ(after, before);
        }
    }
}

}  // namespace
}  // namespace sx
