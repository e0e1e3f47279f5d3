// The licence's terms, paged.
#include "menus/main/menu_copying.h"

#include "menus/main/licence_text.h"

// The licence file is read again each time, then cut after its terms.
MenuCopying::MenuCopying()
    : t_licence_screen("Tovu Vevudu - terms and conditions of the GNU General Public License",
                       licence_terms(read_licence_lines())) {}
