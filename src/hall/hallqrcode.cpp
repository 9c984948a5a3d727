/*
 * Draws text as a QR code in a one-bit image, scale pixels per module, through libqrencode at
 * medium error correction, in the smallest version the text fits.
 */
#include "hallqrcode.h"

#include <qrencode.h>

#include <memory>

QImage HallQrCode(const QString& text, int scale)
{
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(text.toUtf8().constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), QRcode_free);
    if (!code)
        return {};
    // Readers want four modules of white around the code.
    constexpr int quiet = 4;
    // Example: a code 25 modules wide at scale 8 is (25 + 8) * 8 = 264 pixels square.
    const int side = (code->width + 2 * quiet) * scale;
    QImage image(side, side, QImage::Format_Mono);
    image.setColor(0, qRgb(255, 255, 255));
    image.setColor(1, qRgb(0, 0, 0));
    image.fill(0);
    // Only the low bit of each byte marks a dark module. Colour index 1 is black, and the fill
    // with 0 leaves the quiet zone white.
    for (int y = 0; y < code->width; ++y)
        for (int x = 0; x < code->width; ++x)
            if (code->data[y * code->width + x] & 1)
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx)
                        image.setPixel((x + quiet) * scale + dx, (y + quiet) * scale + dy, 1);
    return image;
}
