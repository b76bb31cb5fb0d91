/*
 * Keeps files in memory as shared PageFile objects and serves them through the FileSystem
 * interface. The public open calls meet in `open`, which screens the name, looks it up with `find`
 * and wraps the result in a handle that shares ownership of the file. Writes through a handle
 * change the shared bytes and stamp the file with the folder's write counter, which `unsaved`
 * later compares. A handle refers back to its folder, so the folder must outlive it.
 */
#include "platform/web/PageFolder.h"

#include <algorithm>

namespace sx::web {
namespace {

char lowered(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b) {
    // The sizes are compared first because this form of std::equal reads as many characters from b
    // as a has. Characters outside A-Z must match exactly.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lowered(x) == lowered(y);
           });
}

bool hasPathPart(std::string_view name) {
    return name.find_first_of("/\\:") != std::string_view::npos;
}

// An open file of the folder. It holds the file it opened, so a file given again meanwhile
// under the same name is a different file, and the commit leaves both alone.
class PageTargetFile : public TargetFile {
public:
    PageTargetFile(PageFolder& folder, std::shared_ptr<PageFile> file, std::string name,
                   bool writable)
        : folder_(folder), file_(std::move(file)), name_(std::move(name)), writable_(writable) {}

    FileStatus size(std::uint64_t& bytes) const override {
        bytes = file_->bytes.size();
        return {};
    }
    FileStatus readByte(std::uint32_t offset, std::uint8_t& byte) override {
        if (offset >= file_->bytes.size()) {
            return {"Input past end of file", "while reading " + name_};
        }
        byte = file_->bytes[offset];
        return {};
    }
    FileStatus writeAt(std::uint32_t offset, std::span<const std::uint8_t> data) override {
        if (!writable_) {
            return {"Access denied", "while writing " + name_};
        }
        std::vector<std::uint8_t>& bytes = file_->bytes;
        // The file can grow here but not shrink: writing 4 bytes at offset 10 of an 8-byte file
        // makes it 14 bytes long, with zeros in bytes 8 and 9.
        bytes.resize(std::max<std::size_t>(bytes.size(), offset + data.size()));
        std::copy(data.begin(), data.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
        folder_.noteWrite(*file_);
        return {};
    }
    FileStatus sync() override { return {}; }
    FileStatus close() override { return {}; }
    FileStatus checkIdentity() const override {
        // Compares the objects, not their contents: `add` puts a new object in the slot, and as
        // this handle keeps the old one alive, its address cannot be reused.
        if (folder_.find(name_) != file_) {
            return {"File given to the page again", "since it was opened, nothing written"};
        }
        return {};
    }

private:
    PageFolder& folder_;
    std::shared_ptr<PageFile> file_;
    std::string name_;
    bool writable_;
};

}  // namespace

unsigned PageFolder::add(std::string name, std::vector<std::uint8_t> bytes) {
    // The bytes are stored twice, as current and as given, so `changed` starts out false.
    auto file = std::make_shared<PageFile>(PageFile{++given_, std::move(name), bytes, bytes});
    // The search has to come before the moves below, since it reads the name through `file`.
    auto same = std::find_if(files_.begin(), files_.end(),
                             [&](const auto& f) { return sameName(f->name, file->name); });
    if (same != files_.end()) {
        *same = std::move(file);
    } else {
        files_.push_back(std::move(file));
    }
    return given_;
}

std::shared_ptr<PageFile> PageFolder::find(std::string_view name) const {
    auto found = std::find_if(files_.begin(), files_.end(),
                              [&](const auto& f) { return sameName(f->name, name); });
    return found == files_.end() ? nullptr : *found;
}

std::shared_ptr<PageFile> PageFolder::unsaved() const {
    std::shared_ptr<PageFile> latest;
    for (const auto& file : files_) {
        // A file written back to its given bytes is passed over, however recent its last write.
        if (file->changed() && (!latest || file->lastWrite > latest->lastWrite)) {
            latest = file;
        }
    }
    return latest;
}

FileStatus PageFolder::testExists(const std::string& name) {
    std::unique_ptr<TargetFile> file;
    return open(name, false, "while testing", file);
}

FileStatus PageFolder::openReadWrite(const std::string& name, std::unique_ptr<TargetFile>& file) {
    return open(name, true, "while opening", file);
}

FileStatus PageFolder::openReadOnly(const std::string& name, std::unique_ptr<TargetFile>& file) {
    return open(name, false, "while opening", file);
}

FileStatus PageFolder::open(const std::string& name, bool writable, const std::string& doing,
                            std::unique_ptr<TargetFile>& file) {
    // `file` is set once the checks have passed; a failure leaves the caller's pointer as it was.
    if (name.find('\0') != std::string::npos) {
        return {"Bad file name", doing + " a name holding a NUL character"};
    }
    if (hasPathPart(name)) {
        return {"Path not found", doing + " " + name};
    }
    std::shared_ptr<PageFile> found = find(name);
    if (!found) {
        return {"File not found", doing + " " + name};
    }
    file = std::make_unique<PageTargetFile>(*this, std::move(found), name, writable);
    return {};
}

}  // namespace sx::web
