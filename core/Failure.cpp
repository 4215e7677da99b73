// SPDX-License-Identifier: GPL-3.0-or-later
#include "Failure.h"

namespace quendrix {

std::string argumentText(const FailureArgument& argument) {
    if (const auto* text = std::get_if<std::string>(&argument))
        return *text;
    return std::to_string(std::get<std::int64_t>(argument));
}

std::string fillWording(std::string_view wording, std::span<const std::string> arguments) {
    std::size_t size = wording.size();
    for (const std::string& argument : arguments)
        size += argument.size();
    std::string text;
    text.reserve(size);
    for (std::size_t i = 0; i < wording.size(); ++i) {
        if (wording[i] == '%' && i + 1 < wording.size() && wording[i + 1] >= '1' &&
            wording[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(wording[i + 1] - '1');
            if (index < arguments.size()) {
                text += arguments[index];
                ++i;
                continue;
            }
        }
        text += wording[i];
    }
    return text;
}

std::string englishText(const EngineFailure& failure) {
    std::vector<std::string> arguments;
    arguments.reserve(failure.arguments.size());
    for (const FailureArgument& argument : failure.arguments)
        arguments.push_back(argumentText(argument));
    return fillWording(failureWording(failure.code).english, arguments);
}

} // namespace quendrix
