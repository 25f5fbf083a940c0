/*
 * Checks the array, enum and random helpers on small inputs with known answers. The fixture keeps
 * an engine alive around each test because the random numbers belong to it, and every test that
 * draws seeds them first, so a run gives the same draws each time. Random results are judged by
 * rules they must meet, such as no repeats or a length of 1, and the rest by exact values.
 */
#include <gmock/gmock.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "game/foundation/GameTool.h"
#include "game/foundation/GameUtils.h"

enum class Suit { Hearts, Spades, Clubs };

// Pairs each name with its value for the enum helpers. A specialization must stand in a namespace
// that encloses its template, so this table and the enum come before the unnamed namespace.
template <>
inline constexpr auto kEnumMembers<Suit> = std::to_array<EnumMember<Suit>>({{"Hearts", Suit::Hearts},
                                                                            {"Spades", Suit::Spades},
                                                                            {"Clubs", Suit::Clubs}});

namespace {

using testing::ElementsAre;

/// The draws come from the engine's random numbers.
class ArrayHelpers : public testing::Test {
    engine::Engine _engine;
};

TEST_F(ArrayHelpers, RandomElementsAreDrawnWithoutReplacement) {
    engine::Random::Seed(7);
    const std::vector<int> all{1, 2, 3, 4, 5, 6};
    // One lucky draw could hide a repeated element, so the draw is made many times.
    for (int round = 0; round < 20; ++round) {
        const auto drawn = GameTool::GetRandomElements(all, 4);
        ASSERT_EQ(drawn.size(), 4u);
        EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), 4u) << "an element came twice";
        for (int item : drawn) EXPECT_THAT(all, testing::Contains(item));
    }
    // Asking for as many elements as there are, or more, gives the whole input in its own order,
    // not shuffled.
    EXPECT_EQ(GameTool::GetRandomElements(all, 6), all);
    EXPECT_EQ(GameTool::GetRandomElements(all, 9), all);
    EXPECT_EQ(GameTool::GetRandomElements(std::vector<int>{8}, 1), std::vector<int>{8});
    EXPECT_TRUE(GameTool::GetRandomElements(all, 0).empty());
    // A negative count is treated like 0 and gives an empty result.
    EXPECT_TRUE(GameTool::GetRandomElements(all, -2).empty());
    EXPECT_TRUE(GameTool::GetRandomElements(std::vector<int>{}, 3).empty());
}

TEST_F(ArrayHelpers, NewArraysLeaveTheirInputAlone) {
    const std::vector<std::string> input{"a", "b", "c"};
    EXPECT_THAT(GameTool::RemoveArrayElement(input, 1), ElementsAre("a", "c"));
    EXPECT_THAT(GameTool::RemoveFirstArrayElement(input), ElementsAre("b", "c"));
    EXPECT_THAT(Velmora::GameUtils::AddItemToArray(input, "d"), ElementsAre("a", "b", "c", "d"));
    EXPECT_THAT(Velmora::GameUtils::Reverse(input), ElementsAre("c", "b", "a"));
    EXPECT_THAT(input, ElementsAre("a", "b", "c"));
    // There is no first element to remove here, and the answer is an empty array, not a failure.
    EXPECT_TRUE(GameTool::RemoveFirstArrayElement(std::vector<int>{}).empty());
}

TEST_F(ArrayHelpers, EnumsAreParsedInAnyCaseAndDrawnAmongTheirMembers) {
    EXPECT_EQ(Velmora::GameUtils::ToEnum<Suit>("spades"), Suit::Spades);
    EXPECT_EQ(Velmora::GameUtils::ToEnum<Suit>("CLUBS"), Suit::Clubs);
    EXPECT_THROW(Velmora::GameUtils::ToEnum<Suit>("Diamonds"), std::invalid_argument);

    engine::Random::Seed(3);
    std::set<Suit> seen;
    // With even odds, the chance that 100 draws miss one of three members is far below one in a
    // billion.
    for (int draw = 0; draw < 100; ++draw) seen.insert(GameTool::GetRandomEnumValue<Suit>());
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(ArrayHelpers, RandomDirectionsAreUnitVectorsAllRound) {
    engine::Random::Seed(11);
    int upper = 0;
    for (int draw = 0; draw < 500; ++draw) {
        const engine::Vec2 direction = GameTool::GetRandomDirection();
        ASSERT_NEAR(glm::length(direction), 1, 1e-5);
        // The comparison adds 1 for a direction in the upper half. An even spread gives about 250
        // of 500, and the wide bounds of 150 and 350 mainly catch draws that favour one side.
        upper += direction.y > 0;
    }
    EXPECT_GT(upper, 150);
    EXPECT_LT(upper, 350);

    for (int draw = 0; draw < 100; ++draw) {
        // The larger bound comes first on purpose: the value must lie between the two whichever
        // way round they are given.
        const float value = GameTool::GetRandomInRange(5, -2);
        ASSERT_GE(value, -2);
        ASSERT_LE(value, 5);
    }
    // Angles are in degrees and turn from the x axis towards y, so 90 gives (cos 90, sin 90) = (0,
    // 1).
    const engine::Vec2 up = GameTool::ZRotationToVector2(90);
    EXPECT_NEAR(up.x, 0, 1e-6);
    EXPECT_NEAR(up.y, 1, 1e-6);
}

}  // namespace
