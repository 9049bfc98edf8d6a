#pragma once
#include "platform/Math.h"

#include <optional>
#include <string>
#include <vector>

// A letter shape as its file under "Gameplay/Tracing/" describes it. Every coordinate is in the shape's
// own space: canvas units at scale 1, y up, the shape's centre at the origin.
struct TR_StrokeDocument {
    std::string name;                  // "Path" + its number in the order
    std::string fillMethod = "Linear"; // Linear, Radial or Point
    std::string type = "Vertical";
    bool flip = false;
    float offset = 90;
    float completeOffset = 0.85f;
    bool quarterRestriction = true;
    float radialAngleOffset = 0;
    // The path object: position, rectangle and rotation (degrees).
    float x = 0, y = 0, width = 0, height = 0, rotation = 0;
    // The fill picture, centred on the path and turned with it.
    std::string fill;
    std::string fillKind = "Vertical"; // Horizontal, Vertical or Radial360
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillWidth = 0, fillHeight = 0;
    // Start zone and the number beside it.
    float startX = 0, startY = 0, startRadius = 0;
    std::string number;
    float numberX = 0, numberY = 0;
    // The centre line, "x,y x,y ...": the demonstration hand follows it, and its length is the stroke's.
    std::string guide;
    // The body: polygons "x,y x,y ..." that take the finger along the stroke.
    std::vector<std::string> body;

    template <class V> void fields(V& v) {
        v.attr("name", name);
        v.attr("fillMethod", fillMethod);
        v.attr("type", type);
        v.attr("flip", flip);
        v.attr("offset", offset);
        v.attr("completeOffset", completeOffset);
        v.attr("quarterRestriction", quarterRestriction);
        v.attr("radialAngleOffset", radialAngleOffset);
        v.attr("x", x);
        v.attr("y", y);
        v.attr("width", width);
        v.attr("height", height);
        v.attr("rotation", rotation);
        v.attr("fill", fill);
        v.attr("fillKind", fillKind);
        v.attr("fillOrigin", fillOrigin);
        v.attr("fillClockwise", fillClockwise);
        v.attr("fillWidth", fillWidth);
        v.attr("fillHeight", fillHeight);
        v.attr("startX", startX);
        v.attr("startY", startY);
        v.attr("startRadius", startRadius);
        v.attr("number", number);
        v.attr("numberX", numberX);
        v.attr("numberY", numberY);
        v.attr("guide", guide);
        v.elem("Body", body, "Polygon");
    }

    std::vector<platform::Vec2> guidePoints() const;
    float length() const;
    bool isDot() const { return fillMethod == "Point"; }
    // What keeps this stroke from being traced; empty when it can be.
    std::vector<std::string> problems() const;
};

struct TR_ShapeDocument {
    std::string name;    // the object name; its title is the part before the first "-"
    std::string letter;  // the letter, as the letter table writes it
    std::string clip;    // the spoken name
    std::string outline; // the pale letter under the strokes
    float width = 0, height = 0;
    std::vector<TR_StrokeDocument> paths;

    template <class V> void fields(V& v) {
        v.attr("name", name);
        v.attr("letter", letter);
        v.attr("clip", clip);
        v.attr("outline", outline);
        v.attr("width", width);
        v.attr("height", height);
        v.elem("Paths", paths, "Path");
    }

    static constexpr const char* kRoot = "TracingShape";
    static constexpr const char* kFolder = "Gameplay/Tracing/";

    // What keeps the shape from being traced as a whole: its first stroke problem, or no stroke.
    std::string problem() const;

    // Parses a document; the error's text when it does not read.
    static std::optional<TR_ShapeDocument> parse(const std::string& bytes, const std::string& where,
                                                 std::string* error);
    // Reads "x,y x,y ..."; false when a number does not parse.
    static bool parsePoints(const std::string& text, std::vector<platform::Vec2>& out);
};

// The index of shapes: which file holds the shape of which letter. A joined form of a letter (its
// presentation character) names the letter it is a form of and which form it is.
struct TR_ShapeIndexEntry {
    std::string letter;
    std::string file;
    std::string of;   // the letter of a joined form; empty for a letter's own (isolated) shape
    std::string form; // "initial", "medial" or "final" for a joined form
    template <class V> void fields(V& v) {
        v.attr("letter", letter);
        v.attr("file", file);
        v.attr("of", of);
        v.attr("form", form);
    }
    bool isForm() const { return !of.empty(); }
};
struct TR_ShapeIndex {
    std::vector<TR_ShapeIndexEntry> shapes;
    template <class V> void fields(V& v) { v.elem("Shapes", shapes, "Shape"); }
    static constexpr const char* kRoot = "TracingShapes";
    static constexpr const char* kPath = "Gameplay/Tracing/shapes";
};
