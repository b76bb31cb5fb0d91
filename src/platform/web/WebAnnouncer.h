#pragma once

#include <string>
#include <string_view>

#include "platform/Announcer.h"
#include "platform/GlyphTable.h"

namespace sx::web {

// Tells the page what the run asks and what must be heard at once, as Unicode text; the page
// makes them the field's accessible name and description and its live announcements.
class WebAnnouncer : public Announcer {
public:
    WebAnnouncer() : glyphs_(GlyphSet::unicode, "") {}

    void asking(Asking kind, std::string_view question, std::string_view help) override;
    void alert(std::string_view text) override;

private:
    std::string unicode(std::string_view cp437) const;

    GlyphTable glyphs_;
};

}  // namespace sx::web
