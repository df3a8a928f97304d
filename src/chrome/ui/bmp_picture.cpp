#include "chrome/ui/bmp_picture.h"

#include "chrome/bmp_file.h"

#include <QFile>

#include <cstring>
#include <span>

#include <sys/mman.h>

namespace qc {

namespace {

QImage::Format formatOf(const BmpLayout& layout) {
    switch (layout.bitsPerPixel) {
    case 1:
        return QImage::Format_Mono;
    case 8:
        return QImage::Format_Indexed8;
    default:
        return layout.alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    }
}

struct Mapping {
    void* memory;
    std::size_t size;
};

// Memory for a picture whose every pixel is about to be written. A large one is mapped whole in one
// call instead of page by page as the pixels reach it: on a virtual machine a page fault can cost
// more than the copy of the page.
QImage blankPicture(int width, int height, QImage::Format format) {
    constexpr qsizetype kWholeFrom = 64 * 1024;
    const qsizetype bytesPerLine =
        (qsizetype(width) * QImage::toPixelFormat(format).bitsPerPixel() + 31) / 32 * 4;
    const auto size = static_cast<std::size_t>(bytesPerLine * height);
    if (bytesPerLine * height < kWholeFrom)
        return QImage(width, height, format);
    void* memory =
        mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (memory == MAP_FAILED)
        return QImage(width, height, format);
    const auto release = [](void* mapping) {
        auto* m = static_cast<Mapping*>(mapping);
        munmap(m->memory, m->size);
        delete m;
    };
    return QImage(static_cast<uchar*>(memory), width, height, bytesPerLine, format, release,
                  new Mapping{memory, size});
}

// Qt's 32-bit pixels are words 0xAARRGGBB; the file holds the bytes B, G, R, A (or anything for A
// where there is no alpha, and Qt wants 0xFF there).
void copyRow(const BmpLayout& layout, const uchar* from, uchar* to) {
    if (layout.bitsPerPixel < 24) {
        std::memcpy(to, from, layout.rowBytes);
        return;
    }
    const std::span out(reinterpret_cast<QRgb*>(to), static_cast<std::size_t>(layout.width));
    const std::size_t step = static_cast<std::size_t>(layout.bitsPerPixel / 8);
    const QRgb opaque = layout.alpha ? 0 : 0xFF000000;
    for (QRgb& pixel : out) {
        const QRgb a = step == 4 ? QRgb(from[3]) << 24 : 0;
        pixel = a | QRgb(from[2]) << 16 | QRgb(from[1]) << 8 | from[0] | opaque;
        from += step;
    }
}

} // namespace

QImage bmpPicture(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const uchar* data = file.map(0, file.size());
    if (!data)
        return {};
    const auto layout = readBmpLayout(std::span(data, static_cast<std::size_t>(file.size())));
    if (!layout)
        return {};
    QImage picture = blankPicture(layout->width, layout->height, formatOf(*layout));
    if (picture.isNull())
        return {};
    for (int y = 0; y < layout->height; ++y)
        copyRow(*layout, data + layout->rowOffset(y), picture.scanLine(y));
    if (!layout->palette.empty())
        picture.setColorTable(QList<QRgb>(layout->palette.begin(), layout->palette.end()));
    return picture;
}

} // namespace qc
