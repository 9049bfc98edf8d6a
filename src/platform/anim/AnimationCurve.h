#pragma once
#include <initializer_list>
#include <vector>

namespace platform {

// A value over time through keys with in and out tangents (slopes), cubic Hermite between two keys and
// held at the first and last value outside them.
class AnimationCurve {
public:
    struct Key {
        float time = 0, value = 0, inTangent = 0, outTangent = 0;
        Key() = default;
        Key(float t, float v) : time(t), value(v) {}
        Key(float t, float v, float tangent) : time(t), value(v), inTangent(tangent), outTangent(tangent) {}
        Key(float t, float v, float in, float out) : time(t), value(v), inTangent(in), outTangent(out) {}
    };

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Key> keys);
    static AnimationCurve linear(float t0, float v0, float t1, float v1);

    // Keys stay sorted by time.
    void addKey(Key key);
    const std::vector<Key>& keys() const { return mKeys; }
    float Evaluate(float time) const;

private:
    std::vector<Key> mKeys;
};

} // namespace platform
