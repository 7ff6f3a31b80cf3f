#pragma once

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/Globals.h"
#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "platform/crt/Random.h"
#include "platform/files/File.h"
#include "platform/files/Folder.h"
#include "tests/fixtures/LeagueFixture.h"
#include "tests/support/CallerSave.h"

// The raw generator value for which RandomInt(n) gives k.
inline int RFor(int n, int k) { return n <= 1 ? 0 : static_cast<int>((k - 1) * 32767.0 / (n - 1) + 0.5); }

inline void SetName(char* field, const char* text) {
    std::memset(field, 0, CPlayer::NAME_SIZE);
    std::memcpy(field, text, std::min<size_t>(std::strlen(text), CPlayer::NAME_SIZE));
}

// The built 4-team league with its own free agents put aside (no longer free
// agents), so that each test makes exactly the pool it needs.
class DraftLeague {
public:
    DraftLeague() : m_built(CBuiltLeague::SmallPlan()) {
        // The folder is the league's before it is opened, as one made by
        // Create League is.
        CreateFolder(LeagueFilePath("news"));
        m_built.Load();
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) g_allPlayers[i]->m_isFreeAgent = 0;
    }
    ~DraftLeague() { ClearRandomScript(); }

    // A new free agent appended to g_allPlayers. Position 1 makes a pitcher
    // with the given role.
    CPlayer* FreeAgent(const char* first, const char* last, int position, int value, int experience = 0, int role = 0) {
        auto* p = new CPlayer;
        SetName(p->m_firstName, first);
        SetName(p->m_lastName, last);
        p->m_position = static_cast<int16_t>(position);
        p->m_isPitcher = position == 1;
        p->m_pitcherRole = static_cast<uint8_t>(position == 1 ? (role ? role : 1) : 0);
        p->m_value = static_cast<uint16_t>(value);
        p->m_valueRatings[7] = static_cast<uint16_t>(value);
        p->m_valueRatings[8] = static_cast<uint16_t>(value);
        p->m_experience = static_cast<int16_t>(experience);
        p->m_age = 22;
        p->m_bats = 'R';
        p->m_throws = 'R';
        p->m_isFreeAgent = 1;
        p->m_realLifeRegular = 1;
        g_allPlayers.Add(p);
        p->m_id = static_cast<int16_t>(g_allPlayers.GetSize());
        return p;
    }

    void SetCity(int number, const char* city) {
        CCallerSave save;  // a change of League Setup
        CTeam team;
        team.Load(number);
        std::memset(team.m_city, 0, sizeof team.m_city);
        std::memcpy(team.m_city, city, std::strlen(city));
        team.Save(number);
    }

    std::string File(const char* name) const { return FileAt(LeagueFilePath(name)); }
    // A file a screen writes to show it (ShownFilePath).
    std::string ShownFile(const char* name) const { return FileAt(ShownFilePath(name)); }
    static std::string FileAt(const CString& path) {
        std::string text;
        FILE* file = FileOpen(path, "rb");
        if (!file) return text;
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
        fclose(file);
        return text;
    }
    std::vector<std::string> Lines(const char* name) const {
        std::vector<std::string> lines;
        std::stringstream s(File(name));
        std::string line;
        while (std::getline(s, line)) lines.push_back(line);
        return lines;
    }

    CBuiltLeague m_built;
};
