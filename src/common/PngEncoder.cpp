#include "common/PngEncoder.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace torvane {

std::vector<std::uint8_t> encodePng(const RgbaImage& image) {
    std::vector<std::uint8_t> png;
    // The least effort stb's deflate knows (it goes no lower than 5): pictures of flat colours
    // hardly grow by it, and they are written about a third faster than at the default 8.
    stbi_write_png_compression_level = 5;
    if (image.width() == 0 || image.height() == 0) return png;
    const auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(context);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        out->insert(out->end(), bytes, bytes + size);
    };
    if (!stbi_write_png_to_func(append, &png, image.width(), image.height(), 4, image.bytes().data(),
                                static_cast<int>(image.stride())))
        png.clear();
    return png;
}

}  // namespace torvane
