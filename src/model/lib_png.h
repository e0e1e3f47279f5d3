// Loading an indexed PNG with its palette recoloured in memory before it is decoded, so that
// every pixel of a replaced palette entry comes out in the wanted colour.
#pragma once

#include <cstdint>
#include <string>

#include "model/t_color_replacement_list.h"
#include "platform/files.h"
#include "platform/image.h"

// Rewrites the palette entries and the palette chunk's CRC of the PNG file held in the bank.
// Each entry takes the rgb_new of the last pair whose rgb_old equals the entry's colour from
// before the call. The chunks are walked from byte 8 by their lengths; a file with no palette
// chunk lying whole inside it stops the program with "Palette not found inside image! " + path.
int32_t edit_png_palette(plat::bank& b, const t_color_replacement_list& list, const std::string& path);

// Reads the PNG file at path, edits its palette with the list, sets the mask colour (packed RGB;
// it stays in force afterwards, 0 making it black) and decodes the picture with the image flags.
// A missing file stops the program with "File not found: " + path, a picture that cannot be
// decoded with "Error while loading: " + path. The file itself is never written.
plat::image_ptr load_and_edit_png(const std::string& path, const t_color_replacement_list& list, int32_t flags,
                                  int32_t mask_colour);
