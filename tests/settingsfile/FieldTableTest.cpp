#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "settingsfile/FieldTable.h"

namespace sx {
namespace {

// A field added at a spare offset must not take a byte of another field or of the version
// date, nor lie outside the block.
TEST(FieldTable, FieldsLieInsideTheBlockAndShareNoByte) {
    std::set<unsigned> taken;
    for (unsigned i = 0; i < utilityVersionDate.size(); ++i) {
        taken.insert(offsets::versionDate + i);
    }
    for (const FieldRow& field : fieldRows()) {
        SCOPED_TRACE(static_cast<int>(field.id));
        EXPECT_EQ(&fieldRow(field.id), &field);
        const std::pair<unsigned, unsigned> parts[] = {{field.at, valueLength(field.form)},
                                                       {field.secondAt, secondLength(field.form)}};
        for (auto [first, count] : parts) {
            for (unsigned offset = first; offset < first + count; ++offset) {
                EXPECT_GE(offset, offsets::blockStart);
                EXPECT_LT(offset, offsets::blockEnd);
                EXPECT_TRUE(taken.insert(offset).second) << "offset " << offset;
            }
        }
    }
}

}  // namespace
}  // namespace sx
