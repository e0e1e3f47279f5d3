// The coach on the bench. Stand-in until the pitch sprites are built.
#include "match/sim/t_coach.h"

int32_t t_coach::draw(int32_t) { return 0; }
int32_t t_coach::update() { return 0; }
