// The nine match sounds (global `sound`); each plays on its own channel of `channel`.
#pragma once

#include "platform/audio.h"

class t_sound {
public:
    plat::sound_ptr intro;
    plat::sound_ptr crowd;  // looped
    plat::sound_ptr bounce;
    plat::sound_ptr kick;
    plat::sound_ptr whistle;
    plat::sound_ptr missgoal;
    plat::sound_ptr homegoal;
    plat::sound_ptr chant;
    plat::sound_ptr endgame;
};
