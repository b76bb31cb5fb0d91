/*
 * Writes the result of a consistency check to a stream, as plain lines or as one JSON object, from
 * the same list of findings; an empty list is what makes a file sound.
 */
#include "conf/CheckReport.h"

#include "conf/JsonText.h"
#include "conf/ShowReport.h"

namespace sx {

void writeCheckText(std::ostream& out, const std::string& fileName,
                    const std::vector<Finding>& findings, TextCharset charset) {
    std::string name = visibleText(fileName, charset);
    // No return follows, since the loop below does nothing for an empty list.
    if (findings.empty()) {
        out << name << ": sound\n";
    }
    for (const Finding& finding : findings) {
        out << name << ": " << finding.setting << ": " << visibleText(finding.message, charset)
            << '\n';
    }
}

void writeCheckJson(std::ostream& out, const std::string& fileName,
                    const std::vector<Finding>& findings) {
    std::vector<std::string> items;
    for (const Finding& finding : findings) {
        items.push_back(jsonObject({{"setting", jsonString(finding.setting)},
                                    {"key", jsonString(showJsonKey(finding.setting))},
                                    {"message", jsonString(finding.message)}}));
    }
    JsonMembers members = {{"format", "1"},
                           {"file", jsonFileName(fileName)},
                           {"sound", findings.empty() ? "true" : "false"},
                           {"findings", jsonArray(items)}};
    // Has to run before jsonDocument renders the members, so that whatever it appends lands in the
    // same object.
    appendFileBytes(members, fileName);
    out << jsonDocument(members);
}

}  // namespace sx
