#include "game/core/EulerMemo.h"

#include <cstring>

#include <gtest/gtest.h>

namespace {

template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The memos stand in for the conversions on the paths that decide where pieces face: each answer must be
// the conversion's to the bit, whether the input repeats, changes, or comes back after another.
TEST(EulerMemo, AnswersAsTheConversionsDoWhateverTheOrderOfInputs) {
    const engine::Quat a = engine::FromEuler(10, 250, 0);
    const engine::Quat b = engine::FromEuler(-30, 45, 12);
    const engine::Quat c = glm::normalize(engine::Quat{0.5f, 0.5f, -0.5f, 0.49f});
    const engine::Quat inputs[] = {a, a, b, a, c, c, b};
    game::EulerMemo euler;
    for (const engine::Quat& q : inputs) EXPECT_TRUE(SameBits(euler.Of(q), engine::ToEuler(q)));
    game::YawTurnMemo turn;
    for (float yaw : {0.0f, 0.0f, 359.5f, -0.0f, 90.25f, 359.5f})
        EXPECT_TRUE(SameBits(turn.Of(yaw), engine::FromEuler(0, yaw, 0))) << yaw;
}

}  // namespace
