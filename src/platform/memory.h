// The program's memory as the system sees it.
#pragma once

namespace plat {

// Hands the pages of freed heap memory back to the system. A loading that decodes many
// pictures and sounds leaves freed buffers between the ones it keeps; without this they stay
// counted as the program's memory until reused.
void give_back_free_memory();

}  // namespace plat
