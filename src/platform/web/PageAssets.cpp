// A build tool, run by node when the page is made: prints what the page's styles and font take
// from the program's own tables. "glyphs": the Unicode code points of the 256 CP437 glyphs, for
// the font subset; "palette": the CSS classes fN (foreground) and bN (background) of the PC
// colours.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/GlyphTable.h"
#include "platform/PcPalette.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "glyphs") == 0) {
        for (int code = 0; code < 256; ++code) {
            std::printf("U+%04X\n",
                        static_cast<unsigned>(sx::unicodeOf(static_cast<std::uint8_t>(code))));
        }
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "palette") == 0) {
        for (std::size_t colour = 0; colour < sx::pcPalette.size(); ++colour) {
            std::string value(sx::pcPalette[colour]);
            std::printf(".f%zu { color: %s; }\n", colour, value.c_str());
            if (colour < 8) {
                std::printf(".b%zu { background-color: %s; }\n", colour, value.c_str());
            }
        }
        return 0;
    }
    std::fprintf(stderr, "usage: page_assets glyphs|palette\n");
    return 2;
}
