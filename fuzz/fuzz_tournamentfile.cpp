// The tournament file loader: any file loads without fault, and the file the program then
// saves loads back and saves to the same bytes; it loads back without complaint when the
// input did, and whatever the input, the lists it saved are whole and its numbers in bounds.
#include "fuzzsupport.h"
#include "tournament/turnir.h"

#include <QFile>

namespace {

QByteArray Bytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInitialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString input = ScratchFile("input.sav"), saved = ScratchFile("saved.sav"),
                  again = ScratchFile("again.sav");
    WriteScratch(input, data, size);
    TTurnir first;
    const bool clean = first.LoadTurnir(input);
    if (!first.SaveTurnir(saved))
        Fail("a loaded tournament cannot be saved", QString());
    TTurnir second;
    // What saving cannot mend is only what the tournament says of itself: its lists are as
    // many as the key names and its numbers within their bounds.
    if (!second.LoadTurnir(saved) && (clean || !second.SaveList().Damage.isEmpty()))
        Fail("a saved tournament file does not load cleanly",
             second.Damage() + "\n" + QString::fromLatin1(Bytes(saved).toHex()));
    if (!second.SaveTurnir(again) || Bytes(again) != Bytes(saved))
        Fail("a saved tournament file saves differently after loading",
             QString::fromLatin1(Bytes(saved).toHex()) + "\n" + QString::fromLatin1(Bytes(again).toHex()));
    return 0;
}
