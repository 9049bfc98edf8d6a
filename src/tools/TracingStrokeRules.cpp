/*
 * Turns each stroke into its guide points and tests it against the strokes before it: dots last,
 * direction across the letter, and how far the finger travels. lines[k] belongs to doc.paths[k],
 * and the ink helpers take a bound so that a stroke is measured against earlier ink and not its
 * own. Larger y is higher on the letter.
 */
#include "tools/TracingStrokeRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

using platform::Vec2;

namespace TracingStrokeRules {

namespace {

float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float length2 = ab.x * ab.x + ab.y * ab.y;
    // t is the nearest place along the segment, held to its ends: for a (0,0), b (10,0) and p
    // (13,4) it is 1.3, clamped to 1, and the distance is 5. Two equal points would divide by
    // zero, so a itself is used.
    const float t =
        length2 > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length2, 0.f, 1.f) : 0;
    return Vec2::distance(p, a + ab * t);
}

// How far `p` is from the ink of the strokes before `upTo`.
float distanceToInk(Vec2 p, const std::vector<std::vector<Vec2>>& lines, size_t upTo) {
    float best = std::numeric_limits<float>::infinity();
    for (size_t k = 0; k < upTo; ++k) {
        const auto& line = lines[k];
        // A single point has no segment, so the loop below would pass it over.
        if (line.size() == 1) best = std::min(best, Vec2::distance(p, line[0]));
        for (size_t i = 1; i < line.size(); ++i)
            best = std::min(best, distanceToSegment(p, line[i - 1], line[i]));
    }
    return best;
}

float topOfInk(const std::vector<std::vector<Vec2>>& lines, size_t upTo) {
    float top = -std::numeric_limits<float>::infinity();
    for (size_t k = 0; k < upTo; ++k)
        for (Vec2 p : lines[k])
            top = std::max(top, p.y);
    return top;
}

} // namespace

std::vector<std::string> problems(const TR_ShapeDocument& doc) {
    std::vector<std::string> out;
    std::vector<std::vector<Vec2>> lines;
    for (const auto& stroke : doc.paths)
        lines.push_back(stroke.guidePoints());
    const auto named = [&](size_t k) { return "stroke " + doc.paths[k].name; };

    // The stroke count means no dot yet: it is above any k, so firstDot < k stays false.
    size_t firstDot = doc.paths.size();
    for (size_t k = 0; k < doc.paths.size(); ++k) {
        const auto& line = lines[k];
        if (doc.paths[k].isDot()) {
            firstDot = std::min(firstDot, k);
            continue;
        }
        if (firstDot < k)
            out.push_back(named(k) + ": comes after the dot or mark " + doc.paths[firstDot].name +
                          ": dots and marks come last");
        if (line.size() < 2) continue;
        const Vec2 run = line.back() - line.front();
        // A run of (100, 40) is reported, as 100 is over 60 and over 80; (100, -60) passes, as 100
        // is not over 120.
        if (run.x > kAcross && run.x > 2 * std::abs(run.y))
            out.push_back(named(k) + ": runs left to right; a stroke across the letter runs right to left");
        // A stroke after a dot is already reported, and its predecessor may be that dot, so the
        // jump is not measured. An empty predecessor has no end to measure from.
        if (k == 0 || firstDot < k || lines[k - 1].empty()) continue;
        const Vec2 start = line.front(), fingerAt = lines[k - 1].back();
        const bool nearFinger = Vec2::distance(start, fingerAt) <= kReach;
        // A standing stroke starts above all earlier ink and ends within 45 of it, half the reach,
        // so it must really come down onto the letter.
        const bool standing =
            start.y > topOfInk(lines, k) && distanceToInk(line.back(), lines, k) <= kReach / 2;
        if (!nearFinger && !standing)
            out.push_back(named(k) + ": starts " + std::to_string(int(Vec2::distance(start, fingerAt))) +
                          " away from the end of " + doc.paths[k - 1].name +
                          ": the finger would jump across the letter");
    }
    return out;
}

} // namespace TracingStrokeRules
