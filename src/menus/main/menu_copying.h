// Game mode 34: the terms and conditions of the GNU General Public License, version 3.
#pragma once

#include "menus/main/licence_screen.h"

class MenuCopying : public t_licence_screen {
public:
    MenuCopying();
};
