/*
 * Checks each team's background against its table colour and its text against that background with
 * the top red and green bits flipped. For example, 0xC0C0C0 XOR 0x808000 gives 0x4040C0.
 */
#include "app/teamcolors.h"

#include <gtest/gtest.h>

namespace {

TEST(TeamColorsTest, BackgroundFromTheTableTextWithTopBitsOfRedAndGreenInverted)
{
    const struct
    {
        int Team;
        QRgb Background, Text;
    } cases[] = {
        {0, 0x800000, 0x008000},  {1, 0x008000, 0x800000},  {7, 0xC0C0C0, 0x4040C0},
        {11, 0x0000FF, 0x8080FF}, {17, 0x008000, 0x800000}, // above 15 the table repeats
    };
    for (const auto& c : cases) {
        const TTeamColors colors = TeamColors(c.Team);
        // Masking drops the alpha byte that rgb() carries.
        EXPECT_EQ(colors.Background.rgb() & 0xFFFFFF, c.Background) << c.Team;
        EXPECT_EQ(colors.Text.rgb() & 0xFFFFFF, c.Text) << c.Team;
    }
}

} // namespace
