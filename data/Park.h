#pragma once

#include <cstdint>

#include "data/RecordCodec.h"

// One ballpark: record n of Park.dat. The league's parks are numbered from 1.
class CPark {
public:
    static constexpr int kSize = 140;
    // What the park editor accepts and the load checks hold a record to.
    static constexpr int kMinFactor = 1;
    static constexpr int kMaxFactor = 200;
    static constexpr int kMaxFence = 999;  // feet
    static constexpr int kMaxWall = 99;    // feet
    static constexpr int kMaxCapacity = 250000;
    // The places a team can name as its home park (a byte); the park chooser's
    // 35 and the minor leagues' park are among them.
    static constexpr int kPlaces = 256;
    // The park of every minor-league game, and of a team the league's
    // structure gains.
    static constexpr int kMinorLeaguePark = 31;

    char m_name[40] = {};
    union {
        char m_picture[20];      // picture of the park in the graphics folder
        char m_pictureFile[20];
    };
    char m_gamePicture[20] = {};  // picture behind a watched game
    // Seven zones: left-field line, left, left-center, center, right-center,
    // right, right-field line.
    union {
        int16_t m_fenceDistances[7];
        int16_t m_fenceDistance[7];
    };
    union {
        int16_t m_wallHeights[7];
        int16_t m_wallHeight[7];
    };
    // 100 = neutral.
    union {
        int16_t m_factors[8];
        struct {
            int16_t m_avgFactor;
            int16_t m_hrFactor;
            int16_t m_avgVsRightFactor;
            int16_t m_doublesFactor;
            int16_t m_triplesFactor;
            int16_t m_hrVsRightFactor;
            int16_t m_avgVsLeftFactor;
            int16_t m_hrVsLeftFactor;
        };
    };
    int16_t m_type = 0;  // 0 open, 1 dome, 2 retractable roof
    uint8_t m_reserved126[4] = {};
    int16_t m_surface = 0;  // 0 grass, 1 artificial turf
    uint8_t m_reserved132[4] = {};
    int32_t m_capacity = 0;

    CPark() : m_picture{}, m_fenceDistances{}, m_wallHeights{}, m_factors{} {}

    void Save(int n);
    void Load(int n);
    // A place of Park.dat that was never written: every byte zero.
    bool IsEmptyPlace() const;

    template <class V>
    void Layout(V& v) {
        v.Text(0, m_name, 40);
        v.Text(40, m_picture, 20);
        v.Text(60, m_gamePicture, 20);
        v.Array(80, 2, m_fenceDistances);
        v.Array(94, 2, m_wallHeights);
        v.Array(108, 2, m_factors);
        v.Field(124, m_type);
        v.Raw(126, m_reserved126, 4);
        v.Field(130, m_surface);
        v.Raw(132, m_reserved132, 4);
        v.Field(136, m_capacity);
    }
};

class CLeague;

// Every park place of the league's Park.dat passes IsSoundParkRecord (a
// missing file, or places past its end, read as empty places), and every park
// the league's games are played in holds a park: the home park of each of its
// teams, and the minor leagues' park. A league without teams needs no park.
// Only reads (Park.dat and Teams.dat).
bool IsParkFileSound(const CLeague& league);
