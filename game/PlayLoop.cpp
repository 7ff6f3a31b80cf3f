/*
 * Plays a game from setup to the closing statistics. A turn of PlayGame's loop lets the computer
 * substitute, gathers the decisions of both sides, then settles a play on the bases or a plate
 * appearance and waits for a key. NextBatter closes a finished play: it moves the batting order
 * on, tests for the end of the game and changes sides after the third out. The two work through
 * shared flags: m_playHandled marks a play that needs no plate appearance, m_batterStays keeps the
 * same man at bat, and m_gameOver ends the loop.
 */
#include "game/Game.h"
#include "narration/PlayEvents.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/Mouse.h"
#include "platform/input/Messages.h"

// Returns early whenever m_quit is set, so a game broken off never reaches the player of the game
// or the result statistics at the bottom.
void CGame::PlayGame() {
    if (!m_readyToPlay) return;
    // The program was told to end while the game was being set up, or the
    // user turned back before it began: it is quit before its first pitch.
    if (QuitRequested() || m_turnedBack) {
        m_quit = 1;
        m_gameOver = 0;
        return;
    }
    // The copies of an internet league settle the records the day's games
    // tie by the games' order, whichever of them they meet first.
    if (g_league->m_internetLeague)
        m_recordTakers.SetGameOrder(GameOrder(GameMonth(), GameDayOfMonth(), m_gameNumber));
    if (g_league->m_writeGameLogs) {
        WriteLogLine("~");
        m_halfHeaderPending = 1;
    }
    do {
        m_redrawNeeded = 0;
        if (!m_managerSettingsLoaded) {
            m_managerSettingsLoaded = 1;
            LoadManagerSettings();
        }
        m_scoredRunners.RemoveAll();
        if (!m_simulating) DrawGameScreen();
        m_redrawNeeded = 0;
        m_pbpLineCount = 1;

        // m_playHandled still holds the last turn's value here, so after a steal or wild pitch
        // with the same man at bat the computer does not substitute again. The fielding side goes
        // first, which lets the pinch-hitting choice below follow any change of pitcher.
        if (!m_humanSubstitutions[m_fieldingSide] && !m_playHandled) {
            if (ShouldChangePitcher(m_fieldingSide)) ChangePitcher(m_fieldingSide);
            m_substituteChosen = 0;
            m_chosenSubstitute = nullptr;
            m_redrawNeeded = 1;
        }
        AnnounceSubstitutions();
        if (!m_humanSubstitutions[m_battingSide] && !m_playHandled) {
            if (ShouldPinchHit(m_battingSide)) PinchHit(m_battingSide);
            m_substituteChosen = 0;
            m_chosenSubstitute = nullptr;
            m_redrawNeeded = 1;
            if (ShouldPinchRun(m_battingSide)) PinchRun(m_battingSide);
            m_redrawNeeded = 1;
        }

        // The inning the user asked to simulate to has come: hand control back. m_savedHumanFlags
        // holds four flags a side, so side 1's substitution flag is at 1 * 4 + 2 = 6.
        if (m_simUntilPending && m_inning == m_simUntilInning) {
            m_simulating = 0;
            m_simUntilPending = 0;
            for (int side = 0; side < 2; ++side) {
                m_humanOffense[side] = m_savedHumanFlags[side * 4 + 0];
                m_humanDefense[side] = m_savedHumanFlags[side * 4 + 1];
                m_humanSubstitutions[side] = m_savedHumanFlags[side * 4 + 2];
                m_humanBaseRunning[side] = m_savedHumanFlags[side * 4 + 3];
            }
            for (int& change : m_pendingDefensiveChanges) change = 0;
            m_pitchingChangePending = 0;
            if (g_backgroundSurface) LoadBitmapToSurface(g_backgroundSurface, 800, 600, g_appFolder + "Graphics\\bb1.bmp");
            DrawGameScreen();
            for (CPlayer* pitcher : m_currentPitchers)
                if (pitcher) pitcher->m_introduced = 1;
        }

        for (int& change : m_pendingDefensiveChanges) change = 0;
        // Cleared only now, since the substitution steps above had to see how the last play ended.
        m_playHandled = 0;
        if (!m_simulating && m_redrawNeeded) DrawGameScreen();

        // With no human on offense or defense nothing below would stop a watched game, so it asks
        // before every play.
        bool anyHuman = m_humanOffense[0] || m_humanOffense[1] || m_humanDefense[0] || m_humanDefense[1];
        if (!anyHuman && !m_simUntilPending && !m_simulating) {
            AskContinue();
            if (m_quit) return;
        }

        // Run after each question, because the answer may have asked for simulation. It clears the
        // human flags so that the computer makes the rest of this play's decisions too; they must
        // already be in m_savedHumanFlags, from which they are restored later.
        auto simulateCheck = [this]() {
            if (m_simUntilPending && !m_simulating) {
                m_simulating = 1;
                for (int side = 0; side < 2; ++side)
                    m_humanOffense[side] = m_humanDefense[side] = m_humanSubstitutions[side] = m_humanBaseRunning[side] = 0;
            }
        };
        // The order is pitcher, alignment, offense, with the computer deciding after each
        // question. m_restartDecisions sends control back to the pitcher's question, and it is
        // cleared first so that the loop does not restart forever.
        for (;;) {
            AskPitcherOption();
            if (m_quit) return;
            simulateCheck();
            MakeComputerDecision(1);
            AskAlignment();
            if (m_quit) return;
            simulateCheck();
            if (m_restartDecisions) {
                m_restartDecisions = 0;
                continue;
            }
            MakeComputerDecision(2);
            AskOffenseOption();
            if (m_quit) return;
            simulateCheck();
            if (m_restartDecisions) {
                m_restartDecisions = 0;
                continue;
            }
            MakeComputerDecision(3);
            break;
        }

        m_menu = 4;
        if (!m_simulating) {
            m_pbpLineCount = 1;
            DrawGameScreen();
            m_pbpLines.DeleteAll();
        }

        // An intentional walk leaves no room for a steal or a wild pitch. The other plays return
        // true when they have settled the turn, and then no plate appearance is drawn.
        if (m_pitcherOption != OPT_INTENTIONAL_WALK) {
            bool settled = false;
            switch (m_offenseOption) {
                case OPT_HIT_AND_RUN: settled = PlayHitAndRun(); break;
                case OPT_STEAL_SECOND: settled = AttemptStealOfSecond(); break;
                case OPT_STEAL_THIRD: settled = AttemptStealOfThird(false); break;
                case OPT_DOUBLE_STEAL: settled = AttemptStealOfThird(true); break;
                default: break;
            }
            if (settled) m_playHandled = 1;
            if (m_offenseOption == OPT_SWING_AWAY) {
                // Kinds 0, 1 and 2 are tried in turn, and the first that happens stops the rest,
                // so one pitch brings at most one of them.
                if (CheckWildPitchPassedBallBalk(0)) m_playHandled = 1;
                if (!m_playHandled && CheckWildPitchPassedBallBalk(1, true)) m_playHandled = 1;
                if (!m_playHandled && CheckWildPitchPassedBallBalk(2, true)) m_playHandled = 1;
            }
        }

        UpdateLeadState();
        if (m_playHandled) m_pbpPaneUsed = 0;
        if (!m_playHandled) {
            int outcome = DrawPlateAppearanceOutcome();
            ResolvePlateAppearance(outcome);
            UpdateLeadState();
            if (!m_playHandled) NextBatter();
        }
        // A run on the bases can win the game for the side batting last. NextBatter is where the
        // game is ended, and a handled play would otherwise pass it by, so m_batterStays forces
        // the call.
        if (m_inning >= 9 && m_battingSide == 1 && m_runs[1] > m_runs[0] && m_playHandled) m_batterStays = 1;
        if (m_batterStays) NextBatter();
        UpdateLeadState();

        if (!m_simulating && !m_skipKeyPrompt) {
            // Set to 1 so that EmitPlayEvent adds the prompt below the lines of the play instead
            // of clearing them. EmitPlayEvent leaves it at 1, so it is put back to 0 for the next
            // play to start on an empty pane.
            m_pbpPaneUsed = 1;
            EmitPlayEvent(PLAY_KEY_PROMPT);
            m_pbpPaneUsed = 0;
            m_skipKeyPrompt = 0;
            m_pbpLineCount = 1;
            WaitForKeyOrClick();
        }
        m_scoredRunners.RemoveAll();
    } while (!m_gameOver);

    ChoosePlayerOfTheGame();
    CreditGameResultStats();
}

// Called once a play is over, also when the same man bats on (m_batterStays). The per-play flags
// must be reset here, before the next turn reads them.
void CGame::NextBatter() {
    // A runner of the rebuilt outs who was put out on the bases has made his
    // out already: he counts no more.
    std::erase_if(m_errorOutRunners, [this](const CPlayer* runner) {
        return runner != m_runnerOnFirst && runner != m_runnerOnSecond && runner != m_runnerOnThird;
    });
    m_carriedRunners.KeepOnly(m_runnerOnFirst, m_runnerOnSecond, m_runnerOnThird);
    m_reachedOnError = 0;
    m_outcomeChanged = 0;
    m_hitAndRunOn = 0;
    m_noRbi = 0;
    m_runnersInScoringPosition = 0;
    m_runnerSpecialCase = 0;
    m_skipKeyPrompt = 0;
    m_closeAndLate = 0;
    m_stealPitch[0] = m_stealPitch[1] = 0;
    m_stealAttempted = 0;
    m_hitAndRunTried = 0;

    // What was drawn for this batter holds while he stays at the plate, but not past the end of
    // the half inning.
    if (!m_batterStays || m_outs >= 3) m_buntDrawn = m_yearWalkDrawn = 0;
    // The spot runs from 0 to 8, so after 8 comes 0. A batter who stays when the third out is made
    // on the bases keeps his spot and leads off his side's next inning.
    if (!m_batterStays) {
        ++m_battingSpot[m_battingSide];
        if (m_battingSpot[m_battingSide] >= 9) m_battingSpot[m_battingSide] = 0;
    }
    m_batterStays = 0;

    // Side 1 bats last, so a lead in the ninth or later ends the game at once, whatever the outs.
    if (m_inning >= 9 && m_battingSide == 1 && m_runs[1] > m_runs[0]) m_gameOver = 1;
    m_rbiRunScored = 0;
    if (m_gameOver) EmitPlayEvent(PlayEventCode(PLAY_GAME_OVER));
    m_runsOnPlay = 0;
    m_playRbi = 0;

    if (m_outs >= 3) {
        m_inningStrikeouts = 0;
        // Keeps the play's lines on the pane, with the end of the half inning printed under them.
        m_pbpPaneUsed = 1;
        // A new half inning lets the computer substitute again at the top of PlayGame's loop.
        m_playHandled = 0;
        // Side 1 has had its last outs and trails. A tie goes on to another inning, up to
        // kLastInning, where the game ends even when tied.
        if (m_inning >= 9 && m_battingSide == 1 && m_runs[1] < m_runs[0]) m_gameOver = 1;
        if (m_inning >= kLastInning && m_battingSide == 1) m_gameOver = 1;
        if (!m_gameOver) EmitPlayEvent(PlayEventCode(PLAY_END_OF_HALF_INNING));
        if (m_battingSide == 1) ++m_inning;
        int oldFielding = m_fieldingSide;
        m_fieldingSide = m_battingSide;
        m_battingSide = oldFielding;
        // Tested again after the sides change: if side 1 leads 4 to 3 after the top of the ninth,
        // the bottom is not played.
        if (m_inning >= 9 && m_battingSide == 1 && m_runs[1] > m_runs[0]) m_gameOver = 1;
        if (m_gameOver) EmitPlayEvent(PlayEventCode(PLAY_GAME_OVER));
        m_pbpPaneUsed = 1;
        m_inningExtendedByError = 0;
        m_errorOutRunners.clear();
        m_errorOutRunsScored = 0;
        m_carriedRunners.Clear();
        m_lastOutcome = m_previousOutcome = 10;
        m_outs = 0;
        m_runnerOnFirst = m_runnerOnSecond = m_runnerOnThird = nullptr;
        if (m_gameOver) return;

        m_pitcher = FieldingTeam()->m_fielders[0];
        if (m_battingSide == 0) ++m_innings;
        CTeam* fielding = FieldingTeam();
        // Men who pinch-hit or pinch-ran have no place in the field yet. Their position is set to
        // 0, then the user or the computer fills the defense.
        if (!IsLineupComplete(fielding, true)) {
            for (int spot = 0; spot < 9; ++spot) {
                int position = fielding->m_battingOrder[spot].m_position;
                if (position == POS_PH || position == POS_PR) fielding->m_battingOrder[spot].m_position = 0;
            }
            m_currentTeam = fielding;
            if (m_humanSubstitutions[m_fieldingSide]) {
                RunLineupScreen(fielding, false);
                m_skipKeyPrompt = 1;
            } else {
                if (!IsLineupComplete(fielding, false)) ReformDefense();
                MakeLateDefensiveReplacements(m_fieldingSide);
            }
            // Read again, as the new defense may have another man in the pitcher's place.
            m_pitcher = fielding->m_fielders[0];
        }
        if (g_league->m_writeGameLogs && !m_gameOver) m_halfHeaderPending = 1;
    }

    m_balls = 0;
    m_strikes = 0;
    CTeam* batting = BattingTeam();
    m_batter = batting->FindPlayer(batting->m_battingOrder[m_battingSpot[m_battingSide]].m_playerId);
    if (m_batter) {
        m_batter->m_reachedOnError = 0;
        m_batter->m_logHeaderWritten = 0;
    }
    m_battedBallType = 0;
    m_pbpPaneUsed = 0;
    UpdateBullpenWarmup();
    AnnounceInGameMilestones();
}

// Counts one step per call for the sides a human manages, also while they are being simulated. A
// man warming up gains one and a man sitting down loses one, never below 0.
void CGame::UpdateBullpenWarmup() {
    if (!m_warmupRule) return;
    for (int side = 0; side < 2; ++side) {
        bool human = m_humanSubstitutions[side] || (m_simulating && m_savedHumanFlags[side * 4 + 2]);
        if (!human) continue;
        CTeam* team = m_teams[side];
        m_currentTeam = team;
        for (int i = 0; i < team->m_roster.GetSize(); ++i) {
            CPlayer* player = team->m_roster[i];
            if (!player) continue;
            int status = player->m_gameStatus;
            if (status != STATUS_AVAILABLE && status != STATUS_TIRED && status != STATUS_DAY_TO_DAY) continue;
            if (player->m_warmingUp)
                ++player->m_bullpenPitches;
            else if (player->m_bullpenPitches > 0)
                --player->m_bullpenPitches;
            // Warm from 3 to 9. At 10 he has thrown too long: he is no longer warm and his limit
            // drops to 15, until rest brings him back to 9.
            player->m_warm = (player->m_bullpenPitches >= 3 && player->m_bullpenPitches <= 9) ? 1 : 0;
            if (player->m_bullpenPitches >= 10)
                player->m_pitchLimit = 15;
            else
                SetPitchLimit(player);
        }
        CPlayer* current = m_currentPitchers[side];
        if (current) {
            if (current->m_bullpenPitches > 3)
                current->m_warm = 1;
            else
                ++current->m_bullpenPitches;
        }
    }
}

// Makes up a count that fits an outcome already drawn: a walk comes with three balls, a strikeout
// with two strikes.
void CGame::SetDisplayCount(int outcome) {
    if (outcome == OUTCOME_WALK) {
        m_balls = 3;
        int r = RandomInt(100);
        m_strikes = r < 10 ? 0 : (r < 60 ? 1 : 2);
    } else if (outcome == OUTCOME_STRIKEOUT) {
        m_strikes = 2;
        int r = RandomInt(100);
        m_balls = r < 25 ? 0 : (r < 60 ? 1 : (r < 85 ? 2 : 3));
    } else {
        int r = RandomInt(100);
        if (r < 60) {
            m_balls = RandomInt(4) - 1;
            m_strikes = RandomInt(3) - 1;
        } else {
            m_balls = RandomInt(3) - 1;
            m_strikes = RandomInt(2) - 1;
        }
        // A count of 3 and 0 becomes 2 and 0, except for a strong home run hitter in a close game.
        if (m_balls == 3 && m_strikes == 0) {
            bool slugger = m_batter && m_batter->m_battingGrades[CPlayer::GRADES_OVERALL][CPlayer::RATING_HR] >= 9;
            if (!(slugger && IsCloseGame())) m_balls = 2;
        }
    }
    // Pitches thrown during a steal attempt are added last and capped: 2 and 1 with one more of
    // each shows 3 and 2, while a walk's three balls stay at three.
    m_balls += m_stealPitch[0];
    m_strikes += m_stealPitch[1];
    if (m_balls > 3) m_balls = 3;
    if (m_strikes > 2) m_strikes = 2;
}

// Returns only after the key or button is let go, so that one press does not also answer the next
// prompt.
void WaitForKeyOrClick() {
    for (;;) {
        PollMouse();
        MSG msg;
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE) && msg.message == WM_KEYDOWN) {
            for (;;) {
                if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE) && msg.message == WM_KEYUP) return;
            }
        }
        if (MouseButtonDown()) {
            WaitMouseRelease();
            return;
        }
    }
}
