#include "session/mapper_boards.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace {

struct MapperBoards {
    int32_t mapper;
    const char* boards;
};

// In mapper order. Only numbers with a board that is well known by its name; the many
// multicart and pirate numbers stay bare rather than guessed.
constexpr MapperBoards kBoards[] = {
    {0, "NROM (NROM-128, NROM-256)"},
    {1, "SxROM (MMC1): SNROM, SUROM, SKROM, SLROM, SOROM, SXROM"},
    {2, "UxROM: UNROM, UOROM"},
    {3, "CNROM"},
    {4, "TxROM (MMC3), HKROM (MMC6)"},
    {5, "ExROM (MMC5)"},
    {6, "Front Fareast F4xxx"},
    {7, "AxROM: ANROM, AMROM, AOROM"},
    {8, "Front Fareast F3xxx"},
    {9, "PxROM (MMC2)"},
    {10, "FxROM (MMC4)"},
    {11, "Color Dreams"},
    {13, "CPROM"},
    {15, "K-1029 multicart"},
    {16, "Bandai FCG-1, FCG-2, LZ93D50 with 24C02"},
    {17, "Front Fareast F8xxx"},
    {18, "Jaleco SS88006"},
    {19, "Namco 129, Namco 163"},
    {21, "Konami VRC4a, VRC4c"},
    {22, "Konami VRC2a"},
    {23, "Konami VRC2b, VRC4e, VRC4f"},
    {24, "Konami VRC6a"},
    {25, "Konami VRC4b, VRC4d, VRC2c"},
    {26, "Konami VRC6b"},
    {28, "Action 53"},
    {30, "UNROM 512"},
    {32, "Irem G-101"},
    {33, "Taito TC0190"},
    {34, "BNROM, NINA-001"},
    {37, "PAL-ZZ (MMC3 multicart)"},
    {40, "NTDEC 2722"},
    {41, "Caltron 6-in-1"},
    {42, "FDS conversions (Ai Senshi Nicol, Mario Baby)"},
    {46, "Rumble Station 15-in-1"},
    {47, "NES-QJ (MMC3 multicart)"},
    {48, "Taito TC0690"},
    {50, "N-32 (SMB2J conversion)"},
    {56, "Kaiser KS202"},
    {64, "Tengen RAMBO-1"},
    {65, "Irem H3001"},
    {66, "GxROM: GNROM, MHROM"},
    {67, "Sunsoft-3"},
    {68, "Sunsoft-4"},
    {69, "Sunsoft FME-7, Sunsoft 5A, Sunsoft 5B"},
    {70, "Bandai 74161/7432"},
    {71, "Camerica BF9093, BF9097"},
    {72, "Jaleco JF-17, JF-26"},
    {73, "Konami VRC3"},
    {74, "MMC3 clone with CHR RAM (43-393, 860908C)"},
    {75, "Konami VRC1, Jaleco JF-22"},
    {76, "NAMCOT-3446 (Namco 108 family)"},
    {77, "Irem LROG017"},
    {78, "Irem 74HC161/32, Jaleco JF-16"},
    {79, "AVE NINA-03, NINA-06"},
    {80, "Taito X1-005"},
    {82, "Taito X1-017"},
    {85, "Konami VRC7"},
    {86, "Jaleco JF-13"},
    {87, "Jaleco JF-05 to JF-10, Konami and Taito CHR latch boards"},
    {88, "NAMCOT-3443 (Namco 108 family)"},
    {89, "Sunsoft-2 on the Sunsoft-3 board"},
    {92, "Jaleco JF-19, JF-21"},
    {93, "Sunsoft-2 on the Sunsoft-3R board"},
    {94, "UN1ROM"},
    {95, "NAMCOT-3425 (Namco 108 family)"},
    {96, "Bandai Oeka Kids"},
    {97, "Irem TAM-S1"},
    {99, "Vs. System"},
    {105, "NES-EVENT"},
    {112, "NTDEC ASDER"},
    {113, "NINA-03/NINA-06 multicart (HES, Sachen)"},
    {118, "TxSROM (MMC3): TKSROM, TLSROM"},
    {119, "TQROM (MMC3)"},
    {137, "Sachen 8259D"},
    {138, "Sachen 8259B"},
    {139, "Sachen 8259C"},
    {140, "Jaleco JF-11, JF-14"},
    {141, "Sachen 8259A"},
    {143, "Sachen TCA01"},
    {144, "Color Dreams (Death Race)"},
    {145, "Sachen SA-72007"},
    {146, "Sachen SA-016-1M"},
    {147, "Sachen TC-U01-1.5M"},
    {148, "Sachen SA-0037, Tengen 800008"},
    {149, "Sachen SA-0036"},
    {150, "Sachen SA-015, SA-630"},
    {152, "Bandai and Taito 74161/7432 with one-screen mirroring"},
    {153, "Bandai LZ93D50 with 8 KB save RAM"},
    {154, "NAMCOT-3453 (Namco 108 family)"},
    {155, "SxROM (MMC1A)"},
    {156, "Daou DIS23C01"},
    {157, "Bandai Datach Joint ROM System"},
    {158, "Tengen 800037"},
    {159, "Bandai LZ93D50 with 24C01"},
    {163, "Nanjing"},
    {168, "Racermate Challenge II"},
    {180, "UNROM with 74HC08 (Nichibutsu)"},
    {184, "Sunsoft-1"},
    {185, "CNROM with CHR protection"},
    {186, "Fukutake Study Box"},
    {188, "Bandai Karaoke Studio"},
    {190, "Magic Kid GooGoo"},
    {193, "NTDEC TC-112"},
    {206, "DxROM, Namco 108, 109, 118, 119, Tengen MIMIC-1"},
    {207, "Taito X1-005 with its mirroring lines"},
    {210, "Namco 175, Namco 340"},
    {228, "Active Enterprises (Action 52)"},
    {232, "Camerica BF9096 (Quattro)"},
    {234, "AVE D-1012 (Maxi 15)"},
    {240, "C&E (Sheng Huo Lie Zhuan)"},
    {241, "BxROM with save RAM"},
    {243, "Sachen SA-020A"},
    {244, "C&E Decathlon"},
    {246, "G0151-1"},
    {250, "Nitra (MMC3 clone)"},
};

constexpr bool inMapperOrder()
{
    for (size_t i = 1; i < std::size(kBoards); ++i)
        if (kBoards[i - 1].mapper >= kBoards[i].mapper)
            return false;
    return kBoards[0].mapper >= 0 && kBoards[std::size(kBoards) - 1].mapper <= 255;
}
static_assert(inMapperOrder(), "the lookup below needs one row per mapper, in mapper order, within 0..255");

} // namespace

const char* mapperBoards(int32_t mapper)
{
    const auto found = std::lower_bound(std::begin(kBoards), std::end(kBoards), mapper,
                                        [](const MapperBoards& row, int32_t n) { return row.mapper < n; });
    return found != std::end(kBoards) && found->mapper == mapper ? found->boards : nullptr;
}
