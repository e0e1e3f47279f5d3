// The picture decoder (PNG and JPEG): a picture it gives back is within the game's bounds and
// holds exactly its pixels.
#include "fuzz_support.h"
#include "platform/image.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (int flags : {plat::IMG_PLAIN, plat::IMG_MASKED}) {
        plat::image_ptr img = plat::load_image(data, size, flags);
        if (!img) return 0;
        const plat::pixmap& pm = *img->frame;
        fuzz::check(pm.width > 0 && pm.height > 0 && pm.width <= 4096 && pm.height <= 4096 &&
                        int64_t(pm.width) * pm.height <= 2048 * 2048,
                    "picture within the bounds");
        fuzz::check(pm.pixels.size() == size_t(pm.width) * pm.height, "one word a pixel");
    }
    return 0;
}
