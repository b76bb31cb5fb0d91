#include "platform/dos/DosFileName.h"

namespace sx::dos {
namespace {

bool fitsShortName(std::string_view part) {
    if (part == "." || part == "..") {
        return true;
    }
    std::size_t dot = part.find('.');
    std::string_view base = part.substr(0, dot);
    std::string_view extension = dot == std::string_view::npos ? "" : part.substr(dot + 1);
    return base.size() <= 8 && extension.size() <= 3 &&
           extension.find('.') == std::string_view::npos;
}

}  // namespace

bool fitsShortNames(std::string_view path) {
    if (path.size() >= 2 && path[1] == ':') {
        path.remove_prefix(2);
    }
    while (!path.empty()) {
        std::size_t end = path.find_first_of("\\/");
        if (!fitsShortName(path.substr(0, end))) {
            return false;
        }
        path.remove_prefix(end == std::string_view::npos ? path.size() : end + 1);
    }
    return true;
}

}  // namespace sx::dos
