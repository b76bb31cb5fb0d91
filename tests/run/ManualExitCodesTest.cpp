// Both of sxsetup's manuals, sxsetup(1) and the DOS program's SXSETUP.TXT, list the exit codes
// the run driver gives, after the 0 of the usage, in the same order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/ExitCodes.h"
#include "support/ManualPage.h"

namespace sx {
namespace {

TEST(ManualExitCodes, BothManualsListTheRunsExitCodes) {
    std::vector<std::string> expected{"0", std::to_string(exitCodes::completed),
                                      std::to_string(exitCodes::abandoned),
                                      std::to_string(exitCodes::fatal)};
    EXPECT_EQ(test::itemHeads(test::manualPageLines("sxsetup.1"), ".SH EXIT STATUS"), expected);
    EXPECT_EQ(test::itemHeads(test::manualPageLines("sxsetup-dos.1"), ".SH EXIT CODES"), expected);
}

}  // namespace
}  // namespace sx
