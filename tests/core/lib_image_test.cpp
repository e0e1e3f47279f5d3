// The guarded image loaders and the colour and pixel helpers.
#include "core/lib_image.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>

#include "core/lib_draw.h"
#include "core_test_util.h"
#include "platform/backend.h"
#include "platform/video.h"

namespace {

// A PNG of 8-bit RGB pixels, with no alpha channel of its own.
std::string rgb_png(const std::vector<uint32_t>& pixels, int w, int h) {
    // Appends v as four bytes, most significant first.
    auto be32 = [](std::string& s, uint32_t v) {
        for (int i = 3; i >= 0; --i) s.push_back(static_cast<char>((v >> (8 * i)) & 255));
    };
    // Each chunk is its data length, then the type and data, then a CRC computed over type and
    // data together.
    auto chunk = [&be32](std::string& out, const char* type, const std::string& data) {
        be32(out, static_cast<uint32_t>(data.size()));
        std::string td = std::string(type) + data;
        out += td;
        be32(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(td.data()), td.size())));
    };
    std::string ihdr;
    be32(ihdr, w);
    be32(ihdr, h);
    // The five header bytes that follow width and height.
    ihdr += std::string("\x08\x02\x00\x00\x00", 5);
    std::string raw;
    for (int y = 0; y < h; ++y) {
        // Every row begins with its filter byte; 0 stores the row's bytes unfiltered.
        raw.push_back(0);
        for (int x = 0; x < w; ++x) {
            // Pixels are given as 0xRRGGBB; the top byte is ignored and red, green and blue are
            // written in that order.
            uint32_t p = pixels[y * w + x];
            raw.push_back(static_cast<char>(p >> 16));
            raw.push_back(static_cast<char>(p >> 8));
            raw.push_back(static_cast<char>(p));
        }
    }
    // The buffer is sized by compressBound, then shrunk to the length compress reports in n.
    uLongf n = compressBound(raw.size());
    std::string z(n, '\0');
    compress(reinterpret_cast<Bytef*>(z.data()), &n, reinterpret_cast<const Bytef*>(raw.data()), raw.size());
    z.resize(n);
    // The fixed PNG signature comes before the chunks.
    std::string out = "\x89PNG\r\n\x1a\n";
    chunk(out, "IHDR", ihdr);
    chunk(out, "IDAT", z);
    chunk(out, "IEND", "");
    return out;
}

// Each test gets a temp folder holding "plain", a file that tests use as a folder name, a file
// that is not an image, an opaque two-pixel PNG and one written with its own alpha.
class image_files : public core_test::in_temp_dir {
protected:
    void SetUp() override {
        core_test::in_temp_dir::SetUp();
        plat::init_headless();
        std::filesystem::create_directories("pics/sub");
        put("plain", "x");
        put("pics/broken.png", "not a picture");
        // Opaque 2x1 picture: blue then red.
        put("pics/two.png", rgb_png({0x0000FFu, 0xFF0000u}, 2, 1));
        // The same colours, the blue one half transparent: a file with its own alpha.
        const uint32_t pa[2] = {0x800000FFu, 0xFFFF0000u};
        plat::save_png("pics/alpha.png", pa, 2, 1);
    }
    void TearDown() override {
        plat::shutdown();
        core_test::in_temp_dir::TearDown();
    }
};

}  // namespace

TEST_F(image_files, MissingOrWrongPathsStopWithMessagesNamingThem) {
    struct {
        const char* folder;
        const char* file;
        const char* message;
    } cases[] = {
        {"nowhere", "two.png", "Folder not found: nowhere"},
        {"plain", "two.png", "Error: plain is a file and not a folder"},
        {"pics", "none.png", "File not found: pics/none.png"},
        {"pics", "sub", "File not found: pics/sub"},
        {"pics", "../pics/two.png", "File not found: pics/../pics/two.png"},
        {"pics", "broken.png", "Error while loading: pics/broken.png"},
    };
    for (const auto& c : cases) {
        // EXPECT_EXIT runs the call in a child process that must exit with 255 and print the
        // message. The "../" path is refused with "File not found" even though the file exists,
        // and a folder name counts as not found.
        EXPECT_EXIT(load_image(c.folder, c.file, 0, 0), testing::ExitedWithCode(255), c.message) << c.file;
        EXPECT_EXIT(load_pixmap(c.folder, c.file), testing::ExitedWithCode(255), c.message) << c.file;
    }
}

TEST_F(image_files, MaskColourZeroKeepsTheLastOneAndFileAlphaWins) {
    // With the third argument 1, pixels of the given colour get alpha 0: the blue pixel is cleared
    // and the red one stays opaque.
    auto a = load_image("pics", "two.png", 1, 0x0000FF);
    EXPECT_EQ(alpha(a->frame->read(0, 0)), 0);
    EXPECT_EQ(alpha(a->frame->read(1, 0)), 255);
    // A plain load with a mask colour sets it for the masked loads after it.
    auto plain = load_image("pics", "two.png", 0, 0xFF0000);
    EXPECT_EQ(alpha(plain->frame->read(1, 0)), 255);
    // Colour 0 reuses the mask colour remembered from the unmasked load just before, so red is
    // cleared and blue is kept.
    auto b = load_image("pics", "two.png", 1, 0);
    EXPECT_EQ(alpha(b->frame->read(0, 0)), 255);
    EXPECT_EQ(alpha(b->frame->read(1, 0)), 0);
    // The file's own alpha wins over masking: red stays opaque and blue keeps 0x80.
    auto c = load_image("pics", "alpha.png", 1, 0xFF0000);
    EXPECT_EQ(alpha(c->frame->read(1, 0)), 255);
    EXPECT_EQ(alpha(c->frame->read(0, 0)), 0x80);
}

TEST(ImageHelpers, PackingAndComponents) {
    EXPECT_EQ(rgb(255, 255, 255), 0xFFFFFF);
    // rgb does not clamp, so 256 carries into bit 24.
    EXPECT_EQ(rgb(256, 0, 0), 0x1000000);
    EXPECT_EQ(red(0xFF3399), 255);
    EXPECT_EQ(green(0xFF3399), 51);
    EXPECT_EQ(blue(0xFF3399), 153);
    EXPECT_EQ(alpha(static_cast<int32_t>(0xFF000000u)), 255);
    EXPECT_EQ(red(static_cast<int32_t>(0xFFAB0000u)), 0xAB);
}

TEST(ImageHelpers, CopiesRecolouringAndShadows) {
    plat::init_headless();
    auto img = plat::create_image(3, 1, 0);
    img->frame->pixels = {0x00000000u, 0xFF000000u, 0x20123456u};
    auto copy = copy_image(img);
    EXPECT_EQ(copy->flags, 9);
    EXPECT_EQ(copy->frame->pixels, img->frame->pixels);
    // The copy has its own frame holding equal pixels.
    EXPECT_NE(copy->frame, img->frame);
    // The corner is transparent black: opaque black stays, others take the shadow with their alpha.
    image2shadow(copy, 0x101010);
    EXPECT_EQ(copy->frame->pixels, (std::vector<uint32_t>{0x00000000u, 0xFF000000u, 0x20101010u}));

    auto r = plat::create_image(2, 1, 0);
    r->frame->pixels = {0xFF112233u, 0x80112233u};
    // Matching compares the full ARGB value, so the half-transparent pixel with the same colour is
    // left as it was.
    replace_image_color(r, static_cast<uint32_t>(set_alpha(0x112233, 255)),
                        static_cast<uint32_t>(set_alpha(0x445566, 255)));
    EXPECT_EQ(r->frame->pixels, (std::vector<uint32_t>{0xFF445566u, 0x80112233u}));
    // mask_color compares colour only: the 0x80 pixel matches and its alpha becomes 0, while the
    // recoloured pixel does not match.
    mask_color(r, 0x112233);
    EXPECT_EQ(r->frame->pixels[1], 0x00112233u);
    // A plain TEST has no fixture, so it shuts the back end down itself.
    plat::shutdown();
}
