// Game mode 35: the no-warranty sections (15 to 17) of the GNU General Public License, version 3.
#pragma once

#include "menus/main/licence_screen.h"

class MenuWarranty : public t_licence_screen {
public:
    MenuWarranty();
};
