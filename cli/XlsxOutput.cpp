// SPDX-License-Identifier: GPL-3.0-or-later
#include "XlsxOutput.h"

#include "CurveName.h"

#include <filesystem>

namespace quendrix::cli {

void writeXlsx(const std::string& path, double alpha, const std::string& fromUnit,
               const std::string& toUnit, const std::vector<WorkbookPoint>& points) {
    const WorkbookCurve curve{CurveName(alpha, fromUnit, toUnit), fromUnit, toUnit, points};
    WorkbookContent content;
    content.curves = {&curve, 1};
    const std::u8string name(path.begin(), path.end());
    saveWorkbook(std::filesystem::path(name), content);
}

} // namespace quendrix::cli
