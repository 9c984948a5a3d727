#pragma once
// The site's stylesheet "swiss.css".
#include <QString>

// Seventy-three lines separated by LF CR (in that order), ending with CR LF.
QString SwissStyleSheet();
