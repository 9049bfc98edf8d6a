#pragma once
#include <functional>
#include <string>
#include <vector>

// One choice on a line of the grown-ups' settings page: a picture, or the few glyphs it is about (the
// digits 123 or ١٢٣) drawn on a plain tile.
struct SettingChoice {
    std::string name;   // the object's name: "Boy", "Girl", "Eastern", "Western"
    std::string sprite; // the button's picture
    std::string glyphs; // written over the picture; empty for none
};

// One line of the page: a picture that says what the line is about, then its choices side by side, of
// which the one in force is marked. A parent needs to read nothing to use it.
struct SettingLine {
    std::string name; // the line's object name
    std::string icon; // the picture at the line's start
    std::vector<SettingChoice> choices;
    std::function<int()> chosen;     // the index of the choice in force, read from the store; none for a
                                     // line that leads to a page of its own (its one choice opens it)
    std::function<void(int)> choose; // stores a choice
};

// The settings a grown-up changes, all on one page behind the gate. A new setting (a play-time limit,
// a child's reset) is a new line here; the page draws whatever lines this gives.
class ParentsSettings {
public:
    // The lines in the order the page shows them: how the voice speaks to each profile's child (a boy
    // or a girl, one line per profile, beside its picture), then the digits count to ten shows, then
    // the way to the family's own recordings.
    static std::vector<SettingLine> lines();
};
