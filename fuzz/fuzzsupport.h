#pragma once
// What every fuzz target needs: a quiet Qt in a fixed locale and a scratch folder.
#include <QString>
#include <cstddef>
#include <cstdint>

class TTurnir;

// Once per process, from LLVMFuzzerInitialize. Targets that draw reports need a GUI
// application (without a display: offscreen).
void FuzzInitialize(bool gui = false);
// A file name in the process's scratch folder.
QString ScratchFile(const QString& name);
void WriteScratch(const QString& fileName, const std::uint8_t* data, std::size_t size);
// A tournament with three participants and a scoring system selected, for records that
// look up participants and results.
TTurnir& SmallTournament();
// A property of the reader does not hold: report it as a finding.
[[noreturn]] void Fail(const char* what, const QString& detail);
