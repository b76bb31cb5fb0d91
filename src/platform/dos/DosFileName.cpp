/*
 * Judges the text of a path alone, without asking DOS: nameFault holds it part by part against the
 * 8.3 form, and folderOf cuts off the last part. Both set a drive prefix such as "C:" apart first.
 */
#include "platform/dos/DosFileName.h"

namespace sx::dos {
namespace {

constexpr std::string_view separators = "\\/";

bool fitsShortName(std::string_view part) {
    // Without this ".." would fail below: its first dot leaves "." as the extension, which holds a
    // dot.
    if (part == "." || part == "..") {
        return true;
    }
    std::size_t dot = part.find('.');
    std::string_view base = part.substr(0, dot);
    std::string_view extension = dot == std::string_view::npos ? "" : part.substr(dot + 1);
    // The test for a second dot matters for "a.b.c", whose extension "b.c" is short enough.
    return base.size() <= 8 && extension.size() <= 3 &&
           extension.find('.') == std::string_view::npos;
}

std::string_view withoutDrive(std::string_view path) {
    return path.size() >= 2 && path[1] == ':' ? path.substr(2) : path;
}

bool fitsShortNames(std::string_view path) {
    path = withoutDrive(path);
    while (!path.empty()) {
        std::size_t end = path.find_first_of(separators);
        if (!fitsShortName(path.substr(0, end))) {
            return false;
        }
        // The separator goes too; a leading or doubled one leaves an empty part, which fits.
        path.remove_prefix(end == std::string_view::npos ? path.size() : end + 1);
    }
    return true;
}

}  // namespace

std::string_view nameFault(std::string_view path) {
    if (path.find(' ') != std::string_view::npos) {
        return "Bad file name";
    }
    return fitsShortNames(path) ? "" : "Bad file name (longer than 8.3)";
}

std::string_view folderOf(std::string_view path) {
    std::size_t drive = path.size() - withoutDrive(path).size();
    std::size_t last = path.find_last_of(separators);
    if (last == std::string_view::npos || last < drive) {
        return {};
    }
    // Steps back over a run of separators. "C:\DOS\X.COM" gives "C:\DOS", while "C:\X.COM" ends at
    // the colon, before `drive`, and so names no folder.
    std::size_t end = path.find_last_not_of(separators, last);
    if (end == std::string_view::npos || end < drive) {
        return {};
    }
    return path.substr(0, end + 1);
}

}  // namespace sx::dos
