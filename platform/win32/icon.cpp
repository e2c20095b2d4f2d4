/*
 * Produces an icon of a requested size by averaging the pixels of the 256-pixel image.
 * LoadScaledIcon tries Shrink first and falls back to the system's own scaling when Shrink returns
 * null. Shrink reads the big image as 32-bit pixels, averages one block of them for each target
 * pixel, and builds a new icon from the colours and a mask. The caller owns the icon that comes
 * back.
 */
#include "platform/win32/icon.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace {

struct GdiDeleter {
    void operator()(HBITMAP bitmap) const { DeleteObject(bitmap); }
    void operator()(HDC dc) const { DeleteDC(dc); }
    void operator()(HICON icon) const { DestroyIcon(icon); }
};
// unique_ptr wants the pointed-to type, so the handle's pointer is stripped; the handle type then
// selects the matching overload of GdiDeleter.
template <typename Handle> using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, GdiDeleter>;

HICON LoadAtSize(const wchar_t* resource, int width, int height) {
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), resource, IMAGE_ICON, width, height, 0));
}

BITMAPINFO TopDown32(int width, int height) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height asks for rows from the top down, so row y starts at y * width * 4 in both
    // buffers.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// Wine's own shrinking picks single pixels, which leaves a few stray dots of the 256-pixel image at 16x16, so the
// big image is averaged down here instead.
HICON Shrink(const wchar_t* resource, int width, int height) {
    Owned<HICON> big(
        static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), resource, IMAGE_ICON, 256, 256, LR_DEFAULTCOLOR)));
    ICONINFO parts = {};
    if (!big || !GetIconInfo(big.get(), &parts))
        return nullptr;
    // GetIconInfo makes new bitmaps that the caller must delete, apart from the icon itself.
    Owned<HBITMAP> color(parts.hbmColor), mask(parts.hbmMask);
    BITMAP shape = {};
    if (!color || !GetObjectW(color.get(), sizeof(shape), &shape))
        return nullptr;
    const int srcWidth = shape.bmWidth, srcHeight = shape.bmHeight;
    // Past this point each target pixel covers at least one source pixel in both directions, so
    // count below is never zero.
    if (width >= srcWidth || height >= srcHeight)
        return LoadAtSize(resource, width, height);

    std::vector<BYTE> src(static_cast<size_t>(srcWidth) * srcHeight * 4);
    BITMAPINFO srcInfo = TopDown32(srcWidth, srcHeight);
    Owned<HDC> dc(CreateCompatibleDC(nullptr));
    if (!dc || GetDIBits(dc.get(), color.get(), 0, srcHeight, src.data(), &srcInfo, DIB_RGB_COLORS) != srcHeight)
        return nullptr;
    // An image without alpha would come out fully transparent; let the system draw that one.
    bool hasAlpha = false;
    for (size_t i = 3; i < src.size() && !hasAlpha; i += 4)
        hasAlpha = src[i] != 0;
    if (!hasAlpha)
        return nullptr;

    BITMAPINFO dstInfo = TopDown32(width, height);
    void* bits = nullptr;
    Owned<HBITMAP> dstColor(CreateDIBSection(dc.get(), &dstInfo, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!dstColor || !bits)
        return nullptr;
    auto* dst = static_cast<BYTE*>(bits);
    const size_t maskStride = (width + 15) / 16 * 2; // CreateBitmap wants word-aligned rows
    std::vector<BYTE> maskBits(maskStride * height, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Weight colour by alpha, or the transparent ground's black bleeds into the edges.
            unsigned long sum[4] = {}, count = 0;
            // Integer bounds share out the source without gaps or overlaps: from 256 to 48 pixels,
            // the first three blocks start at 0, 5 and 10 and are 5, 5 and 6 pixels wide.
            for (int sy = y * srcHeight / height; sy < (y + 1) * srcHeight / height; ++sy) {
                for (int sx = x * srcWidth / width; sx < (x + 1) * srcWidth / width; ++sx, ++count) {
                    const BYTE* p = &src[(static_cast<size_t>(sy) * srcWidth + sx) * 4];
                    // The sums fit 32 bits even if all 256x256 pixels go into one: 65536 * 255 *
                    // 255 is 4,261,478,400.
                    for (int c = 0; c < 3; ++c)
                        sum[c] += static_cast<unsigned long>(p[c]) * p[3];
                    sum[3] += p[3];
                }
            }
            BYTE* out = &dst[(static_cast<size_t>(y) * width + x) * 4];
            // Icons keep straight alpha, so undo the weighting.
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<BYTE>(sum[3] ? (sum[c] + sum[3] / 2) / sum[3] : 0);
            // Alpha is averaged over the whole block, transparent pixels included. One opaque
            // pixel of colour value 200 beside one transparent pixel gives colour (51000 + 127) /
            // 255 = 200 and alpha (255 + 1) / 2 = 128.
            out[3] = static_cast<BYTE>((sum[3] + count / 2) / count);
            // A set mask bit means transparent, and the leftmost pixel is the highest bit: x = 10
            // sets 0x20 in the row's second byte.
            if (out[3] == 0)
                maskBits[y * maskStride + x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
        }
    }
    Owned<HBITMAP> dstMask(CreateBitmap(width, height, 1, 1, maskBits.data()));
    if (!dstMask)
        return nullptr;
    ICONINFO result = {TRUE, 0, 0, dstMask.get(), dstColor.get()};
    return CreateIconIndirect(&result); // copies both bitmaps
}

} // namespace

HICON LoadScaledIcon(const wchar_t* resource, int width, int height) {
    // A zero size means the resource's own size to LoadImageW, so there is nothing to average
    // towards.
    if (width <= 0 || height <= 0)
        return LoadAtSize(resource, width, height);
    if (HICON icon = Shrink(resource, width, height))
        return icon;
    return LoadAtSize(resource, width, height);
}
