// The label mark-up parser over any text: the runs it gives hold exactly the text strip() leaves.
#include "platform/ui/RichText.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto runs = platform::RichText::parse(text, 40, platform::Color::white());
    std::string joined;
    for (const auto& run : runs) {
        if (run.text.empty()) std::abort();
        joined += run.text;
    }
    if (joined != platform::RichText::strip(text)) std::abort();
    return 0;
}
