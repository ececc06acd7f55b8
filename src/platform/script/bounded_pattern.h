#pragma once
// The pattern of a script's `expect`, matched with a bound on the work: a pattern that would
// backtrack for ever over a long state (such as "(a*)*b") fails with a message instead of hanging
// the run. Perl/ECMAScript syntax (PCRE2); "^" and "$" match at line ends.

#include <string>
#include <string_view>

namespace bs::script {

enum class MatchResult { Found, NotFound, BadPattern, TooCostly };

// Whether pattern matches somewhere in text; problem says why for BadPattern and TooCostly.
MatchResult SearchBounded(std::string_view pattern, std::string_view text, std::string& problem);

}  // namespace bs::script
