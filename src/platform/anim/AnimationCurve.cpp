/*
 * Interpolates a value between time-sorted keys. Evaluate finds the two neighbouring keys by
 * binary search, so it relies on the order addKey keeps.
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>

namespace platform {

AnimationCurve::AnimationCurve(std::initializer_list<Key> keys) {
    for (const Key& k : keys)
        addKey(k);
}

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve{Key(t0, v0, slope), Key(t1, v1, slope)};
}

void AnimationCurve::addKey(Key key) {
    auto at = std::upper_bound(mKeys.begin(), mKeys.end(), key.time,
                               [](float t, const Key& k) { return t < k.time; });
    mKeys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (mKeys.empty()) return 0;
    if (time <= mKeys.front().time) return mKeys.front().value;
    if (time >= mKeys.back().time) return mKeys.back().value;
    // The clamps above leave a.time <= time < b.time, so next is neither begin nor end.
    auto next =
        std::upper_bound(mKeys.begin(), mKeys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    const float s = (time - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    // Tangents are slopes per unit of time, so dt scales them to the 0..1 span: linear(0, 0, 2, 4)
    // has slope 2 and at time 1 gives 0.5 + 2 - 0.5 = 2.
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

} // namespace platform
