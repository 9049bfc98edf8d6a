/*
 * Turns the text of a letter file into strokes and judges whether they can be traced. parse
 * reports reading errors alone, so a document it returns may still be untraceable; problem()
 * answers that. Guides and body polygons stay as text in the document and go through parsePoints
 * each time they are needed.
 */
#include "tracing/TR_ShapeDocument.h"

#include "platform/Xml.h"

#include <charconv>

using platform::Vec2;

// Commas and blanks separate alike, so pairs come from position: "0,0 3,4" gives (0, 0) and (3,
// 4), while "1,2 3" fails on its odd count. Points are appended to `out`, which stays untouched on
// failure. Empty text succeeds with no points.
bool TR_ShapeDocument::parsePoints(const std::string& text, std::vector<Vec2>& out) {
    std::vector<float> numbers;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        while (p < end && (*p == ' ' || *p == ',' || *p == '\n' || *p == '\t'))
            ++p;
        if (p == end) break;
        float value = 0;
        auto [next, ec] = std::from_chars(p, end, value);
        if (ec != std::errc{}) return false;
        numbers.push_back(value);
        p = next;
    }
    if (numbers.size() % 2) return false;
    for (size_t i = 0; i + 1 < numbers.size(); i += 2)
        out.push_back({numbers[i], numbers[i + 1]});
    return true;
}

std::optional<TR_ShapeDocument> TR_ShapeDocument::parse(const std::string& bytes, const std::string& where,
                                                        std::string* error) {
    TR_ShapeDocument doc;
    if (auto e = platform::xml::read(bytes, where, kRoot, doc)) {
        if (error) *error = e->text();
        return std::nullopt;
    }
    return doc;
}

std::vector<Vec2> TR_StrokeDocument::guidePoints() const {
    std::vector<Vec2> points;
    if (!TR_ShapeDocument::parsePoints(guide, points)) points.clear();
    return points;
}

// The guide "0,0 3,4 3,10" measures 5 + 6 = 11. An unreadable guide, or one of a single point,
// gives 0.
float TR_StrokeDocument::length() const {
    const auto points = guidePoints();
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i)
        total += Vec2::distance(points[i - 1], points[i]);
    return total;
}

std::vector<std::string> TR_StrokeDocument::problems() const {
    std::vector<std::string> out;
    if (fillMethod != "Linear" && fillMethod != "Radial" && fillMethod != "Point")
        out.push_back("unknown fill method \"" + fillMethod + "\"");
    // Written as "not greater than zero" so that a NaN size is refused too.
    if (fill.empty() || !(fillWidth > 0) || !(fillHeight > 0)) out.push_back("no fill picture");
    if (fillKind != "Horizontal" && fillKind != "Vertical" && fillKind != "Radial360")
        out.push_back("unknown fill kind \"" + fillKind + "\"");
    if (!(startRadius > 0)) out.push_back("no start zone");
    bool anyBody = false;
    for (const auto& polygon : body) {
        std::vector<Vec2> points;
        if (!TR_ShapeDocument::parsePoints(polygon, points) || points.size() < 3)
            out.push_back("a body polygon that is not three points or more");
        else
            anyBody = true;
    }
    if (!anyBody) out.push_back("no body collider");
    // Any type other than "Vertical" is measured by its width.
    if (fillMethod == "Linear" && !(type == "Vertical" ? height > 0 : width > 0))
        out.push_back("a linear stroke of no length");
    return out;
}

std::string TR_ShapeDocument::problem() const {
    if (paths.empty()) return "has no stroke";
    for (const auto& stroke : paths)
        if (const auto problems = stroke.problems(); !problems.empty())
            return "stroke " + stroke.name + ": " + problems.front();
    return "";
}
