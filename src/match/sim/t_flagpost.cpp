// The corner flag. Stand-in until the pitch sprites are built.
#include "match/sim/t_flagpost.h"

int32_t t_flagpost::draw(int32_t) { return 0; }
