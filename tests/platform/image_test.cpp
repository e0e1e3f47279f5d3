// Image decoding (PNG kinds, JPEG), masks on load, pixel access and PNG writing. The fixtures
// are encoded here with libpng and libjpeg, so every file's exact contents are known.
#include "platform/image.h"

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>
#include <sys/resource.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/backend.h"
#include "platform/video.h"

namespace {

// A PNG fixture as libpng takes it, 8-bit RGB 2 x 2 unless changed. trns holds palette alphas
// indexed like the palette; grey_trns with trns_colour instead sets the single transparent grey or
// RGB colour.
struct png_desc {
    int color_type = PNG_COLOR_TYPE_RGB;
    int depth = 8;
    int w = 2, h = 2;
    std::vector<uint8_t> samples;    // packed rows as libpng expects them
    std::vector<png_color> palette;  // palette images
    std::vector<uint8_t> trns;       // palette tRNS alphas
    bool grey_trns = false;          // tRNS for grey / RGB
    png_color_16 trns_colour{};
};

// libpng's write callback appends each block to the vector passed as the io pointer. The flush
// callback does nothing because memory needs no flushing.
void write_mem(png_structp png, png_bytep data, png_size_t n) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + n);
}
void flush_mem(png_structp) {}

// A libpng error jumps back to the setjmp; the fixture is then reported as failed and an empty
// vector is returned. png_get_rowbytes gives the packed row length, for example one byte for two
// 4-bit pixels. The samples are copied because png_write_row takes a non-const pointer.
std::vector<uint8_t> encode_png(const png_desc& s) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        ADD_FAILURE() << "fixture encoding failed";
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, write_mem, flush_mem);
    png_set_IHDR(png, info, s.w, s.h, s.depth, s.color_type, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!s.palette.empty()) png_set_PLTE(png, info, s.palette.data(), int(s.palette.size()));
    if (!s.trns.empty()) png_set_tRNS(png, info, s.trns.data(), int(s.trns.size()), nullptr);
    if (s.grey_trns) png_set_tRNS(png, info, nullptr, 0, &s.trns_colour);
    png_write_info(png, info);
    const size_t row_bytes = png_get_rowbytes(png, info);
    std::vector<uint8_t> data = s.samples;
    for (int y = 0; y < s.h; ++y) png_write_row(png, data.data() + y * row_bytes);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// Quality 100 keeps flat colours close to their input. jpeg_mem_dest has libjpeg allocate the
// output buffer, which is copied into the vector and then released with free.
std::vector<uint8_t> encode_jpeg(int w, int h, int components, const std::vector<uint8_t>& samples) {
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &mem, &size);
    c.image_width = w;
    c.image_height = h;
    c.input_components = components;
    c.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 100, TRUE);
    jpeg_start_compress(&c, TRUE);
    for (int y = 0; y < h; ++y) {
        // Rows lie w times components bytes apart in samples.
        JSAMPROW row = const_cast<uint8_t*>(samples.data()) + y * w * components;
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    std::vector<uint8_t> out(mem, mem + size);
    jpeg_destroy_compress(&c);
    free(mem);
    return out;
}

png_desc describe(int color_type, int depth, int w, int h, std::vector<uint8_t> samples) {
    png_desc s;
    s.color_type = color_type;
    s.depth = depth;
    s.w = w;
    s.h = h;
    s.samples = std::move(samples);
    return s;
}

plat::image_ptr load(const std::vector<uint8_t>& bytes, int flags) {
    return plat::load_image(bytes.data(), bytes.size(), flags);
}

std::vector<uint32_t> pixels(const plat::image_ptr& img) { return img->frame->pixels; }

class ImageTest : public ::testing::Test {
protected:
    // The mask colour is process-wide state, so it is set back to black before each test because
    // some tests change it.
    void SetUp() override { plat::set_mask_color(0, 0, 0); }
};

// 16-bit samples keep their high byte: 0x1299, 0x3400 and 0xABFF give 12, 34 and AB. The 4-bit
// grey byte 0x0F holds 0 in its high nibble and 15 in its low nibble, scaled to 00 and FF. Grey
// with alpha 40 7F becomes 0x7F404040. Palette indices 2, 0, 1 give blue, red, green, and the
// 2-bit byte 0x40 holds indices 1 then 0.
TEST_F(ImageTest, EveryPngKindDecodesToArgb) {
    png_desc grey = describe(PNG_COLOR_TYPE_GRAY, 8, 2, 1, {0x00, 0x80});
    png_desc grey4 = describe(PNG_COLOR_TYPE_GRAY, 4, 2, 1, {0x0F});  // 4-bit grey 0 and 15
    png_desc grey_alpha = describe(PNG_COLOR_TYPE_GRAY_ALPHA, 8, 1, 1, {0x40, 0x7F});
    png_desc rgb = describe(PNG_COLOR_TYPE_RGB, 8, 2, 1, {1, 2, 3, 250, 251, 252});
    png_desc rgba = describe(PNG_COLOR_TYPE_RGB_ALPHA, 8, 1, 1, {10, 20, 30, 40});
    png_desc rgb16 = describe(PNG_COLOR_TYPE_RGB, 16, 1, 1, {0x12, 0x99, 0x34, 0x00, 0xAB, 0xFF});
    png_desc rgba16 = describe(PNG_COLOR_TYPE_RGB_ALPHA, 16, 1, 1, {0x12, 0, 0x34, 0, 0x56, 0, 0x80, 0xFF});
    png_desc palette = describe(PNG_COLOR_TYPE_PALETTE, 8, 3, 1, {2, 0, 1});
    palette.palette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    png_desc palette2 = describe(PNG_COLOR_TYPE_PALETTE, 2, 2, 1, {0x40});  // 2-bit indices 1 and 0
    palette2.palette = {{9, 8, 7}, {1, 2, 3}};

    struct {
        const char* name;
        png_desc desc;
        std::vector<uint32_t> want;
    } cases[] = {
        {"grey", grey, {0xFF000000, 0xFF808080}},
        {"grey 4-bit", grey4, {0xFF000000, 0xFFFFFFFF}},
        {"grey+alpha", grey_alpha, {0x7F404040}},
        {"rgb", rgb, {0xFF010203, 0xFFFAFBFC}},
        {"rgba", rgba, {0x280A141E}},
        {"rgb 16-bit", rgb16, {0xFF1234AB}},
        {"rgba 16-bit", rgba16, {0x80123456}},
        {"palette", palette, {0xFF0000FF, 0xFFFF0000, 0xFF00FF00}},
        {"palette 2-bit", palette2, {0xFF010203, 0xFF090807}},
    };
    // Each decoded image must keep the fixture's size and give ARGB words row by row.
    for (auto& c : cases) {
        auto img = load(encode_png(c.desc), plat::IMG_PLAIN);
        ASSERT_TRUE(img) << c.name;
        EXPECT_EQ(img->width(), c.desc.w) << c.name;
        EXPECT_EQ(img->height(), c.desc.h) << c.name;
        EXPECT_EQ(pixels(img), c.want) << c.name;
    }
}

TEST_F(ImageTest, MaskedLoadMasksOnlyFilesWithoutAlpha) {
    plat::set_mask_color(0, 0, 255);
    // RGB without alpha: the mask colour becomes transparent (keeping its colour), the rest opaque.
    png_desc rgb = describe(PNG_COLOR_TYPE_RGB, 8, 2, 1, {0, 0, 255, 0, 0, 254});
    // Only an exact match is masked: 0,0,255 turns transparent with its colour kept, while
    // 0,0,254, one step off, stays opaque. IMG_DYNAMIC makes no difference.
    EXPECT_EQ(pixels(load(encode_png(rgb), plat::IMG_MASKED)), (std::vector<uint32_t>{0x000000FF, 0xFF0000FE}));
    EXPECT_EQ(pixels(load(encode_png(rgb), plat::IMG_MASKED | plat::IMG_DYNAMIC)),
              (std::vector<uint32_t>{0x000000FF, 0xFF0000FE}));
    // Not masked: every pixel opaque.
    EXPECT_EQ(pixels(load(encode_png(rgb), plat::IMG_PLAIN)), (std::vector<uint32_t>{0xFF0000FF, 0xFF0000FE}));

    // RGBA keeps its own alpha even where the colour is the mask colour.
    png_desc rgba = describe(PNG_COLOR_TYPE_RGB_ALPHA, 8, 2, 1, {0, 0, 255, 200, 9, 9, 9, 0});
    // The alphas C8 and 00 come from the file itself, whatever the colour.
    EXPECT_EQ(pixels(load(encode_png(rgba), plat::IMG_MASKED)), (std::vector<uint32_t>{0xC80000FF, 0x00090909}));

    // A palette with tRNS counts as having alpha: the mask is not applied.
    png_desc pal = describe(PNG_COLOR_TYPE_PALETTE, 8, 3, 1, {0, 1, 2});
    pal.palette = {{0, 0, 255}, {5, 5, 5}, {7, 7, 7}};
    pal.trns = {255, 0};  // index 2 has no entry: opaque
    // Index 0 is the mask colour yet stays opaque, since its tRNS alpha is 255.
    EXPECT_EQ(pixels(load(encode_png(pal), plat::IMG_MASKED)),
              (std::vector<uint32_t>{0xFF0000FF, 0x00050505, 0xFF070707}));

    // Grey and RGB with a tRNS colour: that colour is transparent, the mask colour is ignored.
    png_desc grey = describe(PNG_COLOR_TYPE_GRAY, 8, 2, 1, {0x10, 0x20});
    grey.grey_trns = true;
    grey.trns_colour.gray = 0x20;
    EXPECT_EQ(pixels(load(encode_png(grey), plat::IMG_MASKED)), (std::vector<uint32_t>{0xFF101010, 0x00202020}));
    png_desc rgbt = describe(PNG_COLOR_TYPE_RGB, 8, 2, 1, {0, 0, 255, 1, 2, 3});
    rgbt.grey_trns = true;
    rgbt.trns_colour.red = 1;
    rgbt.trns_colour.green = 2;
    rgbt.trns_colour.blue = 3;
    // The first pixel is the mask colour but stays opaque, because the file's own tRNS colour
    // takes over.
    EXPECT_EQ(pixels(load(encode_png(rgbt), plat::IMG_MASKED)), (std::vector<uint32_t>{0xFF0000FF, 0x00010203}));

    // The mask colour in force at load time counts, not a later one.
    plat::set_mask_color(0xFF, 0x33, 0x99);
    png_desc pink = describe(PNG_COLOR_TYPE_RGB, 8, 2, 1, {0xFF, 0x33, 0x99, 0, 0, 255});
    auto img = load(encode_png(pink), plat::IMG_MASKED);
    plat::set_mask_color(0, 0, 255);
    EXPECT_EQ(pixels(img), (std::vector<uint32_t>{0x00FF3399, 0xFF0000FF}));
    // mask_color reports only the colour now set, as 0xRRGGBB.
    EXPECT_EQ(plat::mask_color(), 0x0000FFu);
}

TEST_F(ImageTest, JpegRgbAndGreyLoadOpaqueAndMaskable) {
    // Flat colours survive JPEG compression closely; the exact values are checked within 2.
    std::vector<uint8_t> rgb(8 * 8 * 3);
    for (size_t i = 0; i < rgb.size(); i += 3) rgb[i] = 200, rgb[i + 1] = 100, rgb[i + 2] = 50;
    auto img = load(encode_jpeg(8, 8, 3, rgb), plat::IMG_PLAIN);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width(), 8);
    // JPEG has no alpha, so the middle pixel must be fully opaque.
    const uint32_t p = img->frame->read(3, 3);
    EXPECT_EQ(p >> 24, 0xFFu);
    EXPECT_NEAR(int((p >> 16) & 255), 200, 2);
    EXPECT_NEAR(int((p >> 8) & 255), 100, 2);
    EXPECT_NEAR(int(p & 255), 50, 2);

    std::vector<uint8_t> grey(16 * 8, 0);
    auto g = load(encode_jpeg(16, 8, 1, grey), plat::IMG_MASKED);  // mask colour black
    ASSERT_TRUE(g);
    EXPECT_EQ(g->width(), 16);
    EXPECT_EQ(g->frame->read(5, 5), 0x00000000u);  // black grey JPEG: masked away
    auto pm = plat::load_pixmap(encode_jpeg(16, 8, 1, grey).data(), encode_jpeg(16, 8, 1, grey).size());
    ASSERT_TRUE(pm);
    // load_pixmap keeps the grey format, and a read expands the pixel to opaque black.
    EXPECT_EQ(pm->format, plat::PF_GREY);
    EXPECT_EQ(pm->read(0, 0), 0xFF000000u);
}

// Five kinds of input are refused: a file cut in half, bytes with no known signature, a JPEG start
// with nothing after it, a null buffer, and a missing path.
TEST_F(ImageTest, DamagedOrUnknownDataGivesNull) {
    png_desc rgb = describe(PNG_COLOR_TYPE_RGB, 8, 4, 4, std::vector<uint8_t>(48, 7));
    auto good = encode_png(rgb);
    std::vector<uint8_t> cut(good.begin(), good.begin() + good.size() / 2);
    std::vector<uint8_t> text = {'h', 'e', 'l', 'l', 'o'};
    std::vector<uint8_t> jpeg_head = {0xFF, 0xD8, 0xFF, 0xE0, 0, 0};
    EXPECT_FALSE(load(cut, plat::IMG_PLAIN));
    EXPECT_FALSE(load(text, plat::IMG_PLAIN));
    EXPECT_FALSE(load(jpeg_head, plat::IMG_PLAIN));
    EXPECT_FALSE(plat::load_image(nullptr, 0, plat::IMG_PLAIN));
    EXPECT_FALSE(plat::load_image("no/such/file.png", plat::IMG_PLAIN));
    EXPECT_FALSE(plat::load_pixmap(cut.data(), cut.size()));
    // A header claiming a picture far too large is refused rather than allocated.
    auto huge = good;
    huge[17] = 0x7F;  // width 0x7F0004 in IHDR, with the chunk's CRC made right again
    // The CRC covers the chunk type and the 13 data bytes, 17 bytes from offset 12 after the
    // 8-byte signature and the 4-byte length. It is stored big-endian at bytes 29 to 32.
    const uLong crc = crc32(0, huge.data() + 12, 17);
    for (int i = 0; i < 4; ++i) huge[29 + i] = uint8_t(crc >> (24 - 8 * i));
    EXPECT_FALSE(load(huge, plat::IMG_PLAIN));
}

// A small valid file whose header is changed to claim w x h: PNG's IHDR (with its CRC made
// right again) or JPEG's frame header. Decoding one would need w x h pixels of memory.
std::vector<uint8_t> png_claiming(uint32_t w, uint32_t h) {
    // Width lies at bytes 16 to 19 and height at 20 to 23, both big-endian, in the IHDR that
    // follows the 8-byte signature, 4-byte length and 4-byte type.
    auto b = encode_png(describe(PNG_COLOR_TYPE_RGB, 8, 1, 1, {1, 2, 3}));
    for (int i = 0; i < 4; ++i) {
        b[16 + i] = uint8_t(w >> (24 - 8 * i));
        b[20 + i] = uint8_t(h >> (24 - 8 * i));
    }
    const uLong crc = crc32(0, b.data() + 12, 17);
    for (int i = 0; i < 4; ++i) b[29 + i] = uint8_t(crc >> (24 - 8 * i));
    return b;
}

// The scan starts at 2, past the start-of-image marker. The bound i + 9 < size keeps i + 8, the
// low width byte, inside the data. If no frame header is found, the failure is recorded and the
// bytes come back unchanged.
std::vector<uint8_t> jpeg_claiming(uint16_t w, uint16_t h) {
    auto b = encode_jpeg(8, 8, 3, std::vector<uint8_t>(8 * 8 * 3, 90));
    for (size_t i = 2; i + 9 < b.size(); ++i)
        if (b[i] == 0xFF && b[i + 1] == 0xC0) {  // start of frame: length, precision, height, width
            b[i + 5] = uint8_t(h >> 8), b[i + 6] = uint8_t(h);
            b[i + 7] = uint8_t(w >> 8), b[i + 8] = uint8_t(w);
            return b;
        }
    ADD_FAILURE() << "no frame header";
    return b;
}

// ru_maxrss is the peak resident size, in kilobytes on Linux, so within one process it never
// shrinks.
long peak_rss_kb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// The limits are each side at most 4096 and at most 2048 x 2048 = 4194304 pixels in all, so 2049 x
// 2048 is refused although both sides are within 4096. Every row is checked against both loaders.
TEST_F(ImageTest, PicturesLargerThanTheGameUsesAreRefusedFromTheirHeader) {
    struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } refused[] = {
        {"png 16384 x 16384", png_claiming(16384, 16384)},
        {"png wider than 4096", png_claiming(4097, 1)},
        {"png taller than 4096", png_claiming(1, 4097)},
        {"png with more pixels than 2048 x 2048", png_claiming(2049, 2048)},
        {"jpeg 16384 x 16384", jpeg_claiming(16384, 16384)},
        {"jpeg wider than 4096", jpeg_claiming(4097, 8)},
        {"jpeg with more pixels than 2048 x 2048", jpeg_claiming(2048, 2049)},
    };
    // Measured before any refusal. A decoded 16384 x 16384 picture at 4 bytes a pixel would need 1
    // GiB, far above the 32 MiB growth allowed.
    const long before = peak_rss_kb();
    for (auto& c : refused) {
        EXPECT_FALSE(load(c.bytes, plat::IMG_PLAIN)) << c.name;
        EXPECT_FALSE(plat::load_pixmap(c.bytes.data(), c.bytes.size())) << c.name;
    }
    // Refused from the header alone: the process's peak memory has not grown by a picture.
    EXPECT_LT(peak_rss_kb() - before, 32 * 1024);

    // Pictures at the bounds load: the 2048 x 2048 pitch picture and a strip 4096 wide.
    for (auto [w, h] : {std::pair{2048, 2048}, std::pair{4096, 1}}) {
        // The pictures at the bounds load after the measurement, since the 2048 x 2048 one raises
        // the peak. Checking the last pixel shows the whole picture was decoded.
        auto img = load(encode_png(describe(PNG_COLOR_TYPE_RGB, 8, w, h, std::vector<uint8_t>(size_t(w) * h * 3, 9))),
                        plat::IMG_PLAIN);
        ASSERT_TRUE(img) << w << " x " << h;
        EXPECT_EQ(img->frame->read(w - 1, h - 1), 0xFF090909u);
    }
}

TEST_F(ImageTest, LoadsFromFileStreamAndMemoryAlike) {
    // The process id in the name keeps parallel test runs from sharing one file.
    const std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "_tovu_image_test.png";
    const uint32_t argb[] = {0xFF112233, 0x80445566, 0x00000000, 0xFFFFFFFF};
    // save_png stores alpha, so the half-transparent and fully transparent pixels come back
    // exactly.
    ASSERT_TRUE(plat::save_png(path, argb, 2, 2));
    auto from_file = plat::load_image(path, plat::IMG_PLAIN);
    ASSERT_TRUE(from_file);
    EXPECT_EQ(pixels(from_file), std::vector<uint32_t>(argb, argb + 4));

    // From a stream: only what is left of it, as the palette patchers hand it over.
    auto b = plat::load_bank(path);
    ASSERT_TRUE(b);
    // Three leading bytes stand before the PNG. After seek(3) the loader must start at the current
    // position, not at the start of the bank.
    auto bank = std::make_shared<plat::bank>(std::vector<uint8_t>{1, 2, 3});
    bank->bytes().insert(bank->bytes().end(), b->bytes().begin(), b->bytes().end());
    auto s = plat::stream::over_bank(bank);
    s->seek(3);
    auto from_stream = plat::load_image(*s, plat::IMG_PLAIN);
    ASSERT_TRUE(from_stream);
    EXPECT_EQ(pixels(from_stream), std::vector<uint32_t>(argb, argb + 4));

    // From a file with alpha the pixmap stays RGBA, and read_pixel returns the second pixel with
    // its alpha 0x80.
    auto pm = plat::load_pixmap(path);
    ASSERT_TRUE(pm);
    EXPECT_EQ(pm->format, plat::PF_RGBA);
    EXPECT_EQ(plat::read_pixel(*pm, 1, 0), 0x80445566u);
    std::filesystem::remove(path);
}

TEST_F(ImageTest, PixelAccessStaysInsideTheBuffer) {
    auto img = plat::create_image(3, 2, plat::IMG_MASKED | plat::IMG_DYNAMIC);
    EXPECT_EQ(img->flags, 9);
    EXPECT_EQ(img->width(), 3);
    EXPECT_EQ(img->height(), 2);
    auto pm = plat::lock_image(img);
    // (2, 1) is index 1 * 3 + 2 = 5, the last of six pixels. Writes at x 3 or -1 fall outside a
    // width of 3 and change nothing.
    plat::write_pixel(*pm, 2, 1, 0xFF123456);
    plat::write_pixel(*pm, 3, 0, 0xFFFFFFFF);   // outside: ignored
    plat::write_pixel(*pm, -1, 0, 0xFFFFFFFF);  // outside: ignored
    plat::unlock_image(img);
    EXPECT_EQ(img->frame->pixels, (std::vector<uint32_t>{0, 0, 0, 0, 0, 0xFF123456}));
    EXPECT_EQ(plat::read_pixel(*pm, 2, 1), 0xFF123456u);
    // Row 2 is past a height of 2, so the read gives 0.
    EXPECT_EQ(plat::read_pixel(*pm, 0, 2), 0u);
    // A negative width gives an empty pixmap of width 0 that keeps its format, and reads from it
    // give 0.
    auto empty = plat::create_pixmap(-4, 5, plat::PF_RGB);
    EXPECT_EQ(empty->width, 0);
    EXPECT_EQ(empty->format, plat::PF_RGB);
    EXPECT_EQ(plat::read_pixel(*empty, 0, 0), 0u);
}

// Loading needs no open surface, and the image stays drawable after the surface is closed and
// reopened at another size.
TEST_F(ImageTest, ImagesLoadWithoutSurfaceAndSurviveReopening) {
    plat::init_headless();
    ASSERT_FALSE(plat::surface_open());
    const uint32_t argb[] = {0xFFFF0000, 0xFF00FF00};
    const std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "_tovu_reopen_test.png";
    ASSERT_TRUE(plat::save_png(path, argb, 2, 1));
    // Red and green differ from the black mask colour set in SetUp, so both pixels load opaque and
    // draw unchanged.
    auto img = plat::load_image(path, plat::IMG_MASKED);
    ASSERT_TRUE(img);
    plat::open_surface(1024, 768);
    plat::close_surface();
    plat::open_surface(640, 400, 32, 60);
    EXPECT_EQ(plat::surface_width(), 640);
    EXPECT_EQ(plat::frame_pixel(0, 0), 0xFF000000u);  // a new surface starts black
    plat::draw_image(*img, 10, 20);
    EXPECT_EQ(plat::frame_pixel(10, 20), 0xFFFF0000u);
    EXPECT_EQ(plat::frame_pixel(11, 20), 0xFF00FF00u);
    plat::shutdown();
    std::filesystem::remove(path);
}

}  // namespace
