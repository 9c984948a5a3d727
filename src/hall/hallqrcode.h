#pragma once
// The server's address as a QR code, which a phone's camera opens.
#include <QImage>
#include <QString>

// Black modules on white with the quiet zone around them, each module scale pixels wide;
// a null image when the text does not fit a code.
QImage HallQrCode(const QString& text, int scale = 8);
