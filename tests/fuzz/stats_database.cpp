// The statistics database: the input is its four files, master, batting,
// pitching and fielding, one after the other with the byte 0x1E between
// them. Every player of the master file is read as the imports read him.
#include <string>

#include "setup/PlayerImport.h"
#include "replay/Rating.h"
#include "replay/RealLines.h"
#include "replay/StatsDatabase.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzLeague();
    std::filesystem::create_directories("db");
    const std::string input(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    for (const char* name : {"db/master.csv", "db/batting.csv", "db/pitching.csv", "db/fielding.csv"}) {
        const size_t end = start < input.size() ? input.find('\x1e', start) : std::string::npos;
        const std::string part = start < input.size() ? input.substr(start, end == std::string::npos ? end : end - start) : "";
        WriteFuzzFile(name, reinterpret_cast<const uint8_t*>(part.data()), part.size());
        start = end == std::string::npos ? input.size() : end + 1;
    }
    g_league->m_year = 1961;
    g_league->m_month = 4;
    g_league->m_dayOfMonth = 1;
    for (bool rookies : {false, true}) {
        if (!ReadStatsDatabase("db\\", 1961, rookies, nullptr)) continue;
        g_nextOutfieldPosition = 7;
        g_importLeagueSeason = LeagueSeasonOfLines(1961);
        for (int i = 1; i < g_importMasterLines.GetSize() && i <= 40; ++i) {
            const CString line = g_importMasterLines[i]->m_text;
            const CString id = ImportField(line, 0);
            CPlayer player;
            ReadMasterIdentity(&player, line, 1961);
            if (rookies) {
                ParseRookieFieldingLines(id, &player);
                ParseRookieBattingLines(id, &player);
                ParseRookiePitchingLines(id, &player);
                const CRookiePosition placed = RookiePosition(id);
                if (!player.m_isPitcher && placed.position >= 2 && placed.position <= 9)
                    player.m_position = static_cast<int16_t>(placed.position);
            } else {
                ParseFieldingLines(1961, id, &player);
                ParseBattingLines(1961, id, &player);
                ParsePitchingLines(1961, id, &player);
            }
            DeriveRatingsFromStats(&player);
            DeriveSecondaryRatingsFromStats(&player, 1);
            player.ComputeRatingGrades();
            player.ComputeRatingLevels();
            player.ComputeValueRatings();
        }
        g_importLeagueSeason = CLeagueSeason();
        EmptyImportLines();
    }
    return 0;
}
