// Every session in the fuzz corpus, findings included, runs as a regression test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz/Session.h"
#include "support/TestRun.h"

namespace sx {
namespace {

TEST(FuzzCorpus, EverySessionPassesItsChecks) {
    test::TestRun t;
    int sessions = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SX_FUZZ_CORPUS)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
        EXPECT_EQ(fuzz::checkSession(data, t.dir), "") << entry.path().filename();
        ++sessions;
    }
    EXPECT_GT(sessions, 0);
}

}  // namespace
}  // namespace sx
