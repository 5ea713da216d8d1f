#pragma once

namespace engine {

/// What the platform tells the program that runs on the engine. All of it comes on the GL thread.
class Application {
public:
    virtual ~Application() = default;

    /// Sets the director up and gives it the first scene. False means that it cannot run.
    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

} // namespace engine
