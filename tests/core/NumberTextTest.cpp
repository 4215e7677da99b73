// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberText.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <system_error>
#include <vector>

using namespace quendrix;
using namespace quendrix::test;

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

// Writes the decimal point of a table text as the given separator.
std::string withSeparator(std::string_view text, std::string_view separator) {
    std::string out;
    for (char c : text) {
        if (c == '.')
            out += separator;
        else
            out += c;
    }
    return out;
}

std::string repeat(std::string_view piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

struct FloatCase {
    std::string text; // '.' stands for the decimal separator
    Outcome expected;
};

const std::vector<FloatCase>& floatCases() {
    static const std::vector<FloatCase> cases = {
        {"0", ok(0.0)},
        {"-0", ok(-0.0)},
        {"+1.5", ok(0x1.8p+0)},
        {".5", ok(0.5)},
        {"5.", ok(5.0)},
        {"-.25e1", ok(-2.5)},
        {"2000", ok(2000.0)},
        {"0.1", ok(0x1.999999999999ap-4)},
        {"1e3", ok(1000.0)},
        {"1E+3", ok(1000.0)},
        {"1e-3", ok(0x1.0624dd2f1a9fcp-10)},
        {"007.50", ok(7.5)},
        // Halfway between two doubles: ties to even, unless any later digit
        // lifts it above the half.
        {"9007199254740993", ok(0x1p+53)},
        {"9007199254740995", ok(0x1.0000000000002p+53)},
        {"9007199254740993.0000000000000000000001", ok(0x1.0000000000001p+53)},
        // The double range's edges.
        {"1.7976931348623157e308", ok(DBL_MAX)},
        {"1.7976931348623158e308", ok(DBL_MAX)},
        {"2.2250738585072014e-308", ok(0x1p-1022)},
        {"2.2250738585072011e-308", ok(0x0.fffffffffffffp-1022)},
        {"4.9406564584124654e-324", ok(0x0.0000000000001p-1022)},
        {"2.4703282292062328e-324", ok(0x0.0000000000001p-1022)},
        // Too small: the signed zero it rounds to, quietly.
        {"2.4703282292062327e-324", ok(0.0)},
        {"1e-400", ok(0.0)},
        {"-1e-999", ok(-0.0)},
        {"1e-99999999999", ok(0.0)},
        {"0e99999999999", ok(0.0)},
        {"-0.000e-99999999999", ok(-0.0)},
        // Too large.
        {"1e400", overflow()},
        {"-1e400", overflow()},
        {"1e99999999999", overflow()},
        {"1.7976931348623159e308", overflow()},
        {repeat("9", 400), overflow()},
        // Long digit strings.
        {"0." + repeat("1", 800), ok(0x1.c71c71c71c71cp-4)},
        {"9007199254740993." + repeat("0", 800), ok(0x1p+53)},
        {"9007199254740993." + repeat("0", 800) + "1", ok(0x1.0000000000001p+53)},
        {"0." + repeat("0", 799) + "1e800", ok(1.0)},
        {repeat("0", 900) + "1.5", ok(1.5)},
    };
    return cases;
}

const std::vector<std::string>& malformedTexts() {
    static const std::vector<std::string> texts = {
        "",
        " ",
        "+",
        "-",
        ".",
        "+.",
        "e5",
        ".e5",
        "1e",
        "1e+",
        "1e-",
        "1..1",
        "1.2.3",
        "1ee1",
        "1e1e1",
        "--1",
        "+-1",
        "1 2",
        " 1",
        "1 ",
        "1e 5",
        "1\t",
        "\xC2\xA0"
        "1",
        "1\xC2\xA0",
        "inf",
        "-inf",
        "infinity",
        "nan",
        "NaN",
        "0x10",
        "1_000",
        "1e5.5",
        "1f",
        "1d",
        "١",
        std::string("1\0", 2),
    };
    return texts;
}

class ParseFloatTable : public LocaleTest {};

TEST_P(ParseFloatTable, ValuesWithEitherSeparator) {
    for (const char* separator : {".", ","}) {
        for (const auto& c : floatCases()) {
            const std::string text = withSeparator(c.text, separator);
            SCOPED_TRACE(text.substr(0, 60) + " with separator " + separator);
            EXPECT_EQ(outcome([&] { return ParseFloat(text, separator); }), c.expected);
        }
    }
}

TEST_P(ParseFloatTable, MalformedTextsNameTheText) {
    for (const char* separator : {".", ","}) {
        for (const auto& t : malformedTexts()) {
            const std::string text = withSeparator(t, separator);
            SCOPED_TRACE(text + " with separator " + separator);
            EXPECT_EQ(outcome([&] { return ParseFloat(text, separator); }), notAFloat(text));
        }
    }
}

TEST_P(ParseFloatTable, OnlyTheCallersSeparatorIsAccepted) {
    EXPECT_EQ(outcome([] { return ParseFloat("1,5", "."); }), notAFloat("1,5"));
    EXPECT_EQ(outcome([] { return ParseFloat("1.5", ","); }), notAFloat("1.5"));
    EXPECT_EQ(outcome([] { return ParseFloat("1,000.5", "."); }), notAFloat("1,000.5"));
    // Any text may be the separator, several bytes long included (U+066B).
    EXPECT_EQ(outcome([] {
                  return ParseFloat("1\xD9\xAB"
                                    "5",
                                    "\xD9\xAB");
              }),
              ok(1.5));
    EXPECT_EQ(outcome([] {
                  return ParseFloat("1\xD9"
                                    "5",
                                    "\xD9\xAB");
              }),
              notAFloat("1\xD9"
                        "5"));
    EXPECT_EQ(outcome([] { return ParseFloat("1.5", ""); }), notAFloat("1.5"));
    EXPECT_EQ(outcome([] { return ParseFloat("15", ""); }), ok(15.0));
}

QUENDRIX_IN_EVERY_LOCALE(ParseFloatTable);

TEST(ParseSingle, RoundsOnceFromTheDecimalText) {
    const struct {
        const char* text;
        Outcome expected;
    } cases[] = {
        {"0.1", ok(0x1.99999ap-4f)},
        {"-2.5", ok(-2.5f)},
        {"3.4028235e38", ok(FLT_MAX)},
        {"1e-45", ok(0x1p-149f)},
        {"1e-46", ok(0.0f)},
        {"-1e-46", ok(-0.0f)},
        {"1e-400", ok(0.0f)},
        // Halfway between 1 and the next float, as a double, but the text
        // itself lies above the half: rounding via double would give 1.
        {"1.0000000596046447753906251", ok(0x1.000002p+0f)},
        {"1.000000059604644775390625", ok(1.0f)},
        {"3.40282357e38", overflow()},
        {"1e39", overflow()},
        {"-1e39", overflow()},
        {"1e400", overflow()},
        {"1..0", notAFloat("1..0")},
        {"", notAFloat("")},
        {"inf", notAFloat("inf")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(outcome([&] { return ParseSingle(c.text, "."); }), c.expected);
    }
    EXPECT_EQ(outcome([] { return ParseSingle("0,5", ","); }), ok(0.5f));
}

TEST(Trim, DropsEveryControlAndBlankAtBothEnds) {
    EXPECT_EQ(Trim(std::string_view("\0\t\n\r \x1f"
                                    "12 3\x01 \x20",
                                    13)),
              "12 3");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Trim(""), "");
    // Code 127 and non-breaking spaces are no blanks.
    EXPECT_EQ(Trim("\x7f"
                   "1\xC2\xA0"),
              "\x7f"
              "1\xC2\xA0");
}

TEST(ParseInt, DecimalAndHexadecimalTexts) {
    const struct {
        const char* text;
        Outcome expected;
    } cases[] = {
        {"0", ok(0)},
        {"-0", ok(0)},
        {"+12", ok(12)},
        {"007", ok(7)},
        {"2147483647", ok(2147483647)},
        {"-2147483648", ok(-2147483647.0 - 1)},
        {"00000000002147483647", ok(2147483647)},
        {"$FFFFFFFF", ok(-1)},
        {"0x80000000", ok(-2147483647.0 - 1)},
        {"0X7fffffff", ok(2147483647)},
        {"x1F", ok(31)},
        {"X1f", ok(31)},
        {"$000000001", ok(1)},
        {"-$10", ok(-16)},
        {"-$80000000", ok(-2147483647.0 - 1)},
        {"2147483648", notAnInteger("2147483648")},
        {"-2147483649", notAnInteger("-2147483649")},
        {"99999999999999999999", notAnInteger("99999999999999999999")},
        {"$100000000", notAnInteger("$100000000")},
        {"", notAnInteger("")},
        {"+", notAnInteger("+")},
        {"-", notAnInteger("-")},
        {"$", notAnInteger("$")},
        {"0x", notAnInteger("0x")},
        {"x", notAnInteger("x")},
        {"$-1", notAnInteger("$-1")},
        {"0x1G", notAnInteger("0x1G")},
        {"00x1", notAnInteger("00x1")},
        {"4.5", notAnInteger("4.5")},
        {"1e3", notAnInteger("1e3")},
        {"12a", notAnInteger("12a")},
        {" 1", notAnInteger(" 1")},
        {"1 ", notAnInteger("1 ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(outcome([&] { return ParseInt(c.text); }), c.expected);
    }
}

// Short texts are spelled on the stack and long ones on the heap: both sides
// of that boundary read the same.
TEST(ParseFloatLength, AroundTheStackSpelling) {
    for (std::size_t length = 60; length <= 68; ++length) {
        const std::string zeros(length - 5, '0');
        SCOPED_TRACE(length);
        EXPECT_EQ(outcome([&] { return ParseFloat("-" + zeros + "2.5e1", "."); }), ok(-25.0));
        EXPECT_EQ(outcome([&] { return ParseFloat("+" + zeros + "2,5E1", ","); }), ok(25.0));
        EXPECT_EQ(outcome([&] { return ParseFloat(zeros + "2.5x", "."); }),
                  notAFloat(zeros + "2.5x"));
    }
}

class ResultFormatTable : public LocaleTest {};

TEST_P(ResultFormatTable, FixedAndScientificForms) {
    const struct {
        double value;
        const char* shown; // '.' stands for the separator
    } cases[] = {
        {0.0, "0.000"},
        {-0.0, "0.000"},
        {126.19146, "126.191"},
        {2000, "2000.000"},
        {1234.5, "1234.500"},
        {0.9999, "1.000"},
        {999.9996, "1000.000"},
        // Exact ties round away from zero ...
        {0.0625, "0.063"},
        {-0.0625, "-0.063"},
        {0.1875, "0.188"},
        {2.9375, "2.938"},
        // ... while near-ties go by their exact binary value.
        {0.0005, "0.001"},      // 0.000500000000000000010...
        {1.0005, "1.000"},      // 1.000499999999999944...
        {999.9995, "1000.000"}, // 999.999500000000011...
        // Every value below zero keeps its sign.
        {-0.0001, "-0.000"},
        {-0.0005, "-0.001"},
        {-1e-320, "-0.000"},
        {1e-320, "0.000"},
        // Around 10^18: below it fixed (all integers there), from it on
        // the general scientific form with up to 15 significant digits.
        {999999999999999872.0, "999999999999999872.000"},
        {-999999999999999872.0, "-999999999999999872.000"},
        {1e18, "1E18"},
        {1000000000000000128.0, "1E18"},
        {-1e18, "-1E18"},
        {1e20, "1E20"},
        {1.5e20, "1.5E20"},
        {-1.5e20, "-1.5E20"},
        {1.23456789012345678e25, "1.23456789012346E25"},
        {9.999999999999999e22, "1E23"},
        {DBL_MAX, "1.79769313486232E308"},
        {inf, "INF"},
        {-inf, "-INF"},
    };
    for (const char* separator : {".", ",", "\xD9\xAB"}) {
        for (const auto& c : cases) {
            std::string expected;
            for (const char* p = c.shown; *p; ++p)
                expected += *p == '.' ? std::string(separator) : std::string(1, *p);
            SCOPED_TRACE(::testing::Message() << c.value << " with " << separator);
            EXPECT_EQ(ResultFormat(c.value, separator), expected);
        }
    }
}

TEST_P(ResultFormatTable, FullPrecisionIsTheShortestRoundTrip) {
    const struct {
        double value;
        const char* shown; // '.' stands for the separator
    } cases[] = {
        {126.19146889603864, "126.19146889603864"},
        {1e-4, "1E-4"},
        {2.0000000000000003e303, "2.0000000000000003E303"},
        {0.1, "0.1"},
        {2000, "2000"},
        {1e20, "1E20"},
        {1.5e20, "1.5E20"},
        {-1230.3668, "-1230.3668"},
        {0.9999999999999999, "0.9999999999999999"},
        {0.0, "0"},
        {-0.0, "0"},
        {5e-324, "5E-324"},
        {DBL_MAX, "1.7976931348623157E308"},
        {-2.2250738585072014e-308, "-2.2250738585072014E-308"},
        {inf, "INF"},
        {-inf, "-INF"},
    };
    for (const char* separator : {".", ",", "\xD9\xAB"}) {
        for (const auto& c : cases) {
            const std::string expected = withSeparator(c.shown, separator);
            SCOPED_TRACE(::testing::Message() << c.value << " with " << separator);
            const std::string shown = FullPrecisionFormat(c.value, separator);
            EXPECT_EQ(shown, expected);
            if (std::isfinite(c.value)) { // and it reads back to the same value
                EXPECT_EQ(ParseFloat(shown, separator), c.value);
            }
        }
    }
}

// The buffer forms write what the string forms return, within
// FormattedNumberCapacity (plus the separator's extra bytes), and refuse a
// buffer one character short without writing past it.
TEST_P(ResultFormatTable, IntoABufferAsTheStringForms) {
    std::vector<double> values = {
        0.0,
        -0.0,
        126.19146,
        126.19146889603864,
        0.0625,
        -0.0625,
        999.9996,
        9.9995,
        1e18,
        -1.5e20,
        DBL_MAX,
        -DBL_MAX,
        5e-324,
        -2.2250738585072014e-308,
        inf,
        -inf,
        std::numeric_limits<double>::quiet_NaN(),
        -999999999999999872.0,
        -1.2345678901234567e-5,
        -0.9999999999999999,
    };
    std::mt19937_64 bits(13);
    for (int i = 0; i < 20000; ++i) // every binade, both signs
        values.push_back(std::bit_cast<double>(bits()));
    for (int i = 0; i < 2000; ++i) // fixed results with ties and carries nearby
        values.push_back(std::ldexp(static_cast<double>(bits() % 100000), -4) - 3000);

    using Format = std::string (*)(double, std::string_view);
    using FormatTo = std::to_chars_result (*)(char*, char*, double, std::string_view);
    const struct {
        const char* name;
        Format format;
        FormatTo formatTo;
    } forms[] = {{"ResultFormat", ResultFormat, ResultFormatTo},
                 {"FullPrecisionFormat", FullPrecisionFormat, FullPrecisionFormatTo}};
    for (const auto& form : forms) {
        for (const std::string_view separator : {".", ",", "\xD9\xAB"}) {
            const std::size_t capacity = FormattedNumberCapacity + separator.size() - 1;
            for (const double value : values) {
                SCOPED_TRACE(::testing::Message()
                             << form.name << " " << value << " with " << separator);
                const std::string expected = form.format(value, separator);
                ASSERT_LE(expected.size(), capacity);
                std::string buffer(capacity + 1, '#');
                char* const first = buffer.data();
                auto r = form.formatTo(first, first + capacity, value, separator);
                ASSERT_EQ(r.ec, std::errc());
                EXPECT_EQ(std::string_view(first, static_cast<std::size_t>(r.ptr - first)),
                          expected);
                EXPECT_EQ(buffer.back(), '#');

                buffer.assign(expected.size(), '#');
                char* const shortFirst = buffer.data();
                r = form.formatTo(shortFirst, shortFirst + expected.size() - 1, value, separator);
                EXPECT_EQ(r.ec, std::errc::value_too_large);
                EXPECT_EQ(r.ptr, shortFirst + expected.size() - 1);
                EXPECT_EQ(buffer.back(), '#');
            }
        }
    }
}

QUENDRIX_IN_EVERY_LOCALE(ResultFormatTable);

} // namespace
