#include "devsim/board_factory.h"

#include <functional>
#include <map>

#include "devsim/boards_active.h"
#include "devsim/boards_ave.h"
#include "devsim/boards_bandai.h"
#include "devsim/boards_camerica.h"
#include "devsim/boards_color_dreams.h"
#include "devsim/boards_fukutake.h"
#include "devsim/boards_irem.h"
#include "devsim/boards_jaleco.h"
#include "devsim/boards_konami.h"
#include "devsim/boards_namco.h"
#include "devsim/boards_nintendo.h"
#include "devsim/boards_sunsoft.h"
#include "devsim/boards_taito.h"
#include "devsim/boards_tengen.h"
#include "devsim/flash_nrom.h"
#include "devsim/nrom.h"
#include "devsim/unrom512.h"
#include "devsim/unrom512_rom.h"

namespace devsim {
namespace {

using Make = std::function<std::unique_ptr<Board>(Cartridge)>;
using Variants = std::vector<std::pair<std::string, Make>>;

template <typename T, typename... Args>
Make make(Args... args)
{
    return [=](Cartridge c) { return std::make_unique<T>(std::move(c), args...); };
}

const std::map<int, Variants>& catalogue()
{
    using N108 = Namco108Board::Wiring;
    using Bandai = BandaiFcgBoard::Kind;
    using Mmc3 = Mmc3Board::Wiring;
    static const std::map<int, Variants> boards = {
        {0, {{"NROM", make<NromBoard>()}}},
        {1, {{"MMC1", make<Mmc1Board>()}}},
        {2, {{"UxROM", make<UxromBoard>(false)}}},
        {3, {{"CNROM", make<CnromBoard>()}}},
        {4, {{"MMC3", make<Mmc3Board>(Mmc3::Standard)}}},
        {5, {{"MMC5", make<Mmc5Board>()}}},
        {7, {{"AOROM", make<AxromBoard>(false)}, {"AMROM", make<AxromBoard>(true)}}},
        {9, {{"MMC2", make<Mmc2Board>(false)}}},
        {10, {{"MMC4", make<Mmc2Board>(true)}}},
        {11, {{"Color Dreams", make<ColorDreamsBoard>()}}},
        {16, {{"LZ93D50", make<BandaiFcgBoard>(Bandai::Lz93d50)}, {"FCG", make<BandaiFcgBoard>(Bandai::Fcg)}}},
        {18, {{"SS88006", make<JalecoSs88006Board>()}}},
        {19, {{"Namco163", make<Namco163Board>()}}},
        {21, {{"VRC4a", make<Vrc24Board>(true, 1, 2, false)}, {"VRC4c", make<Vrc24Board>(true, 6, 7, false)}}},
        {22, {{"VRC2a", make<Vrc24Board>(false, 1, 0, true)}}},
        {23,
         {{"VRC2b", make<Vrc24Board>(false, 0, 1, false)},
          {"VRC4e", make<Vrc24Board>(true, 2, 3, false)},
          {"VRC4f", make<Vrc24Board>(true, 0, 1, false)}}},
        {24, {{"VRC6a", make<Vrc6Board>(false)}}},
        {25,
         {{"VRC4b", make<Vrc24Board>(true, 1, 0, false)},
          {"VRC4d", make<Vrc24Board>(true, 3, 2, false)},
          {"VRC2c", make<Vrc24Board>(false, 1, 0, false)}}},
        {26, {{"VRC6b", make<Vrc6Board>(true)}}},
        {30, {{"UNROM 512 ROM", make<Unrom512RomBoard>()}}},
        {32, {{"G-101", make<IremG101Board>()}}},
        {33, {{"TC0190", make<TaitoTc0190Board>()}}},
        {34, {{"BNROM", make<BnromBoard>()}, {"NINA-001", make<Nina001Board>()}}},
        {37, {{"PAL-ZZ", make<Mmc3Board>(Mmc3::PalZz)}}},
        {48, {{"TC0690", make<TaitoTc0190Board>()}}},
        {64, {{"RAMBO-1", make<TengenRambo1Board>()}}},
        {65, {{"H3001", make<IremH3001Board>()}}},
        {66, {{"GxROM", make<GxromBoard>()}}},
        {67, {{"Sunsoft-3", make<Sunsoft3Board>()}}},
        {68, {{"Sunsoft-4", make<Sunsoft4Board>()}}},
        {69, {{"FME-7", make<SunsoftFme7Board>()}}},
        {70, {{"74x161", make<Bandai74161Board>()}}},
        {71, {{"BF9093", make<CamericaBoard>(false)}, {"BF9097", make<CamericaBoard>(true)}}},
        {72, {{"JF-17", make<JalecoJf17Board>(false)}}},
        {73, {{"VRC3", make<Vrc3Board>()}}},
        {75, {{"VRC1", make<Vrc1Board>()}}},
        {76, {{"Namco108-2K", make<Namco108Board>(N108::TwoKilobyteChr)}}},
        {77, {{"Irem-77", make<Irem77Board>()}}},
        {78, {{"74x161-78", make<IremIf12Board>()}}},
        {79, {{"NINA-03/06", make<Nina03Board>()}}},
        {80, {{"X1-005", make<TaitoX1005Board>(false)}}},
        {82, {{"X1-017", make<TaitoX1017Board>()}}},
        {85, {{"VRC7a", make<Vrc7Board>(4)}, {"VRC7b", make<Vrc7Board>(3)}}},
        {86, {{"JF-13", make<JalecoJf13Board>()}}},
        {87, {{"74x139", make<Jaleco74139Board>()}}},
        {88, {{"Namco108-A16", make<Namco108Board>(N108::ChrA16FromA12)}}},
        {89, {{"Sunsoft-2 (3)", make<Sunsoft2On3Board>()}}},
        {92, {{"JF-19", make<JalecoJf17Board>(true)}}},
        {93, {{"Sunsoft-2 (3R)", make<Sunsoft2On3RBoard>()}}},
        {94, {{"UN1ROM", make<Un1romBoard>()}}},
        {95, {{"Namco108-95", make<Namco108Board>(N108::MirroringFromChr)}}},
        {96, {{"Oeka Kids", make<OekaKidsBoard>()}}},
        {97, {{"TAM-S1", make<IremTamS1Board>()}}},
        {113, {{"NINA multicart", make<NinaMulticartBoard>()}}},
        {118, {{"TxSROM", make<Mmc3Board>(Mmc3::Txsrom)}}},
        {119, {{"TQROM", make<Mmc3Board>(Mmc3::Tqrom)}}},
        {140, {{"JF-11/14", make<JalecoJf11Board>()}}},
        {146, {{"Sachen 3015", make<Nina03Board>()}}},
        {148, {{"SA-008-A", make<GxromBoard>(3, uint8_t{0x01}, uint8_t{0x07})}}},
        {152, {{"74x161-152", make<Bandai74161OneScreenBoard>()}}},
        {153, {{"LZ93D50+RAM", make<BandaiFcgBoard>(Bandai::Lz93d50WithRam)}}},
        {154, {{"Namco108-154", make<Namco108Board>(N108::ChrA16FromA12)}}},
        {155, {{"MMC1A", make<Mmc1Board>(true)}}},
        {159, {{"LZ93D50-24C01", make<BandaiFcgBoard>(Bandai::Lz93d50)}}},
        {180, {{"UNROM-180", make<UxromBoard>(true)}}},
        {184, {{"Sunsoft-1", make<Sunsoft1Board>()}}},
        {185,
         {{"CS0", make<CnromChipSelectBoard>(uint8_t{0})},
          {"CS1", make<CnromChipSelectBoard>(uint8_t{1})},
          {"CS2", make<CnromChipSelectBoard>(uint8_t{2})},
          {"CS3", make<CnromChipSelectBoard>(uint8_t{3})}}},
        {186, {{"Study Box", make<StudyBoxBoard>()}}},
        {188, {{"Karaoke Studio", make<KaraokeStudioBoard>()}}},
        {206, {{"Namco108", make<Namco108Board>(N108::Plain)}}},
        {207, {{"X1-005-207", make<TaitoX1005Board>(true)}}},
        {210, {{"Namco175", make<Namco175Board>()}}},
        {228, {{"Action 52", make<ActiveEnterprisesBoard>()}}},
        {232, {{"BF9096", make<CamericaQuattroBoard>()}}},
    };
    return boards;
}

} // namespace

std::vector<std::string> boardVariants(int mapper)
{
    std::vector<std::string> names;
    const auto found = catalogue().find(mapper);
    if (found != catalogue().end())
        for (const auto& [name, make] : found->second)
            names.push_back(name);
    return names;
}

std::vector<int> modelledMappers()
{
    std::vector<int> mappers;
    for (const auto& [mapper, variants] : catalogue())
        mappers.push_back(mapper);
    return mappers;
}

std::unique_ptr<Board> makeBoard(int mapper, Cartridge cartridge, const std::string& variant)
{
    const auto found = catalogue().find(mapper);
    if (found == catalogue().end())
        return nullptr;
    for (const auto& [name, make] : found->second) {
        if (variant.empty() || variant == name) {
            std::unique_ptr<Board> board = make(std::move(cartridge));
            board->powerOn();
            return board;
        }
    }
    return nullptr;
}

std::unique_ptr<Board> makeFlashBoard(int mapper, size_t prgSize, std::shared_ptr<SimClock> clock, uint64_t eraseMs)
{
    std::unique_ptr<Board> board;
    if (mapper == 0) {
        board = std::make_unique<FlashNromBoard>(std::move(clock), eraseMs, 0x8000, 0x2000);
    } else if (mapper == 30) {
        size_t chip = 0x20000;
        while (chip < 0x80000 && (prgSize == 0 || chip < prgSize))
            chip *= 2;
        board = std::make_unique<Unrom512Board>(std::move(clock), eraseMs, chip);
    }
    if (board)
        board->powerOn();
    return board;
}

} // namespace devsim
