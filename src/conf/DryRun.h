#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "conf/VisibleText.h"
#include "platform/FileSystem.h"

namespace sx {

// The file as `set --dry-run` hands it to the writer: reads see the file with what has been
// written so far, and the writes stay here, so the commit runs as it would and the file keeps
// its bytes.
class DryRunFile : public TargetFile {
public:
    explicit DryRunFile(TargetFile& file);
    // The kept bytes may hold a password: they are wiped.
    ~DryRunFile() override;
    DryRunFile(const DryRunFile&) = delete;
    DryRunFile& operator=(const DryRunFile&) = delete;

    FileStatus size(std::uint64_t& bytes) const override { return file_.size(bytes); }
    FileStatus readByte(std::uint32_t offset, std::uint8_t& byte) override;
    FileStatus writeAt(std::uint32_t offset, std::span<const std::uint8_t> bytes) override;
    FileStatus sync() override { return {}; }
    // The file stays open; whoever opened it closes it.
    FileStatus close() override { return {}; }
    void holdInterruptions() override { file_.holdInterruptions(); }
    void releaseInterruptions() override { file_.releaseInterruptions(); }
    FileStatus checkIdentity() const override { return file_.checkIdentity(); }

private:
    TargetFile& file_;
    std::vector<std::optional<std::uint8_t>> written_;  // by offset
};

// What the commit into `dry` would change in `file`: each setting whose value changes, old ->
// new (a password only as `show` tells of it), then each run of changed bytes with its offsets
// (a password's characters not shown), and that nothing was written.
void writeDryRunReport(std::ostream& out, const std::string& fileName, TargetFile& file,
                       DryRunFile& dry, TextCharset charset);

}  // namespace sx
