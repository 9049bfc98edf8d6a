/*
 * Turns the label's text into styled runs: parsed from tags when rich text is on, otherwise one
 * run, or none for empty text.
 */
#include "platform/ui/Label.h"

namespace platform {

std::vector<RichText::Run> Label::runs() const {
    if (richText) return RichText::parse(text, fontSize, color);
    if (text.empty()) return {};
    return {RichText::Run{text, fontSize, color}};
}

} // namespace platform
