#pragma once
// The layout engine's "bitmap": a drawing of a fixed size in surface pixels, kept as the
// function that paints it and replayed wherever it is drawn, so that a PDF keeps real text that
// stays sharp and searchable. It is drawn stretched into any rectangle, as a bitmap would be.
#include <QFont>
#include <QStringList>
#include <functional>

class QPainter;

class TBitmap
{
public:
    using TPaint = std::function<void(QPainter&)>;

    TBitmap() = default;
    // paint draws in the bitmap's own pixels, (0, 0) to (width, height), and stays inside them
    // (nothing clips it: a clip per table cell would double the time of a large PDF). It runs
    // every time the bitmap is drawn, so it keeps by value what it draws.
    TBitmap(int width, int height, TPaint paint);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    bool IsEmpty() const { return FWidth <= 0 || FHeight <= 0; }
    // Draws the bitmap stretched into target; false when the painter cannot draw.
    bool Draw(QPainter& painter, const QRect& target) const;

private:
    int FWidth = 0;
    int FHeight = 0;
    TPaint FPaint;
};

// The drawing surface counts 96 pixels to the inch, as the screen the layouts were made for.
// Fonts are sized in those pixels, so that a drawing looks the same on every device.
int PointsToPixels(double points);
// The surface's default face at the given point size.
QFont SurfaceFont(double points);
// "Courier New", or the monospaced face that stands in for it.
QFont CourierFont(double points);
// Fills a one-pixel line from (x1, y1) to (x2, y2), horizontal or vertical, in the pixels
// a bitmap's pen would set.
void DrawPixelLine(QPainter& painter, int x1, int y1, int x2, int y2);
