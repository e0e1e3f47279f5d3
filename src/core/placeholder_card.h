// A plain test card shown until the game's own loop drives the screens: colour bars, a
// bevelled box, text and an optional picture. The game and the headless runner both show it.
#pragma once

#include "platform/image.h"

// Draws the whole 1024x768 card for the given frame (a square moves with it, so frames differ).
void draw_placeholder_card(int frame, const plat::image* picture);
