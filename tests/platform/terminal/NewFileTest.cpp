#include "platform/terminal/NewFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "settingsfile/SampleFile.h"
#include "support/TestRun.h"

namespace sx {
namespace {

TEST(NewFile, NeverOverwrites) {
    test::TestRun t;
    auto path = (t.dir / "Sentinex.com").string();
    writeNewFile(path, sampleFileBytes());
    EXPECT_EQ(t.fileBytes(), sampleFileBytes());
    { std::ofstream(path, std::ios::binary) << "mine"; }
    EXPECT_THROW(writeNewFile(path, sampleFileBytes()), std::runtime_error);
    EXPECT_EQ(t.fileBytes().size(), 4U);
}

}  // namespace
}  // namespace sx
