// Minimal PNG encoders for the match art.
#include "art_png.h"

#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace match_art {
namespace {

// Writes the value big-endian, high byte first, which is the order PNG uses for chunk lengths,
// sizes and CRCs.
void put32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v >> 24));
    out.push_back(uint8_t(v >> 16));
    out.push_back(uint8_t(v >> 8));
    out.push_back(uint8_t(v));
}

// The length field counts only the data bytes, and the CRC covers the type and data but not the
// length. That is why start is taken after the length is written.
void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    put32(out, uint32_t(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + start, uInt(out.size() - start));
    put32(out, uint32_t(crc));
}

// Builds the signature, then IHDR, an optional PLTE, one IDAT holding the whole zlib stream, and
// an empty IEND.
std::vector<uint8_t> png(int w, int h, int colour_type, const std::vector<uint8_t>& plte,
                         const std::vector<uint8_t>& raw) {
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    std::vector<uint8_t> ihdr;
    put32(ihdr, uint32_t(w));
    put32(ihdr, uint32_t(h));
    ihdr.push_back(8);                     // bit depth
    ihdr.push_back(uint8_t(colour_type));  // 3 palette, 6 RGBA
    // The three zero bytes are the compression, filter and interlace methods, all 0.
    ihdr.push_back(0);
    ihdr.push_back(0);
    ihdr.push_back(0);
    chunk(out, "IHDR", ihdr);
    if (!plte.empty()) chunk(out, "PLTE", plte);
    // len goes in as the buffer's capacity and comes back from compress2 as the compressed size,
    // so the resize below trims the unused tail.
    uLongf len = compressBound(uLong(raw.size()));
    std::vector<uint8_t> z(len);
    compress2(z.data(), &len, raw.data(), uLong(raw.size()), 9);
    z.resize(len);
    chunk(out, "IDAT", z);
    chunk(out, "IEND", {});
    return out;
}

}  // namespace

std::vector<uint8_t> encode_indexed_png(const indexed_picture& pic) {
    std::vector<uint8_t> plte;
    // Each 0xRRGGBB entry becomes three bytes in R, G, B order, and the top byte is dropped.
    for (uint32_t c : pic.palette) {
        plte.push_back(uint8_t(c >> 16));
        plte.push_back(uint8_t(c >> 8));
        plte.push_back(uint8_t(c));
    }
    std::vector<uint8_t> raw;
    // Each scanline starts with a filter-type byte, so a 36-pixel-wide picture takes 37 bytes per
    // row.
    raw.reserve(size_t(pic.w + 1) * pic.h);
    for (int y = 0; y < pic.h; ++y) {
        raw.push_back(0);  // filter: none
        raw.insert(raw.end(), pic.idx.begin() + ptrdiff_t(y) * pic.w, pic.idx.begin() + ptrdiff_t(y + 1) * pic.w);
    }
    return png(pic.w, pic.h, 3, plte, raw);
}

std::vector<uint8_t> encode_rgba_png(const rgba_picture& pic) {
    std::vector<uint8_t> raw;
    raw.reserve(size_t(pic.w * 4 + 1) * pic.h);
    for (int y = 0; y < pic.h; ++y) {
        raw.push_back(0);
        for (int x = 0; x < pic.w; ++x) {
            // Pixels are stored as 0xAARRGGBB, but PNG wants R, G, B, A, so alpha is written last.
            const uint32_t c = pic.px[size_t(y) * pic.w + x];
            raw.push_back(uint8_t(c >> 16));
            raw.push_back(uint8_t(c >> 8));
            raw.push_back(uint8_t(c));
            raw.push_back(uint8_t(c >> 24));
        }
    }
    return png(pic.w, pic.h, 6, {}, raw);
}

bool write_file(const std::string& out, const std::string& rel, const std::vector<uint8_t>& bytes) {
    const std::filesystem::path p = std::filesystem::path(out) / rel;
    std::error_code ec;
    // A folder error is kept in ec and not checked here. If the folder is missing, the stream
    // fails to open and that is reported below.
    std::filesystem::create_directories(p.parent_path(), ec);
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    if (f) f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // This catches both a file that failed to open and a write that failed.
    if (!f) {
        std::fprintf(stderr, "tovu_datagen: cannot write %s\n", p.string().c_str());
        return false;
    }
    return true;
}

bool write_text_file(const std::string& out, const std::string& rel, const std::string& text) {
    // The text's bytes are written unchanged, and the binary mode keeps any line endings exactly
    // as they are.
    return write_file(out, rel, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace match_art
