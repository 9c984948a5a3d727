/*
 * Paints each cell as usual and then draws a light grey line on its right and bottom edges, so
 * neighbouring cells form a grid. The size hint grows by one pixel each way to make room for the
 * lines.
 */
#include "griddelegate.h"

#include <QPainter>

void TGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    // Saving and restoring the painter keeps the pen change from leaking into later painting.
    painter->save();
    painter->setPen(QColor(0xd0, 0xd0, 0xd0));
    const QRect r = option.rect;
    painter->drawLine(r.topRight(), r.bottomRight());
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    painter->restore();
}

QSize TGridDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QStyledItemDelegate::sizeHint(option, index) + QSize(1, 1);
}
