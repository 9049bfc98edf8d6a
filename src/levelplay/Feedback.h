#pragma once
#include "platform/Component.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// The praise picture that pops up with the praise the child hears.
class Feedback : public platform::Component {
public:
    PLATFORM_CLONEABLE(Feedback)

    // Picture templates, each named (last part of its path) after the voice clip it belongs to.
    std::vector<std::string> Feedbacks;
    // Template name to template path, built once per run from the first feedback made.
    static inline std::optional<std::map<std::string, std::string>> feedbacks_d;

    void Awake() override;
    void init(const std::string& fileName);
};
