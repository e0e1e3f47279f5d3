// The guarded image loaders and the image, pixel-buffer and colour helpers.
#include "core/lib_image.h"

#include "core/lib_draw.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/text.h"
#include "platform/video.h"

std::string checked_path(const std::string& folder, const std::string& file) {
    // Each fatal stops the program, so a later check runs only when every earlier one passed.
    int kind = plat::file_type(folder);
    if (kind == plat::FILE_NONE) plat::fatal("Folder not found: " + folder);
    if (kind == plat::FILE_PLAIN) plat::fatal("Error: " + folder + " is a file and not a folder");
    std::string path = folder + "/" + file;
    // A name that holds a folder separator (names come from team files too) would leave the folder.
    bool leaves_folder = file.find('/') != std::string::npos || file.find('\\') != std::string::npos;
    if (leaves_folder || plat::file_type(path) != plat::FILE_PLAIN) plat::fatal("File not found: " + path);
    return path;
}

image_ptr load_image(const std::string& folder, const std::string& file, int32_t flags, int32_t mask_colour) {
    std::string path = checked_path(folder, file);
    // The mask colour is set before the load so the load uses it. Passing 0 keeps whichever colour
    // was set last.
    if (mask_colour != 0) set_mask_color(mask_colour);
    image_ptr img = plat::load_image(path, flags);
    if (!img) plat::fatal("Error while loading: " + path);
    return img;
}

image_ptr load_image(const std::u16string& folder, const std::u16string& file, int32_t flags, int32_t mask_colour) {
    return load_image(plat::u16_to_utf8(folder), plat::u16_to_utf8(file), flags, mask_colour);
}

pixmap_ptr load_pixmap(const std::string& folder, const std::string& file) {
    std::string path = checked_path(folder, file);
    pixmap_ptr pm = plat::load_pixmap(path);
    if (!pm) plat::fatal("Error while loading: " + path);
    return pm;
}

void check_picture_size(const std::string& path, int32_t width, int32_t height, int32_t want_width,
                        int32_t want_height) {
    if (width != want_width || height != want_height) plat::fatal("Error while loading: " + path);
}

image_ptr copy_image(const image_ptr& src) {
    // Both images stay locked while the pixel vector is assigned. They are unlocked in the reverse
    // order of locking.
    image_ptr copy = plat::create_image(src->width(), src->height(), plat::IMG_MASKED | plat::IMG_DYNAMIC);
    pixmap_ptr from = plat::lock_image(src);
    pixmap_ptr to = plat::lock_image(copy);
    to->pixels = from->pixels;
    plat::unlock_image(copy);
    plat::unlock_image(src);
    return copy;
}

image_ptr image_from_pixmap(const pixmap_ptr& pm, int32_t mask_colour) {
    image_ptr img = plat::create_image(pm->width, pm->height, plat::IMG_MASKED);
    pixmap_ptr to = plat::lock_image(img);
    to->pixels = pm->pixels;
    // A pixel whose RGB equals mask_colour is replaced by the bare colour, so its alpha becomes 0.
    // For example, 0xFFFF00FF with mask 0xFF00FF becomes 0x00FF00FF.
    for (uint32_t& p : to->pixels)
        if ((p & 0xFFFFFFu) == static_cast<uint32_t>(mask_colour)) p = static_cast<uint32_t>(mask_colour);
    plat::unlock_image(img);
    return img;
}

image_ptr pixmap_to_image(const pixmap_ptr& pm) {
    image_ptr img = plat::create_image(pm->width, pm->height, plat::IMG_MASKED);
    // The pixels are copied as they are, alpha included, with no mask step.
    plat::lock_image(img)->pixels = pm->pixels;
    plat::unlock_image(img);
    return img;
}

pixmap_ptr copy_pixmap(const pixmap_ptr& pm) {
    // The copy keeps the source's size and format before its pixels are assigned.
    pixmap_ptr copy = plat::create_pixmap(pm->width, pm->height, pm->format);
    copy->pixels = pm->pixels;
    return copy;
}

void replace_pixmap_color(const pixmap_ptr& pm, uint32_t old_value, uint32_t new_value) {
    // The compare covers all 32 bits: 0xFF123456 does not match 0x00123456.
    for (uint32_t& p : pm->pixels)
        if (p == old_value) p = new_value;
}

void replace_image_color(const image_ptr& img, uint32_t old_value, uint32_t new_value) {
    replace_pixmap_color(plat::lock_image(img), old_value, new_value);
    plat::unlock_image(img);
}

void mask_color(const image_ptr& img, int32_t colour) {
    pixmap_ptr pm = plat::lock_image(img);
    for (uint32_t& p : pm->pixels)
        if ((p & 0xFFFFFFu) == static_cast<uint32_t>(colour)) p &= 0xFFFFFFu;
    plat::unlock_image(img);
}

void image2shadow(const image_ptr& img, int32_t shadow_colour) {
    pixmap_ptr pm = plat::lock_image(img);
    // An image with no pixels is unlocked and left as it is, since reading the corner needs at
    // least one pixel.
    if (pm->pixels.empty()) return plat::unlock_image(img);
    // The RGB of the first pixel is taken as the background. Pixels matching it keep their value.
    uint32_t corner = pm->pixels[0] & 0xFFFFFFu;
    for (uint32_t& p : pm->pixels)
        if ((p & 0xFFFFFFu) != corner) p = static_cast<uint32_t>(shadow_colour) | (p & 0xFF000000u);
    plat::unlock_image(img);
}

void tile_image(const image_ptr& img) {
    // The tint is set to white so a colour set by earlier drawing does not tint the tiles.
    plat::set_tint(255, 255, 255);
    int w = img->width(), h = img->height();
    // A zero or negative step would keep the loops below from ever ending.
    if (w <= 0 || h <= 0) return;
    // Tiles start at (0, 0) and step by the image size, so the last row and column may run past
    // the edge.
    for (int y = 0; y < plat::surface_height(); y += h)
        for (int x = 0; x < plat::surface_width(); x += w) plat::draw_image(*img, x, y);
}

int32_t rgb(int32_t r, int32_t g, int32_t b) {
    // Example: rgb(0x12, 0x34, 0x56) = 0x123456.
    return static_cast<int32_t>((static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) |
                                static_cast<uint32_t>(b));
}
// The 64-bit argument is cut to its low 32 bits before the shift. A packed 0xRRGGBB colour
// therefore gives alpha 0.
int32_t red(int64_t c) { return static_cast<int32_t>((static_cast<uint32_t>(c) >> 16) & 255u); }
int32_t green(int64_t c) { return static_cast<int32_t>((static_cast<uint32_t>(c) >> 8) & 255u); }
int32_t blue(int64_t c) { return static_cast<int32_t>(static_cast<uint32_t>(c) & 255u); }
int32_t alpha(int64_t c) { return static_cast<int32_t>((static_cast<uint32_t>(c) >> 24) & 255u); }
