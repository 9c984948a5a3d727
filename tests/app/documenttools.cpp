// The report tests' look at written documents (pdftotext, the .docx package), shared
// with this test program.
#include "reports/documenttools.cpp"
