/*
 * Checks the text that typed message records leave on the message bus. A record's Post() puts a
 * command, an argument and a lifetime in ticks on a channel of the global commandManager, and its
 * static Read() turns such a message back into a record. ExpectFormat takes a record through both
 * and compares the text after each posting, while ExpectWritten checks the writing alone. Since
 * the manager is shared by the whole program, the fixture empties it before each of its tests and
 * ExpectWritten empties it again before each posting.
 */
#include "Korvel/messages/KCombatMessages.h"
#include "Korvel/messages/KHudMessages.h"
#include "Korvel/messages/KInputMessages.h"
#include "Korvel/messages/KScreenMessages.h"
#include "Korvel/messages/KWorldMessages.h"

#include <gmock/gmock.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

class Bus : public testing::Test {
    void SetUp() override { commandManager.Clear(); }
};

// Joins the one message on a channel into a single string, so that a test compares all its parts
// at once. When the channel was never used, or holds no message or several, it returns a sentence
// instead, which then shows up in the failed comparison.
std::string OnlyMessageOn(std::string_view channel)
{
    const CKMessageList* messages = commandManager.GetMessages(channel);
    if (!messages || messages->size() != 1)
        return "not exactly one message";
    const CKMessage& message = messages->front();
    return message.command + '|' + message.argument + '|' + std::to_string(message.ttl);
}

template <typename Record>
void ExpectWritten(const Record& record, std::string_view channel, std::string_view text)
{
    // Without this, a record posted earlier in the same test on the same channel would make two
    // messages there, and OnlyMessageOn would refuse them.
    commandManager.Clear();
    record.Post();
    EXPECT_EQ(OnlyMessageOn(channel), text);
}

// The record is written as "command|argument|ttl", and what is read from that is written the same again.
template <typename Record>
void ExpectFormat(const Record& record, std::string_view channel, std::string_view text)
{
    ExpectWritten(record, channel, text);
    // ASSERT macros return from this helper only; the calling test goes on with its next record.
    ASSERT_NE(commandManager.GetMessages(channel), nullptr);
    // This has to be a copy: the second ExpectWritten clears the manager, which would leave a
    // reference to the stored message dangling.
    const CKMessage message = commandManager.GetMessages(channel)->front();
    const std::optional<Record> read = Record::Read(message);
    ASSERT_TRUE(read) << text;
    ExpectWritten(*read, channel, text);
}

// Each component is an exact binary fraction, so the six decimals below hold without any rounding.
constexpr Vec3 kA{1, -2.5f, 3}, kB{0, 0.125f, 6};
const std::string kTextA = "1.000000,-2.500000,3.000000", kTextB = "0.000000,0.125000,6.000000";

// A tick removes messages whose lifetime is 0 and takes one from the others: "brief" goes at the
// first tick, "lasting" drops from 1 to 0 and goes at the second. A channel that was used stays as
// an empty list, whereas one never posted to gives null. Channel names are case-sensitive.
TEST_F(Bus, MessagesLiveForTheirLifetimeAndChannelsForever)
{
    EXPECT_EQ(commandManager.GetMessages("news"), nullptr);
    commandManager.Post("news", "brief", "", 0);
    commandManager.Post("news", "lasting", "", 1);
    commandManager.Tick();
    EXPECT_EQ(OnlyMessageOn("news"), "lasting||0");
    commandManager.Tick();
    EXPECT_THAT(commandManager.GetMessages("news"), testing::Pointee(testing::IsEmpty()));
    EXPECT_EQ(commandManager.GetMessages("News"), nullptr);
}

// The loop posts to the channel it is walking, so the walk has to cope with a list that grows
// under it. It starts at 1 and each score posts the next one, up to 100, which makes 1 + 2 + ... +
// 100 = 5050. The kFadedIn message posted at every step must neither end the walk nor be taken for
// a score.
TEST_F(Bus, AWalkSkipsOtherFormatsAndReachesWhatIsPostedDuringIt)
{
    Score{1}.Post();
    int total = 0;
    for (const Score& score : Score::Posted()) {
        total += score.points;
        kFadedIn.Post();
        if (score.points < 100)
            Score{score.points + 1}.Post();
    }
    EXPECT_EQ(total, 5050);
    EXPECT_EQ(kFadedIn.Count(), 100);
    EXPECT_FALSE(kFadedOut.Posted());
}

// Split adds to the vector and leaves "kept" in place. An empty field between two commas is kept,
// but a comma at the very end starts no further field. Quotes have no special meaning, so "3,4" is
// cut at its comma and each half keeps one quote mark.
TEST_F(Bus, SplitAppendsTrimmedFields)
{
    std::vector<std::string> fields{"kept"};
    CKCommandManager::Split(" 1, 2,,\"3,4\",", fields);
    EXPECT_THAT(fields, testing::ElementsAre("kept", "1", "2", "", "\"3", "4\""));
}

TEST_F(Bus, InputAndScreenFormats)
{
    ExpectFormat(TypedCharacter{65}, "interface", "key|65|0");
    ExpectFormat(ActionKey{"fire", true}, "keyboard", "fire|1|0");
    // A move is written without a button, and the other kinds put the button before the position:
    // 2,3,4 is button 2 at (3, 4).
    ExpectFormat(MouseEvent{MouseEvent::Kind::Move, {3, 4}}, "mouse", "move|3,4|0");
    ExpectFormat(MouseEvent{MouseEvent::Kind::Up, {3, 4}, 2}, "mouse", "up|2,3,4|0");
    ExpectFormat(StickMove{{0.5f, -1}, {500, -1000}}, "joystick", "move|0.500000,-1.000000,500,-1000|0");
    ExpectFormat(JoystickSwitch{true}, "input", "joystick_enabled|1|1");
    ExpectFormat(WindowEvent{WindowEvent::Kind::Down, "back"}, "window", "mouse_down|back|0");
    ExpectFormat(ChangeInterface{"options", {7, 8}}, "change_interface", "options|7,8|0");
    ExpectFormat(ReturnInterface{{7, 8}}, "return_interface", "|7,8|0");
    using Step = GameModeChange::Step;
    // Leaving and resuming share the command in_game and differ only in the argument, 0 or 1, so
    // Read has to look at both.
    ExpectFormat(GameModeChange{Step::BuildGame}, "change_game_mode", "in_game2|1|0");
    ExpectFormat(GameModeChange{Step::LeaveGame}, "change_game_mode", "in_game|0|0");
    ExpectFormat(GameModeChange{Step::ResumeGame}, "change_game_mode", "in_game|1|0");
    ExpectFormat(GameModeChange{Step::GameLoaded}, "change_game_mode", "game_loaded||1");
}

// Numbers are written with a quick path of their own; it must agree with the library to the last digit.
TEST(CommaList, WritesNumbersAsTheLibraryDoes)
{
    const auto library = [](float value) {
        // The longest finite float has 39 digits before the point; with a sign, the point and six
        // decimals that is 47 characters, so the conversion always fits.
        std::array<char, 64> digits;
        const auto end =
            std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed, 6);
        return std::string(digits.data(), end.ptr);
    };
    // Halfway cases, which round to even; signed zeros and what rounds to them; the edges of the quick path.
    const std::vector<float> table{0.0f,        -0.0f,    0.0078125f, 0.0234375f,
                                   2.5e-7f,     -4.0e-7f, 1.0e-7f,    0.9999995f,
                                   -0.9999996f, 123.456f, -2.5f,      1.0e12f,
                                   9.99e11f,    -3.0e15f, 3.4e38f,    std::numeric_limits<float>::infinity(),
                                   std::nan("")};
    // 0.0078125 lies exactly between 0.007812 and 0.007813 and must become the even 0.007812,
    // while 0.0234375 goes up to 0.023438. A tiny negative such as -4.0e-7 keeps its sign and
    // becomes -0.000000.
    for (const float value : table)
        EXPECT_EQ(CKCommaList::Of(value), library(value)) << value;
    // And a sweep over the bit patterns of every magnitude, in steps that visit each exponent often.
    for (uint32_t bits = 0; bits < 0xFF000000u; bits += 0x3FF1u) {
        // The step of 16369 is odd, so the low bits vary too, and gives about 512 values per
        // exponent. Ending at 0xFF000000 leaves room for the last step, so the counter can't wrap
        // round to zero and loop forever. Patterns that are not numbers are included, which works
        // because texts are compared, not floats.
        const float value = std::bit_cast<float>(bits);
        ASSERT_EQ(CKCommaList::Of(value), library(value)) << bits;
    }
    // Integers get no decimals. The smallest int has no positive counterpart, so a writer that
    // simply negates it would overflow.
    EXPECT_EQ(CKCommaList::Of(std::numeric_limits<int>::min(), 0, 7), "-2147483648,0,7");
}

TEST_F(Bus, HudFormats)
{
    // All these records share one channel, so the command alone tells Read which of them a message
    // is.
    const auto expect = [](const auto& record, std::string_view text) {
        ExpectFormat(record, "game_interface", text);
    };
    expect(Score{375}, "score|375|1");
    expect(HullDamage{-20}, "enemy_hit|-20|1");
    expect(HullDamage{1.5f, true}, "enemy_hit|1.500000|1");
    expect(PlanetDamage{15}, "planet_hit|15|1");
    expect(BigMessage{BigMessage::Kind::PlanetInDanger}, "message|5|1");
    expect(SmallMessage{SmallMessage::Kind::WeaponsRepaired}, "small_message|3|1");
    expect(TargetBox{TargetBox::Kind::InView, {1, 2}, {3, 4}, "Iron Wasp", 80, 5, true},
           "target_fighter3|1.000000,2.000000,3.000000,4.000000,Iron Wasp,80,5,1|1");
    expect(RocketMarker{RocketMarker::Kind::UnderAim, {1, 2}, {3, 4}},
           "target_fighter2|1.000000,2.000000,3.000000,4.000000|1");
    // Nine digits are more than a float can hold: read as one, 123456789 would come back as
    // 123456792.
    expect(LockCandidate{ObjectId{123456789}}, "target_info|123456789|1");
    expect(EdgeIndicator{EdgeIndicator::Kind::Flagship, {1, 2}, false, true}, "fl_i|1.000000,2.000000,0,1|1");
    expect(EdgeIndicator{EdgeIndicator::Kind::Bonus, {1, 2}, true}, "b_i|1.000000,2.000000,1|1");
    expect(Gauge{Gauge::Kind::Field2, 0.25f}, "field2|0.250000|1");
    expect(AimPoint{{512, 384}}, "target_pos|512.000000,384.000000|1");
    expect(UpgradeLight{UpgradeLight::Kind::RocketRate, true}, "rocket_rate|on|1");
    expect(IndicatorBars{1, 0}, "indicators|1,0|1");
}

TEST_F(Bus, CombatFormats)
{
    // The seven numbers that begin a shot: origin, direction and one more value.
    const std::string line = kTextA + ',' + kTextB + ",2.000000";
    ExpectFormat(PlayerShot{kA, kB, 2, 9, kRocketWeapon, {104}}, "lasers", line + ",9.000000,1|104|0");
    // The minus sign marks the kind of tag and the digits its number. With number 0 the text is
    // -0, which loses the mark if it is read as a plain integer.
    ExpectFormat(PlayerShot{kA, kB, 2, 9, 77, {0, ShotTag::Kind::ReflectedBeamOrRocket}}, "lasers",
                 line + ",9.000000,77|-0|1");
    // The weapon is told by the digit at the end of the channel name, and Read sees only the
    // message, not its channel. A hit by weapon 1 can't be recovered from the message, so that one
    // is checked for its writing alone.
    ExpectFormat(ShotHit{kBoltWeapon, {5}, kA}, "fighter_hit0", "5|" + kTextA + "|1");
    ExpectWritten(ShotHit{kRocketWeapon, {5}, std::nullopt}, "fighter_hit1", "5||1");
    ExpectFormat(EnemyShot{kA, kB, 2, 31, EnemyShotKind::Rocket}, "enemy_lasers", line + ",31,2|1|1");
    // Both blasts have the argument 0; only the eighth number, the id, tells them apart, so Read
    // must notice whether it is there.
    ExpectFormat(EnemyShot{kA, kB, 2, EnemyShot::kBlastId, {}, EnemyShot::Form::Blast}, "enemy_lasers",
                 line + ",9|0|1");
    ExpectFormat(EnemyShot{kA, kB, 2, 0, {}, EnemyShot::Form::BlastWithoutId}, "enemy_lasers", line + "|0|1");
    using Answer = EnemyShotReply::Answer;
    ExpectFormat(EnemyShotReply{Answer::Cease, EnemyShotKind::Beam, 31, kA}, "cease_fire0",
                 "31|" + kTextA + "|0");
    // As with ShotHit, the kind of shot is in the channel name, here the 1, and is lost to Read.
    ExpectWritten(EnemyShotReply{Answer::Reverse, EnemyShotKind::Bolt, 31, kA}, "reverse_fire1",
                  "31|" + kTextA + "|0");
    ExpectFormat(LaserAimRay{kA, 200}, "fighter_target", kTextA + ",200.000000||0");
    ExpectFormat(RocketAimRay{kA, kB, 2}, "fighter_target2", line + "||0");
    ExpectFormat(RocketLock{ObjectId{9}}, "rockets", "target|9|0");
    // Having no target is a command of its own with an empty argument, not a target with a special
    // number.
    ExpectFormat(RocketLock{ObjectId::None}, "rockets", "clear_target||0");
    ExpectFormat(WeaponHeat{0.5f}, "target", "heat|0.500000|0");
    ExpectFormat(RadarBlip{RadarBlip::Kind::Destroyer, kA}, "space_map", "destroyer|" + kTextA + "|1");
}

TEST_F(Bus, WorldFormats)
{
    // A motion that is not given is written as bare numbers, 0,0,0 here and 0,0,1 for a big
    // explosion, unlike the six decimals of a given one.
    ExpectWritten(SmallExplosion{1, kA}, "f_exp", "pos|1," + kTextA + ",0,0,0,1,1|0");
    ExpectFormat(SmallExplosion{4, kA, kB}, "f_exp", "pos|4," + kTextA + ',' + kTextB + ",1,1|0");
    // With an object, its id takes the place of the position and the command changes from pos to
    // object.
    ExpectFormat(SmallExplosion{.pool = 6, .motion = kB, .object = ObjectId{12}}, "f_exp",
                 "object|6,12," + kTextB + ",1,1|0");
    ExpectWritten(BigExplosion{1, kA}, "d_exp", "pos|1," + kTextA + ",0,0,1|0");
    ExpectFormat(BigExplosion{1, kA, kB}, "d_exp", "pos|1," + kTextA + ',' + kTextB + "|0");
    // The flag adds a last field when it is set and leaves nothing behind when it is not.
    ExpectFormat(BigExplosion{2, kA, kB, true}, "d_exp", "pos|2," + kTextA + ',' + kTextB + ",1|0");
    ExpectWritten(SoundEvent{"laser"}, "sound_casher", "laser|0,0,0|1");
    ExpectFormat(SoundEvent{"enemy_beam", kA}, "sound_casher", "enemy_beam|" + kTextA + "|1");
    ExpectFormat(SunPosition{{10, -20}}, "lensflare", "position|10,-20|1");
    ExpectFormat(SunRay{kA, kB, 2}, "lensflare", "check|" + kTextA + ',' + kTextB + ",2.000000|1");
    ExpectFormat(KillReport{KillReport::Kind::Escort, 3}, "mission", "number|3|0");
    ExpectFormat(BonusChance{kA}, "bonus", "new|" + kTextA + "|0");
    ExpectFormat(BonusEffect{BonusEffect::Kind::Field, 2}, "bonus_active", "field|2|1");
    ExpectFormat(BonusEffect{BonusEffect::Kind::Repair}, "bonus_active", "repair||1");
    ExpectFormat(WeaponUpgrade{WeaponUpgrade::Kind::Rocket2, 3}, "weapon_upgrade", "rocket2|3|1");
    ExpectFormat(WeaponUpgrade{WeaponUpgrade::Kind::Rate}, "weapon_upgrade", "rate||1");
}

TEST_F(Bus, ShortAndMalformedMessagesReadAsZeros)
{
    // The fallback has other values than the expected ones, so a Read that fails can't pass for
    // one that reads zeros. The text gives 1, then a letter, an empty field and nan, which all
    // count as 0, as do the fields after its end.
    const PlayerShot shot = PlayerShot::Read({"1,x,,nan", "", 0}).value_or(PlayerShot{kA, kA, 1, 1, 1, {1}});
    EXPECT_EQ(shot.origin, Vec3(1, 0, 0));
    EXPECT_EQ(shot.direction, Vec3(0.0f));
    EXPECT_EQ(shot.weaponId, 0);
    EXPECT_EQ(shot.tag, ShotTag{});

    EXPECT_THAT(TargetBox::Read({"target_fighter", "1,2", 0}),
                testing::Optional(testing::Field(&TargetBox::name, "")));
    // Ten numbers are kept at most: the eleventh, at index 10, reads as 0 although the text has
    // it.
    EXPECT_EQ(CKNumbers("1,2,3,4,5,6,7,8,9,10,11").Float(10), 0.0f);

    // A force field that does not exist is no bonus at all, rather than the first field.
    for (const std::string_view field : {"x", "3", "-1", "", "1.5"})
        EXPECT_EQ(BonusEffect::Read({"field", std::string(field), 1}), std::nullopt) << field;
}

} // namespace
