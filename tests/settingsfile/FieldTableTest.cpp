#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "settingsfile/FieldTable.h"

namespace sx {
namespace {

// The bytes each form takes: where the value starts and how many, then the second part's.
std::vector<std::pair<unsigned, unsigned>> extentsOf(const FieldRow& field) {
    switch (field.form) {
        case FieldForm::byte:
            return {{field.at, 1}};
        case FieldForm::time:
            return {{field.at, 4}, {field.secondAt, 2}};
        case FieldForm::shortTime:
            return {{field.at, 1}, {field.secondAt, 2}};
        case FieldForm::password:
            return {{field.at, 15}, {field.secondAt, 1}};
        case FieldForm::corner:
            return {{field.at, 2}, {field.secondAt, 10}};
    }
    return {};
}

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
        for (auto [first, count] : extentsOf(field)) {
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
