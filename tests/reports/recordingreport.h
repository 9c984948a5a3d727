#pragma once
// The layout engine with every drawn bitmap recorded: its page and rectangle.
#include "reports/pdfreport.h"

#include <vector>

class TRecordingReport : public TPDFReport
{
public:
    struct TPlaced
    {
        int Page;
        QRect Rect;
        int Width;
        int Height;
    };
    std::vector<TPlaced> Placed;

    bool InsertBMP(const TBitmap& BMP, const QRect& ARect) override
    {
        Placed.push_back({PageCount(), ARect, BMP.Width(), BMP.Height()});
        return TPDFReport::InsertBMP(BMP, ARect);
    }
};

inline TBitmap BlankBitmap(int width, int height)
{
    return TBitmap(width, height, [](QPainter&) {});
}
