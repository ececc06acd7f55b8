// FloatText and ParseFloatText stand in for the floating-point std::to_chars and std::from_chars
// that the browser build's library lacks; the save file and the tables must read and write the
// same text in both builds, so they are held to the standard library's own answers here.

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "platform/float_text.h"

namespace {

// Gives the reference answer. Called with no format or precision, std::to_chars writes the
// shortest text that reads back to the same float. It adds no terminating zero, so the string is
// cut at result.ptr. The longest such text for a float is about 15 characters, well inside the 64
// bytes, which is why the error code is not looked at.
std::string StandardText(float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

TEST(FloatText, WritesWhatToCharsWrites) {
    // The list leans on the switch between plain and exponent notation: the shorter one wins and a
    // tie goes to plain. So 0.001 stays "0.001" (five characters either way), 0.0001 becomes
    // "1e-04", 9999999 stays plain and 1e7 becomes "1e+07". The rest are both zeros, the ends of
    // the normal and denormal ranges and the infinities.
    const float kCases[] = {0.0f,
                            -0.0f,
                            1.0f,
                            -1.0f,
                            0.1f,
                            0.5f,
                            1.3f,
                            100.0f,
                            1e7f,
                            9999999.0f,
                            1e-5f,
                            1.5e10f,
                            123456790.0f,
                            3.4028235e38f,
                            1.17549435e-38f,
                            1e-45f,
                            0.001f,
                            0.0001f,
                            12345.678f,
                            -2.5e-7f,
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    for (float value : kCases) {
        EXPECT_EQ(bs::FloatText(value), StandardText(value))
            << "bits " << std::bit_cast<std::uint32_t>(value);
    }
    // Every whole number a currency or a statistic can hold, and a spread of all floats.
    for (int whole = -2000; whole <= 10000000; whole += (whole < 20000 ? 1 : 997)) {
        // The step is 1 below 20000 and 997 from there on. The cast is exact over the whole range,
        // since a float holds each whole number up to 2^24 = 16777216.
        const float value = static_cast<float>(whole);
        ASSERT_EQ(bs::FloatText(value), StandardText(value)) << whole;
    }
    // A fixed seed gives the same sequence on each run, so a failure can be repeated.
    std::mt19937 random(20261225);
    for (int i = 0; i < 200000; ++i) {
        // Random bits, unlike random values, spread evenly over signs and exponents, so tiny, huge
        // and denormal floats all turn up. The cast comes first because the generator's result
        // type may be wider than 32 bits and bit_cast needs equal sizes.
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        // The standard leaves the spelling of a NaN to the library, so there is no fixed answer to
        // compare with. The plain quiet NaN is held to a literal at the end instead.
        if (std::isnan(value)) {
            continue;
        }
        ASSERT_EQ(bs::FloatText(value), StandardText(value))
            << "bits " << std::bit_cast<std::uint32_t>(value);
    }
    EXPECT_EQ(bs::FloatText(std::numeric_limits<float>::quiet_NaN()), "nan");
}

TEST(FloatText, ReadsWhatFromCharsReads) {
    const char* kCases[] = {"0",        "-0",
                            "1",        "1.5",
                            "-1.5",     ".5",
                            "5.",       "1e3",
                            "1E3",      "1e+3",
                            "1e-3",     "1e",
                            "1e+",      "+1",
                            " 1",       "1 ",
                            "",         "-",
                            ".",        "abc",
                            "inf",      "-INF",
                            "Infinity", "nan",
                            "1e39",     "-1e39",
                            "0x10",     "1.2.3",
                            "12abc",    "3.4028235e38",
                            "9999999",  "0.1",
                            "1e-50",    "00012",
                            "1e0001",   "1e-45",
                            "1e-40",    "1.17549435e-38",
                            "-1e-50",   "nan(1)",
                            "nan(",     "nan()",
                            "nan(a-b)", "infinit"};
    for (const char* text : kCases) {
        const std::string s(text);
        // Both start from a value that no case contains, so a parser that reports success without
        // storing a result is caught.
        float ours = 7.0f;
        float theirs = 7.0f;
        const auto a = bs::ParseFloatText(s.data(), s.data() + s.size(), ours);
        const auto b =
            std::from_chars(s.data(), s.data() + s.size(), theirs, std::chars_format::general);
        EXPECT_EQ(a.ec, b.ec) << '"' << s << '"';
        // How far the reader got matters as much as the value: "12abc" stops after 2 characters,
        // "0x10" after the zero, and "1e" after the 1 because an exponent without digits is not
        // part of the number.
        EXPECT_EQ(a.ptr - s.data(), b.ptr - s.data()) << '"' << s << '"';
        // The value is compared only after a success. The bits are compared, not the floats,
        // because -0 == 0 would hide a lost sign; NaN is left out as its payload may differ.
        if (a.ec == std::errc() && !std::isnan(theirs)) {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(ours), std::bit_cast<std::uint32_t>(theirs))
                << '"' << s << '"';
        }
    }
}

// Needs no standard library answer: writing and then reading must give back the same bits,
// whatever the text looks like.
TEST(FloatText, EveryWrittenTextReadsBack) {
    std::mt19937 random(7);
    for (int i = 0; i < 100000; ++i) {
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (std::isnan(value)) {
            continue;
        }
        const std::string text = bs::FloatText(value);
        float read = 0.0f;
        const auto result = bs::ParseFloatText(text.data(), text.data() + text.size(), read);
        ASSERT_EQ(result.ec, std::errc()) << text;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(value)) << text;
    }
}

}  // namespace
