#pragma once
// Draws a list's cells as the style does, with a grid line on their right and bottom edges.
// A style sheet would draw the lines too, but then no cell shows the background its model gives.
#include <QStyledItemDelegate>

class TGridDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // One pixel more each way for the lines.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
