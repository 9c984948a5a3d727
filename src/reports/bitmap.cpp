#include "bitmap.h"

#include <QPainter>
#include <algorithm>

TBitmap::TBitmap(int width, int height, TPaint paint)
    : FWidth(std::max(width, 0)), FHeight(std::max(height, 0)), FPaint(std::move(paint))
{
}

bool TBitmap::Draw(QPainter& painter, const QRect& target) const
{
    if (!painter.isActive())
        return false;
    if (IsEmpty() || target.width() <= 0 || target.height() <= 0)
        return true;
    // Only the transform is put back: a whole saved state per table cell costs a large PDF
    // about a tenth of its time, and a paint that changes more restores it itself.
    const QTransform before = painter.transform();
    painter.translate(target.topLeft());
    painter.scale(double(target.width()) / FWidth, double(target.height()) / FHeight);
    if (FPaint)
        FPaint(painter);
    painter.setTransform(before);
    return true;
}

int PointsToPixels(double points)
{
    return std::max(1, int(std::lround(points * 96.0 / 72.0)));
}

namespace {

QFont PixelFont(const QStringList& families, QFont::StyleHint hint, double points)
{
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(hint);
    font.setPixelSize(PointsToPixels(points));
    // Unhinted glyphs keep their design widths, so what is measured here is what the PDF shows.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

QFont SurfaceFont(double points)
{
    return PixelFont({"Arial", "Liberation Sans", "DejaVu Sans"}, QFont::SansSerif, points);
}

QFont CourierFont(double points)
{
    return PixelFont({"Courier New", "Liberation Mono", "DejaVu Sans Mono"}, QFont::Monospace, points);
}

void DrawPixelLine(QPainter& painter, int x1, int y1, int x2, int y2)
{
    const QRect line = x1 == x2 ? QRect(x1, std::min(y1, y2), 1, std::abs(y2 - y1))
                                : QRect(std::min(x1, x2), y1, std::abs(x2 - x1), 1);
    painter.fillRect(line, Qt::black);
}
