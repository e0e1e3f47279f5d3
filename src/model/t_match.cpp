// The text form of a fixture.
#include "model/t_match.h"

#include "model/t_team.h"

namespace {
// Builds a fixture's listing text. The team names are added only when two teams are set, the score
// only when a result exists, and the status always; num widens the digits to UTF-16.
std::u16string num(int32_t v) {
    std::string s = std::to_string(v);
    return std::u16string(s.begin(), s.end());
}
}  // namespace

std::u16string t_match::ToString() const {
    std::u16string s;
    if (teams.size() == 2) s += u"team " + teams[0]->name + u" vs team " + teams[1]->name;
    if (result.size() == 2) s += u" RESULT: " + num(result[0]) + u":" + num(result[1]);
    s += u" STATUS: " + status;
    return s;
}
