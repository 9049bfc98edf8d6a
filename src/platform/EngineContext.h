#pragma once
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace platform {

class AnalyticsClient;
class AudioCapture;
class AudioDevice;
class Camera;
class Engine;
class KeyValueStore;
class Scene;
class WebRequest;
struct TweenList;

// Everything a running engine owns: time, input, chance, the log lines kept in memory, tweens, the
// components the engine systems drive, cameras, the cache of loaded assets, the sound card, the microphone,
// the store, analytics and web requests. The static facades (Time::, Input::, Log::, ...) read and write the
// current context, so game code never names it.
//
// The rule: each Engine makes a fresh context and destroys it with itself, so no engine state outlives
// its engine and a new engine always starts clean. While an engine steps or is torn down its own context
// is current; otherwise the newest live engine's is. With no engine at all (the content tool, unit tests
// of the log or the store) the facades use a detached context. It is never an engine's: it is thrown away
// whenever an engine starts, so nothing done before an engine is seen by it or after it.
//
// What stays process-wide is configuration, not state: registered templates, the asset folder, the sound
// decoder, the data folder override, whether the log echoes to the terminal and the numbering of voices.
class EngineContext {
public:
    // The context the facades use now.
    static EngineContext& current() { return sCurrent ? *sCurrent : detached(); }
    // Drops the detached context's state; the next use of a facade with no engine starts it afresh.
    static void resetDetached();

    // Made by the engine, which becomes its owner; it is current from here on.
    explicit EngineContext(Engine& owner);
    ~EngineContext();
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;

    // Makes a context current for as long as it lives, and then restores the one before.
    class Scope {
    public:
        explicit Scope(EngineContext& context);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        EngineContext* mPrevious;
    };

    // Per kind of component that an engine system drives (see ActiveList).
    struct ActiveListBase {
        virtual ~ActiveListBase() = default;
    };
    // A number for each kind, the same for every context of the run.
    static size_t newListKind();
    template <class L> L& activeList(size_t kind) {
        if (activeLists.size() <= kind) activeLists.resize(kind + 1);
        auto& slot = activeLists[kind];
        if (!slot) slot = std::make_unique<L>();
        return static_cast<L&>(*slot);
    }

    using AssetCache = std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>;

    Engine* engine = nullptr; // null for the detached context
    Scene* scene = nullptr;
    Time::State time;
    Input::State input;
    Random::State random;
    std::vector<Log::Line> logLines;
    std::unique_ptr<TweenList> tweens;
    std::vector<std::unique_ptr<ActiveListBase>> activeLists;
    std::vector<Camera*> cameras;
    uint32_t nextParticleSeed = 0x5eed;
    AssetCache assets;
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<AudioCapture> capture;
    std::unique_ptr<KeyValueStore> store;
    std::unique_ptr<AnalyticsClient> analytics;
    std::vector<std::weak_ptr<WebRequest>> webRequests;

private:
    EngineContext();
    static EngineContext& detached();
    void release();

    static inline EngineContext* sCurrent = nullptr;
    static inline std::vector<EngineContext*> sLive; // engines' contexts, oldest first
};

} // namespace platform
