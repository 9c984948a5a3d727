// The record line reader: every kind of stored record reads any text, and the line it then
// writes reads back into the same line.
#include "fuzzsupport.h"
#include "model/records.h"
#include "model/textfile.h"
#include "tournament/turnir.h"

#include <memory>

namespace {

// Reads the line into a fresh record, writes it, then reads that text into a second fresh record
// and fails unless it writes the same text again. The first write may normalise odd input, but a
// second pass must change nothing. make builds a new record each time, so the second read starts
// from no leftover state.
template <typename TRecord, typename TMake> void CheckRecord(const QString& line, TMake make)
{
    std::unique_ptr<TRecord> first = make();
    first->ReadString(line);
    const QString written = first->WriteString();
    std::unique_ptr<TRecord> second = make();
    second->ReadString(written);
    if (second->WriteString() != written)
        Fail("a written record line reads back differently", written + "\n" + second->WriteString());
    // SetID and GetID get arbitrary text only so that any fault in them surfaces; their results
    // are not checked.
    second->SetID(line);
    second->GetID();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInitialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString line = DecodeText(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    TTurnir* turnir = &SmallTournament();
    CheckRecord<TBrik>(line, [] { return std::make_unique<TBrik>(); });
    CheckRecord<TScore>(line, [] { return std::make_unique<TScore>(); });
    // TPlayer and TPair are built against the shared small tournament, which has participants and
    // a scoring system for the lookups these records make.
    CheckRecord<TPlayer>(line, [turnir] { return std::make_unique<TPlayer>(turnir, 0, nullptr); });
    CheckRecord<TPair>(line, [turnir] { return std::make_unique<TPair>(turnir); });
    return 0;
}
