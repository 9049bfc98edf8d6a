#pragma once
#include "platform/Resources.h"

#include <string>
#include <vector>

namespace testing_support {

// Templates a test registers for itself. Templates are registered for the whole run, like the game's
// own; these are taken out again when the test ends, so no other test finds them.
class TestTemplates {
public:
    TestTemplates() = default;
    ~TestTemplates() {
        for (const auto& path : mPaths)
            platform::Resources::unregisterTemplate(path);
    }
    TestTemplates(const TestTemplates&) = delete;
    TestTemplates& operator=(const TestTemplates&) = delete;

    void add(const std::string& path, platform::Resources::TemplateBuilder builder) {
        platform::Resources::registerTemplate(path, std::move(builder));
        mPaths.push_back(path);
    }

private:
    std::vector<std::string> mPaths;
};

} // namespace testing_support
