#include "conf/CheckReport.h"

#include "conf/JsonText.h"

namespace sx {

void writeCheckText(std::ostream& out, const std::string& fileName,
                    const std::vector<Finding>& findings) {
    if (findings.empty()) {
        out << fileName << ": sound\n";
    }
    for (const Finding& finding : findings) {
        out << fileName << ": " << finding.setting << ": " << finding.message << '\n';
    }
}

void writeCheckJson(std::ostream& out, const std::string& fileName,
                    const std::vector<Finding>& findings) {
    std::vector<std::string> items;
    for (const Finding& finding : findings) {
        items.push_back(jsonObject(
            {{"setting", jsonString(finding.setting)}, {"message", jsonString(finding.message)}}));
    }
    out << jsonDocument({{"format", "1"},
                         {"file", jsonString(fileName)},
                         {"sound", findings.empty() ? "true" : "false"},
                         {"findings", jsonArray(items)}});
}

}  // namespace sx
