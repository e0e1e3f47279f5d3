// The PNG palette editor and the recolouring loader.
#include "model/lib_png.h"

#include <memory>

#include "core/lib_draw.h"
#include "core/lib_image.h"
#include "core/lib_main.h"
#include "platform/system.h"

namespace {

// A PNG file starts with 8 signature bytes; each chunk is a big-endian length, 4 type bytes,
// the data and a 4-byte CRC of type and data.
constexpr int64_t SIGNATURE_BYTES = 8;
constexpr int64_t CHUNK_FRAME_BYTES = 12;
// Chunk lengths above this are not valid PNG lengths.
constexpr uint32_t MAX_CHUNK_LENGTH = 0x7FFFFFFFu - 16;

bool chunk_type_is(const plat::bank& b, int64_t pos, const char* type) {
    for (int64_t i = 0; i < 4; ++i)
        if (b.peek_byte(pos + i) != static_cast<uint8_t>(type[i])) return false;
    return true;
}

}  // namespace

int32_t edit_png_palette(plat::bank& b, const t_color_replacement_list& list, const std::string& path) {
    // The table is filled at start-up; a load that comes before it (a tool, a test) fills it here.
    if (crc_table[1] == 0) crc_init(crc_table);

    int64_t pos = SIGNATURE_BYTES;
    while (b.holds(pos, CHUNK_FRAME_BYTES)) {
        uint32_t len = b.peek_int_be(pos);
        // A length that runs past the end of the file ends the walk: nothing after it is a chunk.
        if (len > MAX_CHUNK_LENGTH || !b.holds(pos, CHUNK_FRAME_BYTES + len)) break;
        int64_t data = pos + 8;
        if (chunk_type_is(b, pos + 4, "PLTE")) {
            if (len < 3) break;  // a palette without a single entry
            for (int64_t e = data; e + 3 <= data + len; e += 3) {
                // Matching uses the entry as it was, so a pair A to B then B to C turns A into B.
                int32_t c = rgb(b.peek_byte(e), b.peek_byte(e + 1), b.peek_byte(e + 2));
                for (const t_rgb_pair& pair : list) {
                    if (pair.rgb_old != c) continue;
                    b.poke_byte(e, red(pair.rgb_new));
                    b.poke_byte(e + 1, green(pair.rgb_new));
                    b.poke_byte(e + 2, blue(pair.rgb_new));
                }
            }
            uint32_t crc = crc_bank(b, static_cast<int32_t>(pos + 4), static_cast<int32_t>(len + 4), crc_table);
            b.poke_int_be(data + len, crc);
            return 0;
        }
        if (chunk_type_is(b, pos + 4, "IEND")) break;
        pos += CHUNK_FRAME_BYTES + len;
    }
    plat::fatal("Palette not found inside image! " + path);
}

plat::image_ptr load_and_edit_png(const std::string& path, const t_color_replacement_list& list, int32_t flags,
                                  int32_t mask_colour) {
    plat::stream_ptr file = plat::file_type(path) == plat::FILE_PLAIN ? plat::read_stream(path) : nullptr;
    if (!file) plat::fatal("File not found: " + path);
    auto bank = std::make_shared<plat::bank>();
    plat::stream_ptr buffer = plat::stream::over_bank(bank);
    plat::copy_stream(*file, *buffer, 4096);
    file->close();

    edit_png_palette(*bank, list, path);
    buffer->seek(0);
    set_mask_color(mask_colour);
    plat::image_ptr img = plat::load_image(*buffer, flags);
    if (!img) plat::fatal("Error while loading: " + path);
    return img;
}
