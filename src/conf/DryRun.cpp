/*
 * Keeps a commit's writes in memory over the real file and reports what they would change. Bytes
 * written through DryRunFile land in written_, and readByte prefers them to the file's own, so the
 * same reader sees the settings before or after, depending on which of the two files it is given.
 * The commit must therefore have run into the DryRunFile before writeDryRunReport compares first
 * the shown lines, then the raw blocks.
 */
#include "conf/DryRun.h"

#include <cstdio>
#include <vector>

#include "conf/ShowReport.h"
#include "conf/StoredSettings.h"
#include "platform/Wipe.h"

namespace sx {
namespace {

std::string shownWhole(const ShowLine& line) {
    return line.details.empty() ? line.value : line.value + " (" + line.details + ")";
}

// Pairs lines by index, which works because showLines builds both lists in one fixed order. Value
// and details are compared together, so a change in the details alone is told too. A password
// replaced by one with the same facts leaves its line equal; only the byte runs tell of it.
void writeSettingChanges(std::ostream& out, const std::vector<ShowLine>& before,
                         const std::vector<ShowLine>& after) {
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
        std::string was = shownWhole(before[i]);
        std::string now = shownWhole(after[i]);
        if (was != now) {
            out << before[i].name << ": " << was << " -> " << now << '\n';
        }
    }
}

// Whose characters the byte at an offset holds, or nullptr when it holds no password's.
const char* passwordAt(std::uint32_t offset) {
    auto within = [offset](unsigned start) {
        return offset >= start && offset < start + offsets::passwordCapacity;
    };
    return within(offsets::unlockPassword)   ? "the password"
           : within(offsets::masterPassword) ? "the master password"
                                             : nullptr;
}

std::string hexBytes(const std::vector<std::uint8_t>& block, std::uint32_t from, std::uint32_t to) {
    std::string text;
    for (std::uint32_t offset = from; offset < to; ++offset) {
        char hex[4];
        // Two digits and the terminating zero fit in hex; bytes 10 and 255 give "0A FF".
        std::snprintf(hex, sizeof hex, "%02X", block[offset]);
        text += offset > from ? " " : "";
        text += hex;
    }
    return text;
}

// One run of changed bytes at offsets [from, to), all of one password or of none.
void writeByteRun(std::ostream& out, const StoredSettings& before, const StoredSettings& after,
                  std::uint32_t from, std::uint32_t to) {
    out << "offset " << from;
    // The end is exclusive but printed inclusive: from 10 to 13 reads "offset 10-12".
    if (to - from > 1) {
        out << "-" << to - 1;
    }
    // Testing the first byte is enough, since writeByteChanges ends a run where the password it
    // belongs to changes.
    if (const char* password = passwordAt(from)) {
        out << ": " << to - from << (to - from == 1 ? " byte of " : " bytes of ") << password
            << ", not shown\n";
    } else {
        out << ": " << hexBytes(before.block, from, to) << " -> " << hexBytes(after.block, from, to)
            << '\n';
    }
}

// Each run of changed bytes; false when no byte changes.
bool writeByteChanges(std::ostream& out, const StoredSettings& before,
                      const StoredSettings& after) {
    auto size = static_cast<std::uint32_t>(before.block.size());
    auto changed = [&](std::uint32_t offset) {
        return before.block[offset] != after.block[offset];
    };
    bool any = false;
    for (std::uint32_t from = 0; from < size; ++from) {
        if (!changed(from)) {
            continue;
        }
        std::uint32_t to = from + 1;
        while (to < size && changed(to) && passwordAt(to) == passwordAt(from)) {
            ++to;
        }
        writeByteRun(out, before, after, from, to);
        any = true;
        // The loop's increment then lands on `to`, which may itself be a changed byte with another
        // owner. With bytes 4 to 6 and 9 changed, the runs are [4, 7) and [9, 10).
        from = to - 1;
    }
    return any;
}

}  // namespace

// Room for the whole settings block from the start, so that the kept bytes never move and
// leave a copy behind.
DryRunFile::DryRunFile(TargetFile& file) : file_(file), written_(offsets::blockEnd) {}

DryRunFile::~DryRunFile() {
    wipe(written_);
}

FileStatus DryRunFile::readByte(std::uint32_t offset, std::uint8_t& byte) {
    // Asks whether the entry holds a value, not what it is, so a written zero still hides the
    // file's byte.
    if (offset < written_.size() && written_[offset]) {
        byte = *written_[offset];
        return {};
    }
    return file_.readByte(offset, byte);
}

FileStatus DryRunFile::writeAt(std::uint32_t offset, std::span<const std::uint8_t> bytes) {
    // Entries added here start empty, so any gap before the offset still reads from the file.
    if (offset + bytes.size() > written_.size()) {
        written_.resize(offset + bytes.size());
    }
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        written_[offset + i] = bytes[i];
    }
    return {};
}

void writeDryRunReport(std::ostream& out, const std::string& fileName, TargetFile& file,
                       DryRunFile& dry, TextCharset charset) {
    StoredSettings before;
    StoredSettings after;
    readStoredSettings(file, before);
    readStoredSettings(dry, after);
    writeSettingChanges(out, showLines(fileName, before, charset),
                        showLines(fileName, after, charset));
    if (!writeByteChanges(out, before, after)) {
        out << "no byte would change\n";
    }
    out << "dry run: nothing written to " << visibleText(fileName, charset) << '\n';
}

}  // namespace sx
