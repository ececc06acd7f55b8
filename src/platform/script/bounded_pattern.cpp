/*
 * Compiles a pattern with PCRE2 and searches a text once, under limits that turn runaway
 * backtracking into an error code. The outcome is sorted into four results, and problem is written
 * only for BadPattern and TooCostly. Nothing is cached, so each call compiles afresh.
 */
#include "platform/script/bounded_pattern.h"

// PCRE2 needs this before its header: it maps the generic names, such as pcre2_match, to the 8-bit
// functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <array>
#include <memory>

namespace bs::script {
namespace {

// Far more than any honest pattern needs over a state dump of a few kilobytes, and reached in
// well under a second by one that backtracks without end.
constexpr std::uint32_t kMatchLimit = 10'000'000;
// Bounds how deeply backtracking may nest, where the limit above bounds the total matching work.
constexpr std::uint32_t kDepthLimit = 100'000;

std::string ErrorText(int code) {
    std::array<PCRE2_UCHAR, 256> buffer{};
    pcre2_get_error_message(code, buffer.data(), buffer.size());
    return reinterpret_cast<const char*>(buffer.data());
}

}  // namespace

MatchResult SearchBounded(std::string_view pattern, std::string_view text, std::string& problem) {
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    // The unique_ptrs release the PCRE2 objects on every return below. The length is passed
    // explicitly, so the view needs no terminating null.
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code(
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), PCRE2_MULTILINE,
                      &errorCode, &errorOffset, nullptr),
        &pcre2_code_free);
    if (!code) {
        problem = ErrorText(errorCode) + " at offset " + std::to_string(errorOffset);
        return MatchResult::BadPattern;
    }
    std::unique_ptr<pcre2_match_context, decltype(&pcre2_match_context_free)> context(
        pcre2_match_context_create(nullptr), &pcre2_match_context_free);
    std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
        pcre2_match_data_create_from_pattern(code.get(), nullptr), &pcre2_match_data_free);
    if (!context || !match) {
        problem = "out of memory";
        return MatchResult::BadPattern;
    }
    pcre2_set_match_limit(context.get(), kMatchLimit);
    pcre2_set_depth_limit(context.get(), kDepthLimit);
    const int result = pcre2_match(code.get(), reinterpret_cast<PCRE2_SPTR>(text.data()),
                                   text.size(), 0, 0, match.get(), context.get());
    // PCRE2 reports a match as zero or more and each failure as a negative code, no match being
    // one of them.
    if (result >= 0) {
        return MatchResult::Found;
    }
    if (result == PCRE2_ERROR_NOMATCH) {
        return MatchResult::NotFound;
    }
    problem = ErrorText(result);
    // An error other than the two limits also comes back as BadPattern, even though the pattern
    // compiled; problem carries PCRE2's own text for it.
    return result == PCRE2_ERROR_MATCHLIMIT || result == PCRE2_ERROR_DEPTHLIMIT
               ? MatchResult::TooCostly
               : MatchResult::BadPattern;
}

}  // namespace bs::script
