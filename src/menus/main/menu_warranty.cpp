// The licence's no-warranty sections.
#include "menus/main/menu_warranty.h"

#include "menus/main/licence_text.h"

// The body is what licence_no_warranty keeps of the lines read_licence_lines returns.
MenuWarranty::MenuWarranty()
    : t_licence_screen("Tovu Vevudu - no warranty (GNU General Public License, sections 15 to 17)",
                       licence_no_warranty(read_licence_lines())) {}
