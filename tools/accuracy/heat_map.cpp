// The heat maps: one sample at the centre of each pixel, coloured by the
// decade of its error, written through libpng's simplified API.
#include "heat_map.hpp"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <utility>
#include <vector>

#include "reference.hpp"
#include "routines.hpp"

namespace accuracy {
namespace {

// Colours by the decade of the larger of the two parts' errors.
struct rgb {
    unsigned char r, g, b;
};
const rgb fault_colour{255, 255, 255};
const rgb unrepresentable_colour{128, 128, 128};
const rgb decade_colours[] = {
    {20, 20, 80},    // below 0.5 ulp
    {40, 90, 200},   // 0.5 to 1
    {30, 170, 190},  // 1 to 10
    {60, 190, 80},   // 10 to 100
    {230, 220, 50},  // 100 to 1000
    {245, 140, 30},  // 1000 to 10^6
    {220, 30, 30},   // 10^6 and more
};

rgb colour(double e)
{
    const double bounds[] = {0.5, 1, 10, 100, 1000, 1e6};
    int k = 0;
    while (k < 6 && e >= bounds[k])
        ++k;
    return decade_colours[k];
}

bool write_png(const std::string& path, int w, int h, const std::vector<rgb>& px)
{
    static_assert(sizeof(rgb) == 3);
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = w;
    png.height = h;
    png.format = PNG_FORMAT_RGB;
    const bool written = png_image_write_to_file(&png, path.c_str(), 0, px.data(), 0, nullptr) != 0;
    png_image_free(&png);
    return written;
}

// The double routine over [-2, 2] x [-2, 2] (for cpow: the base, with the
// exponent 1 + i), one sample at the centre of each pixel, the top row at
// the largest imaginary part.
bool heat_map(const run_fn& run, const ref_fn& ref, const std::string& path, int size)
{
    mp& w = work();
    std::vector<rgb> px(std::size_t(size) * size);
    for (int row = 0; row < size; ++row) {
        for (int col = 0; col < size; ++col) {
            const double a[4] = {-2 + (col + 0.5) * 4 / size, 2 - (row + 0.5) * 4 / size, 1, 1};
            rgb& c = px[std::size_t(row) * size + col];
            ref(a, w.r[2], w.r[3]);
            double re, im;
            if (out_of_range(w.r[2], false) || out_of_range(w.r[3], false))
                c = unrepresentable_colour;
            else if (!run(a, re, im) || !std::isfinite(re) || !std::isfinite(im))
                c = fault_colour;
            else
                c = colour(std::max(ulps(re, w.r[2], false), ulps(im, w.r[3], false)));
        }
    }
    return write_png(path, size, size, px);
}

}  // namespace

int maps(const std::string& dir)
{
    const int size = 400;
    for (const routine& r : routines()) {
        if (r.name != "cacos" && r.name != "casin" && r.name != "catan" && r.name != "cpow")
            continue;
        // Ours, and for the inverse cosine the C library's for comparison.
        std::vector<std::pair<std::string, const run_fn*>> runs = {{r.name, &r.dbl}};
        if (r.name == "cacos")
            runs.push_back({"cacos_clib", &r.cd});
        for (const auto& [name, run] : runs) {
            const ref_fn& ref = (run == &r.cd && r.c_ref) ? r.c_ref : r.ref;
            const std::string path = dir + "/" + name + ".png";
            if (!heat_map(*run, ref, path, size)) {
                std::fprintf(stderr, "cannot write %s\n", path.c_str());
                return 1;
            }
            std::fprintf(stderr, "wrote %s\n", path.c_str());
        }
    }
    // The legend: one swatch per colour, in the order of the table.
    std::vector<rgb> legend;
    const int sw = 40, n = 9;
    std::vector<rgb> all(std::begin(decade_colours), std::end(decade_colours));
    all.push_back(fault_colour);
    all.push_back(unrepresentable_colour);
    for (int y = 0; y < 20; ++y)
        for (int k = 0; k < n * sw; ++k)
            legend.push_back(k % sw < 2 ? rgb{0, 0, 0} : all[k / sw]);
    return write_png(dir + "/legend.png", n * sw, 20, legend) ? 0 : 1;
}

}  // namespace accuracy
