#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"

namespace sx::web {

// One file given to the page: the number it was given under, its name as given, its bytes now
// and as they were given.
struct PageFile {
    unsigned id = 0;
    std::string name;
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint8_t> given;
    unsigned lastWrite = 0;  // when a run last wrote it, counted in writes to the folder; 0: never

    // Whether a run changed the bytes since the file was given.
    bool changed() const { return bytes != given; }
};

// The files given to the page, as one flat folder in memory. A name finds a file whatever the
// case of its letters, as on DOS; a file given under a name that already finds one replaces it.
// A name with a drive or folder part finds nothing ("Path not found"). Writes change the
// folder's copy of the file, which the page then offers to save.
class PageFolder : public FileSystem {
public:
    // Takes a file given to the page; returns the number it is given under, one no file given
    // before had, so that the page can tell it from an earlier file of the same name.
    unsigned add(std::string name, std::vector<std::uint8_t> bytes);
    // The file a name finds, or none.
    std::shared_ptr<PageFile> find(std::string_view name) const;
    // Of the files that differ from the bytes given, the one written last; else none.
    std::shared_ptr<PageFile> unsaved() const;
    // Notes that a run wrote the file.
    void noteWrite(PageFile& file) { file.lastWrite = ++writes_; }
    std::size_t size() const { return files_.size(); }

    FileStatus testExists(const std::string& name) override;
    FileStatus openReadWrite(const std::string& name, std::unique_ptr<TargetFile>& file) override;
    FileStatus openReadOnly(const std::string& name, std::unique_ptr<TargetFile>& file) override;

private:
    FileStatus open(const std::string& name, bool writable, const std::string& doing,
                    std::unique_ptr<TargetFile>& file);

    std::vector<std::shared_ptr<PageFile>> files_;
    unsigned writes_ = 0;
    unsigned given_ = 0;
};

}  // namespace sx::web
