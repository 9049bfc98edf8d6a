#include "platform/EngineContext.h"

#include "platform/AnalyticsClient.h"
#include "platform/KeyValueStore.h"
#include "platform/WebRequest.h"
#include "platform/anim/TweenList.h"
#include "platform/audio/AudioCapture.h"
#include "platform/audio/AudioDevice.h"

#include <algorithm>

namespace platform {

namespace {
std::unique_ptr<EngineContext>& detachedSlot() {
    static std::unique_ptr<EngineContext> context;
    return context;
}
} // namespace

EngineContext::EngineContext() : tweens(std::make_unique<TweenList>()) {}

EngineContext::EngineContext(Engine& owner) : EngineContext() {
    engine = &owner;
    resetDetached();
    sLive.push_back(this);
    sCurrent = this;
}

EngineContext::~EngineContext() {
    if (!engine) {
        release();
        return;
    }
    {
        Scope scope(*this);
        release();
    }
    std::erase(sLive, this);
    if (sCurrent == this) sCurrent = sLive.empty() ? nullptr : sLive.back();
}

EngineContext& EngineContext::detached() {
    auto& slot = detachedSlot();
    if (!slot) slot.reset(new EngineContext());
    return *slot;
}

void EngineContext::resetDetached() {
    auto& slot = detachedSlot();
    if (!slot) return;
    // Released while still reachable, so that a line logged by a closing store lands somewhere alive.
    slot->release();
    slot.reset();
}

size_t EngineContext::newListKind() {
    static size_t next = 0;
    return next++;
}

// Most dependent first: requests and tweens hold callbacks into the rest; the store and analytics may log;
// the log lines themselves go last, with the object.
void EngineContext::release() {
    webRequests.clear();
    tweens = std::make_unique<TweenList>();
    analytics.reset();
    store.reset();
    assets.clear();
    capture.reset();
    audio.reset();
    cameras.clear();
    activeLists.clear();
    scene = nullptr;
}

EngineContext::Scope::Scope(EngineContext& context) : mPrevious(sCurrent) {
    sCurrent = &context;
}

EngineContext::Scope::~Scope() {
    sCurrent = mPrevious;
}

} // namespace platform
