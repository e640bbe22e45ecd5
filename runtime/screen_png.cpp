// The picture as a PNG file: 8-bit RGB, each pixel its register's colour.
// It is written beside the file it replaces, under another name, and
// renamed over it only once complete and on disk, so a write that fails
// (a full disk) leaves the old picture as it was.
#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "screen_parts.hpp"
#include "system_failure.hpp"

namespace xmath::screen_parts {

namespace {

bool write_png(std::FILE* f, const screen_image& image)
{
    std::vector<std::uint8_t> rgb(image.pixels.size() * 3);
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        for (int c = 0; c < 3; ++c)
            rgb[i * 3 + c] = intensity8(image.palette[image.pixels[i]][c]);

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = screen_width;
    png.height = screen_height;
    png.format = PNG_FORMAT_RGB;
    const bool written = png_image_write_to_stdio(&png, f, 0, rgb.data(), 0, nullptr) != 0;
    png_image_free(&png);
    return written;
}

}  // namespace

void write_png(const char* path, const screen_image& image)
{
    // A name of this process alone; one left by a process that crashed
    // with the same number is its own to remove.
    const std::string temp = std::string(path) + '.' + std::to_string(getpid()) + ".tmp";
    unlink(temp.c_str());
    errno = 0;
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    std::FILE* f = fd >= 0 ? fdopen(fd, "wb") : nullptr;
    bool ok = f && write_png(f, image) && std::fflush(f) == 0 && fsync(fd) == 0;
    int err = errno;
    if (f) {
        if (std::fclose(f) != 0 && ok) {
            ok = false;
            err = errno;
        }
    } else if (fd >= 0) {
        close(fd);
    }
    if (ok && std::rename(temp.c_str(), path) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        unlink(temp.c_str());
        err = err == 0 ? EIO : err;
        // A file being made is never missing: its directory is.
        fail_with_reason(err == ENOENT ? fault_kind::path_not_found : system_fault(err),
                         "cannot write " + in_current_directory(path), std::strerror(err));
    }
}

}  // namespace xmath::screen_parts
