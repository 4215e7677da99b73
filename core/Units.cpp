// SPDX-License-Identifier: GPL-3.0-or-later
#include "Units.h"

#include "Errors.h"

namespace quendrix {

namespace {
template <typename Table> double lookup(const Table& table, int index, FailureCode outside) {
    if (index < 0 || static_cast<std::size_t>(index) >= table.size())
        throw ERangeError(outside, index);
    return table[static_cast<std::size_t>(index)].factor;
}
} // namespace

UnitFactors GetUnitFactors(int lengthIn, int forceIn, int lengthOut, int forceOut) {
    UnitFactors f{};
    f.LengthIn = lookup(LengthUnits, lengthIn, FailureCode::LengthUnitIndex);
    f.ForceIn = lookup(ForceUnits, forceIn, FailureCode::ForceUnitIndex);
    f.LengthOut = lookup(LengthUnits, lengthOut, FailureCode::LengthUnitIndex);
    f.ForceOut = lookup(ForceUnits, forceOut, FailureCode::ForceUnitIndex);
    return f;
}

const UnitDefinition* FindUnit(std::span<const UnitDefinition> units, std::string_view text) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    for (const UnitDefinition& unit : units) {
        if (unit.text.size() != text.size())
            continue;
        bool same = true;
        for (std::size_t i = 0; same && i < text.size(); ++i)
            same = lower(unit.text[i]) == lower(text[i]);
        if (same)
            return &unit;
    }
    return nullptr;
}

std::string CoefficientUnitText(std::string_view force, std::string_view length) {
    std::string text;
    text.reserve(force.size() + length.size() + 11);
    text.append(force).append("*(s/").append(length).append(")^Cexp");
    return text;
}

} // namespace quendrix
