#include "teamcolors.h"

TTeamColors TeamColors(int team)
{
    static constexpr QRgb table[16] = {0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080,
                                       0x808080, 0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF,
                                       0xFF00FF, 0x00FFFF, 0xC0C0C0, 0x808080};
    const QColor background(table[((team % 16) + 16) % 16]);
    // The text inverts the top bit of red and of green, so it stays readable on every entry.
    const QColor text(background.red() ^ 0x80, background.green() ^ 0x80, background.blue());
    return {background, text};
}
