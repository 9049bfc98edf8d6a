#pragma once
#include "platform/ui/Alignment.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"

#include <string>
#include <vector>

namespace platform {

// A text widget. Lines break at '\n' and, when `wrap` is set, at spaces to fit the rectangle's width.
// Arabic arrives shaped into its presentation forms and is laid out right to left when drawn. With
// `richText` the size and colour tags of RichText apply.
class Label : public Graphic {
public:
    PLATFORM_CLONEABLE(Label)

    using Alignment = platform::Alignment;

    std::string text;
    int fontSize = 40;
    Alignment alignment = Alignment::MiddleCenter;
    bool richText = true;
    bool wrap = true;
    bool outline = false;
    Color outlineColor = Color::black();
    float outlineWidth = 2; // canvas units
    float lineSpacing = 1;
    // A font file name under the system fonts ("NotoSansArabic-Regular.ttf"); empty picks the game's font.
    std::string font;

    std::vector<RichText::Run> runs() const;
};

} // namespace platform
