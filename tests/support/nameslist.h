#pragma once
// A small list of players for the tests of lists: sorted by start number or (column 2) by
// name in the owner's comparison, hiding ratings below a bar.
#include "model/listview.h"

struct TNamesList
{
    TListView List{{"Номер", "ФИО", "Рейтинг"}};
    double Bar = 0;

    TNamesList()
    {
        List.ItemFilter = [this](const TBaseClass* d) { return static_cast<const TBrik*>(d)->Rating >= Bar; };
        List.OnData = [](const TBaseClass* d) {
            const auto* b = static_cast<const TBrik*>(d);
            return QStringList{b->FIO, QString::number(b->Rating)};
        };
        List.OnCompare = [this](const TBaseClass* x, const TBaseClass* y) {
            const auto* a = static_cast<const TBrik*>(x);
            const auto* b = static_cast<const TBrik*>(y);
            const int c =
                List.FSortKey == 2 ? QString::compare(a->FIO, b->FIO) : a->CatalogNumber - b->CatalogNumber;
            return c * List.FSortDirection;
        };
    }
    TBrik* Add(int number, const QString& fio, double rating)
    {
        auto b = std::make_unique<TBrik>();
        b->CatalogNumber = number;
        b->FIO = fio;
        b->Rating = rating;
        TBrik* raw = b.get();
        List.AddData(std::move(b));
        return raw;
    }
    QStringList Captions() const
    {
        QStringList c;
        for (int r = 0; r < List.RowCount(); ++r)
            c << List.RowText(r, 0);
        return c;
    }
};
