#!/bin/sh
# Fails where the core names how things look on screen: colours, fonts, row styles and widgets
# belong to app/, whose item models give the core's records their look. Run from src/, or give
# the folder that holds the core's folders.
cd "${1:-.}" || exit 1
pattern='\b(QColor|QRgb|QFont|QFontMetrics|QBrush|QPalette|QPixmap|QIcon|TRowStyle|QWidget|QAbstractItemModel|QAbstractItemView|QTreeView|QHeaderView|QStyledItemDelegate)\b|#include <QtWidgets'
status=0
for folder in model pairing rounds standings catalog tournament; do
    [ -d "$folder" ] || continue
    if grep -rnE "$pattern" "$folder"; then
        status=1
    fi
done
[ $status -eq 0 ] || echo "the lines above give the core a look of its own: move it to app/"
exit $status
