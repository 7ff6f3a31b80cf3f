// Name forms, the pitch preamble and strikeouts.

#include <cstring>

#include "tests/narration/NarrationFixture.h"

using Texts = std::vector<std::string>;

// Without a nickname there is a single draw of ten, where 1 gives the first name and 2 the full
// name. With one, a coin comes first: heads uses the nickname and ends there, tails goes on to the
// draw of ten. An extra or missing coin would shift all the draws that follow a name in a script.
TEST_F(NarrationTest, NameFormDrawsItsCoinOnlyForANickname) {
    CPlayer* batter = game.m_batter;
    Script(Draws().Int(10, 2));
    EXPECT_EQ(std::string(game.NarrationName(batter)), "Bob Kent");
    EXPECT_TRUE(DrawsUsedUp());

    Script(Draws().Int(10, 1));
    EXPECT_EQ(std::string(game.NarrationName(batter)), "Bob");
    EXPECT_TRUE(DrawsUsedUp());

    // The batter is made anew for each test, so the nickname does not reach the others.
    std::strncpy(batter->m_nickname, "Boomer", CPlayer::NAME_SIZE);
    Script(Draws().Heads());
    EXPECT_EQ(std::string(game.NarrationName(batter)), "Boomer");
    EXPECT_TRUE(DrawsUsedUp());
    // 7 gives the full name just as 2 does, so several draws share that form.
    Script(Draws().Tails().Int(10, 7));
    EXPECT_EQ(std::string(game.NarrationName(batter)), "Bob Kent");
    EXPECT_TRUE(DrawsUsedUp());
}

TEST_F(NarrationTest, NameFieldsFilledToTheirWidthAreReadWithTheirBound) {
    // The literal has 15 letters, and they fill the field exactly, so a changed NAME_SIZE needs a
    // literal of the new length. A reader that looked for a zero byte would run on past the field.
    std::memcpy(game.m_batter->m_lastName, "Abcdefghijklmno", CPlayer::NAME_SIZE);  // no terminator
    Script(Draws().Int(10, 2));
    EXPECT_EQ(std::string(game.NarrationName(game.m_batter)), "Bob Abcdefghijklmno");
}

// The swing is a chain of up to four coins, where tails moves on to the next wording and heads
// stops. Tails, tails, heads gives "Bob Kent swings ..." again, as a first heads does. A name form
// is drawn last, and just for wordings that use the name.
TEST_F(NarrationTest, ExclamationsAndSwings) {
    const char* exclamations[5] = {"Holy Cow !!", "WOW !", "My, oh my !", "Unbelievable !", "Oh Man !"};
    for (int k = 1; k <= 5; ++k) {
        Script(Draws().Int(5, k));
        game.NarrateExclamation();
        EXPECT_EQ(Lines(), Texts{exclamations[k - 1]});
        EXPECT_TRUE(DrawsUsedUp());
    }
    struct Case {
        Draws draws;
        const char* line;
    } cases[] = {
        {Draws().Heads().FullName(), "Bob Kent swings ..."},
        {Draws().Tails().Heads(), "swung on ..."},
        {Draws().Tails().Tails().Heads().FullName(), "Bob Kent swings ..."},
        {Draws().Coins({false, false, false, true}), "a swing ..."},
        {Draws().Coins({false, false, false, false}).FullName(), "Bob Kent swings at it..."},
    };
    for (auto& c : cases) {
        Script(c.draws);
        game.NarrateSwing();
        EXPECT_EQ(Lines(), Texts{c.line});
        EXPECT_TRUE(DrawsUsedUp());
    }
}

TEST_F(NarrationTest, PreambleOutsLine) {
    // No out: "no" in the plural forms.
    game.m_outs = 0;
    // The coins are, in order: no introduction, "outs" rather than "down", and the outs are told.
    // Then 1 of 2 writes the count as "1 and 1", and 4 of 11 picks the plain pitch line.
    Script(Draws().Tails().Heads().Heads().Int(2, 1).Int(11, 4));
    game.NarratePitchPreamble();
    EXPECT_EQ(Lines(), (Texts{"There are no outs.", "The 1 and 1 pitch ..."}));
    EXPECT_TRUE(DrawsUsedUp());

    game.m_outs = 2;
    // Tails on the second coin now gives "down"; the third coin, heads, still decides that the
    // line is told.
    Script(Draws().Tails().Tails().Heads().Int(2, 2).Int(11, 4));
    game.NarratePitchPreamble();
    EXPECT_EQ(Lines(), (Texts{"There are 2 down.", "The 1-1 pitch ..."}));
    EXPECT_TRUE(DrawsUsedUp());

    // One out: the singular form, without a coin for the form.
    game.m_outs = 1;
    Script(Draws().Tails().Heads().Int(2, 2).Int(11, 4));
    game.NarratePitchPreamble();
    EXPECT_EQ(Lines(), (Texts{"There is 1 out.", "The 1-1 pitch ..."}));
    EXPECT_TRUE(DrawsUsedUp());

    // The second batter of the first inning never hears the outs.
    game.m_inning = 1;
    game.m_battingSpot[0] = 1;
    // The same script told the outs a moment ago. Here its heads is drawn but has no effect, so
    // the number of draws does not depend on the inning.
    Script(Draws().Tails().Heads().Int(2, 2).Int(11, 4));
    game.NarratePitchPreamble();
    EXPECT_EQ(Lines(), Texts{"The 1-1 pitch ..."});
    EXPECT_TRUE(DrawsUsedUp());
}

// Forms 5 to 8 carry the count inside their own line, while the others here announce it first.
// Draws 9, 10 and 11 lead to the windup, where a further draw of three picks the wording before
// the pitcher's name form is drawn. Draw 4, the plain line, is covered by the preamble the other
// tests use.
TEST_F(NarrationTest, PreamblePitchForms) {
    game.m_balls = 3;
    game.m_strikes = 2;
    struct Case {
        Draws draws;
        Texts lines;
    } cases[] = {
        {Draws().Int(11, 1), {"The count is 3-2 ...", "the payoff pitch ..."}},
        {Draws().Int(11, 2).FullName(), {"The count is 3-2 ...", "Tom Glade pitches ..."}},
        {Draws().Int(11, 3).FullName(), {"The count is 3-2 ...", "Tom Glade delivers ..."}},
        {Draws().Int(11, 5).FullName(), {"Here is the 3-2 pitch to Bob Kent ..."}},
        {Draws().Int(11, 6).FullName(), {"The 3-2 pitch to Bob Kent ..."}},
        {Draws().Int(11, 7).FullName(), {"The 3-2 from Tom Glade ..."}},
        {Draws().Int(11, 8).FullName(), {"Bob Kent waits for the 3-2 pitch ..."}},
        {Draws().Int(11, 9).Int(3, 1).FullName(), {"The count is 3-2 ...", "Tom Glade winds up ...", "here it comes ..."}},
        {Draws().Int(11, 10).Int(3, 2).FullName(), {"The count is 3-2 ...", "Tom Glade winds and deals ..."}},
        {Draws().Int(11, 11).Int(3, 3).FullName(), {"The count is 3-2 ...", "Tom Glade kicks and fires ..."}},
    };
    for (auto& c : cases) {
        // The coin for the style of the count is drawn on a full count too. One out and empty
        // bases keep the line about runners going out of these cases.
        Script(Draws().Tails().Tails().Int(2, 2).Add(c.draws));
        game.NarratePitchPreamble();
        EXPECT_EQ(Lines(), c.lines);
        EXPECT_TRUE(DrawsUsedUp());
    }
}

TEST_F(NarrationTest, PreambleBalkRunnersGoingAndIntroductions) {
    // A balk always takes the windup form, here from the stretch.
    game.m_eventType = 39;
    game.m_runnerOnFirst = m_first.get();
    // The 1 of 11 would pick another form, but the balk overrides it after it is drawn, so the
    // value has to stay in the script. The draw of three, the pitcher's name and a coin for the
    // balk call follow.
    Script(Draws().Tails().Tails().Int(2, 2).Int(11, 1).Int(3, 1).FullName().Tails());
    game.NarratePitchPreamble();
    EXPECT_EQ(Lines(), (Texts{"The count is 1-1 ...", "Tom Glade from the stretch ...", "here it comes ...",
                              "hey, the ump called a balk !"}));
    EXPECT_TRUE(DrawsUsedUp());

    // Two outs, full count: the runners are going.
    game.m_eventType = 9;
    game.m_outs = 2;
    game.m_balls = 3;
    game.m_strikes = 2;
    // With two outs the second tails picks "down" and the third leaves the outs untold. The name
    // at the end belongs to the lone runner.
    Script(Draws().Tails().Tails().Tails().Int(2, 2).Int(11, 4).FullName());
    game.NarratePitchPreamble();
    EXPECT_EQ(Lines(), (Texts{"The 3-2 pitch ...", "Al Rios is going ..."}));
    EXPECT_TRUE(DrawsUsedUp());
    game.m_runnerOnSecond = m_second.get();
    // Two runners get the plural line, so no name form is drawn.
    Script(Draws().Tails().Tails().Tails().Int(2, 2).Int(11, 4));
    game.NarratePitchPreamble();
    EXPECT_EQ(Lines(), (Texts{"The 3-2 pitch ...", "the runners are going ..."}));

    // (The introduction, which waits for a key, is tested with its own lines.)
}

TEST_F(NarrationTest, CalledThirdStrikeWithEjection) {
    game.m_batterEjected = 1;
    Script(Draws()
               .Heads()              // corner phrases take "he sends a strike "
               .Add(Preamble())
               .Int(100, 10)         // L 9: outside corner
               .Int(6, 3).FullName() // rung up
               .Int(10, 5)           // the complaint comes anyway: he is ejected
               .Tails()
               .FullName()
               .Int(10, 1)
               .Int(5, 2));          // exclamation
    // Both lines that name the batter draw their own name form, hence FullName twice. The 2 of 5
    // at the end picks "WOW !" from the exclamation table.
    game.NarrateCalledThirdStrike();
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), "he sends a strike on the outside corner ...",
                              "and Bob Kent is rung up ...", "Oh, he yells some words at the ump ...",
                              "But the man in blue just turns his back.", "But Bob Kent is really angry ...",
                              "he gets into the face of the ump ...", "He slams into him ...",
                              "and gets ejected immediately !!!", "WOW !"}));
    EXPECT_TRUE(DrawsUsedUp());

    game.m_batterEjected = 0;
    // Draw 41 is L 40, the inside corner, and tails drops the "he sends a strike" opening. The 4
    // of 6 names the pitcher instead of the batter, and with no ejection the 2 of 10 ends the
    // narration without a complaint.
    Script(Draws().Tails().Add(Preamble()).Int(100, 41).Int(6, 4).FullName().Int(10, 2));
    game.NarrateCalledThirdStrike();
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), "on the inside corner ...", "and Tom Glade strikes him out looking ..."}));
    EXPECT_TRUE(DrawsUsedUp());
}

TEST_F(NarrationTest, SwingingThirdStrike) {
    // The checked swing names the batter, so the strikeout says "he".
    Script(Draws()
               .Add(Preamble())
               .Int(10, 10)
               .Int(4, 3).FullName()
               .Int(3, 2)
               .Heads()
               .Int(5, 1));
    // One name form is drawn, for the checked swing; the "he" of the strikeout line needs none.
    game.NarrateSwingingThirdStrike();
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), "Bob Kent checks his swing ...", "but the ump says he went to far.",
                              "and he goes down swinging ..."}));
    EXPECT_TRUE(DrawsUsedUp());

    // Otherwise the batter's name form is drawn even when the pitcher is named.
    Script(Draws().Add(Preamble()).Int(10, 1).Int(4, 1).Int(4, 3).Tails().Int(5, 4).FullName());
    // The line uses the pitcher's last name alone, which takes no draw, so the FullName at the end
    // is the batter's and leaves no trace in the text.
    game.NarrateSwingingThirdStrike();
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), "he swings too early.", "Glade strikes him out ..."}));
    EXPECT_TRUE(DrawsUsedUp());

    // Tails and heads after the 8 of 10 form the "swung on ..." path of the swing. One of the two
    // name forms is the batter's, drawn but not printed; the other gives "Tom Glade".
    Script(Draws().Add(Preamble()).Int(10, 8).Tails().Heads().Tails().Tails().Int(5, 5).FullName().FullName());
    game.NarrateSwingingThirdStrike();
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), "swung on ...", "and missed !", "Tom Glade gets the K ..."}));
    EXPECT_TRUE(DrawsUsedUp());
}

// The stored count does not yet hold the strikeout being told, so 5 is announced as number 6, 8 as
// 9 and 10 as 11. The game is marked as not counted to keep record lines out.
TEST_F(NarrationTest, StrikeoutTotalsOfThePitcher) {
    game.m_notCounted = 1;
    // The sixth strikeout is told on heads only.
    game.m_pitcher->m_gamePitching.m_strikeouts = 5;
    Script(Draws().Tails());
    game.NarrateStrikeoutTotals();
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(DrawsUsedUp());
    Script(Draws().Heads().Int(3, 2).FullName());
    game.NarrateStrikeoutTotals();
    EXPECT_EQ(Lines(), Texts{"That`s K number 6 for Tom Glade."});
    EXPECT_TRUE(DrawsUsedUp());

    // The ninth is always told; the coin is drawn all the same.
    game.m_pitcher->m_gamePitching.m_strikeouts = 8;
    // Tails would silence the sixth strikeout but not the ninth. The third wording prints the
    // pitcher's full name without a draw for it, so no FullName follows.
    Script(Draws().Tails().Int(3, 3));
    game.NarrateStrikeoutTotals();
    EXPECT_EQ(Lines(), Texts{"Tom Glade has fanned 9 men today."});
    EXPECT_TRUE(DrawsUsedUp());

    // From the eleventh on an exclamation follows; the side struck out first.
    game.m_pitcher->m_gamePitching.m_strikeouts = 10;
    game.m_inningStrikeouts = 3;
    // In order: the name for the line about the side, the coin that no longer matters, the
    // wording, the name again and the exclamation.
    Script(Draws().Int(10, 2).Tails().Int(3, 1).Int(10, 2).Int(5, 5));
    game.NarrateStrikeoutTotals();
    EXPECT_EQ(Lines(), (Texts{"Tom Glade strikes out the side !", "Tom Glade has struck out 11 today.", "Oh Man !"}));
    EXPECT_TRUE(DrawsUsedUp());
}

// As with the pitcher, the stored count is one behind: 2 tells of the third strikeout. The lines
// for three and five take no draws and use the last name; the one for four draws a name form, a
// coin and an exclamation. A sixth, from a stored 5, is passed over in silence. The pitcher's own
// count is left alone, so he adds no lines.
TEST_F(NarrationTest, StrikeoutTotalsOfTheBatter) {
    game.m_notCounted = 1;
    game.m_batter->m_gameBatting.m_strikeouts = 2;
    Script(Draws());
    game.NarrateStrikeoutTotals();
    EXPECT_EQ(Lines(), (Texts{"Kent has struck out three times ...", "that`s the hat-trick !"}));
    game.m_batter->m_gameBatting.m_strikeouts = 3;
    Script(Draws().FullName().Heads().Int(5, 1));
    game.NarrateStrikeoutTotals();
    EXPECT_EQ(Lines(), (Texts{"Bob Kent has struck out four times ...", "that`s the golden sombrero !", "Holy Cow !!"}));
    EXPECT_TRUE(DrawsUsedUp());
    game.m_batter->m_gameBatting.m_strikeouts = 4;
    Script(Draws());
    game.NarrateStrikeoutTotals();
    EXPECT_EQ(Lines(), (Texts{"Kent has struck out five times ...", "that`s the platinum sombrero ! Unbelieveable !!"}));
    game.m_batter->m_gameBatting.m_strikeouts = 5;
    Script(Draws());
    game.NarrateStrikeoutTotals();
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(DrawsUsedUp());
}

TEST_F(NarrationTest, StrikeoutRecordsOnlyInCountedGames) {
    CRecordBook* book = game.m_recordBook;
    ASSERT_NE(book, nullptr);
    CTeam* team = game.m_teams[1];
    CTeamRecords* teamRecords = book->TeamBlock(team->m_number);
    CLeagueRecords* leagueRecords = book->SubLeagueBlock(team->m_subLeague);
    ASSERT_TRUE(teamRecords && leagueRecords);
    // The record book belongs to the game shared by the suite, so whole blocks are copied and put
    // back at the end. Keep the checks after this point as EXPECT: a failing ASSERT would leave
    // the test before the restore.
    const CTeamRecords savedTeam = *teamRecords;
    const CLeagueRecords savedLeague = *leagueRecords;
    (*teamRecords)[REC_PITCHER_STRIKEOUTS].m_value = 200;
    (*teamRecords)[REC_PITCHER_STRIKEOUTS].m_holderId = 1;
    (*leagueRecords)[REC_PITCHER_STRIKEOUTS].m_value = 250;
    (*leagueRecords)[REC_ROOKIE_STRIKEOUTS].m_value = 300;
    (*leagueRecords)[REC_GAME_PITCHER_STRIKEOUTS].m_value = 20;
    // With 199 stored against a team mark of 200 held by id 1, the team line is told. The league
    // marks of 250, 300 and 20 are far enough off to stay silent, so a single line and its
    // exclamation are expected.
    game.m_pitcher->m_seasonPitching.m_strikeouts = 199;

    game.m_notCounted = 1;
    // An empty script leaves just the sentinel, as no draw is expected when the game is not
    // counted.
    Script(Draws());
    game.NarrateStrikeoutTotals();
    EXPECT_TRUE(Lines().empty());

    game.m_notCounted = 0;
    Script(Draws().Int(5, 3));
    game.NarrateStrikeoutTotals();
    EXPECT_EQ(Lines(), (Texts{"He has set a new team record for K's in a season !!", "My, oh my !"}));
    EXPECT_TRUE(DrawsUsedUp());

    // His own record is no news.
    (*teamRecords)[REC_PITCHER_STRIKEOUTS].m_holderId = game.m_pitcher->m_id;
    // The holder is now the pitcher himself, id 901, so the numbers that gave a line above give
    // none.
    Script(Draws());
    game.NarrateStrikeoutTotals();
    EXPECT_TRUE(Lines().empty());
    *teamRecords = savedTeam;
    *leagueRecords = savedLeague;
}
