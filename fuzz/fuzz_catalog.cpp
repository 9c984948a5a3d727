// The catalog reader: any file loads without fault, and the catalog the program then saves
// loads back into the same entries.
#include "catalog/catalog.h"
#include "fuzzsupport.h"
#include "model/dialogservice.h"
#include "tournament/turnir.h"

#include <QFile>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInitialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString input = ScratchFile("input.txt"), saved = ScratchFile("saved.txt");
    WriteScratch(input, data, size);
    QFile::remove(saved);
    TSilentDialogs dialogs;
    TCatalog first(&SmallTournament(), &dialogs);
    first.LoadCatalog(input);
    first.ActualCatalog = saved;
    if (!first.SaveCatalog())
        Fail("a loaded catalog cannot be saved", QString());
    TCatalog second(&SmallTournament(), &dialogs);
    if (!second.LoadCatalog(saved))
        Fail("a saved catalog does not load", QString());
    // An unpaired surrogate (from a broken UTF-16 file) is no character and is written as
    // the replacement character: the one change a save may make.
    const QString written = QString::fromUtf8(TCatalog::CatalogText(first.List()).toUtf8());
    const QString read = TCatalog::CatalogText(second.List());
    if (read != written)
        Fail("a saved catalog loads differently", written + "\n----\n" + read);
    return 0;
}
