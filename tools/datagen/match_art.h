// The match's art: pitch tiles and palettes, player, keeper, hair and shadow sheets, the keeper
// contact mask, stadium objects, panels and the crowd, written under OUT_DIR/images.
#pragma once

#include <string>

// Writes every match picture and text file; false (with a message on standard error) when a file
// could not be written.
bool generate_match_art(const std::string& out_dir);

namespace gen {
struct context;
// The generator's step: the match art, with its pictures shown on the contact sheet.
void gen_match_art(context& ctx);
}  // namespace gen
