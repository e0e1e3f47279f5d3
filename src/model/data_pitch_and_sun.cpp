// Pitch-type chances by month.
#include "model/data_pitch_and_sun.h"

const std::array<std::array<int32_t, 10>, 12> pitch_and_sun = {{
    // FRO MUD WET SOF NOR DRY HAR SNO WHI  (unused)
    {{20, 20, 20, 5, 10, 0, 5, 10, 10, 50}},   // JANUARY
    {{20, 20, 20, 5, 10, 0, 5, 10, 10, 40}},   // FEBRUARY
    {{10, 20, 30, 10, 15, 0, 5, 5, 5, 30}},    // MARCH
    {{0, 15, 35, 20, 25, 0, 5, 0, 0, 20}},     // APRIL
    {{0, 10, 30, 25, 25, 5, 5, 0, 0, 10}},     // MAY
    {{0, 5, 20, 30, 35, 5, 5, 0, 0, 10}},      // JUNE
    {{0, 0, 20, 30, 30, 10, 10, 0, 0, 10}},    // JULY
    {{0, 0, 10, 30, 30, 15, 15, 0, 0, 5}},     // AUGUST
    {{0, 5, 20, 25, 35, 5, 10, 0, 0, 10}},     // SEPTEMBER
    {{5, 15, 20, 20, 30, 0, 5, 5, 0, 20}},     // OCTOBER
    {{5, 20, 20, 15, 25, 0, 5, 5, 5, 30}},     // NOVEMBER
    {{10, 20, 20, 10, 15, 0, 5, 10, 10, 40}},  // DECEMBER
}};
