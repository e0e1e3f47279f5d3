// One audio channel for each of the nine match sounds (global `channel`).
#pragma once

#include "platform/audio.h"

class t_channel {
public:
    plat::channel_ptr intro;
    plat::channel_ptr crowd;
    plat::channel_ptr bounce;
    plat::channel_ptr kick;
    plat::channel_ptr whistle;
    plat::channel_ptr missgoal;
    plat::channel_ptr homegoal;
    plat::channel_ptr chant;
    plat::channel_ptr endgame;
};
