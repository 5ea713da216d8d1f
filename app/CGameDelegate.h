#pragma once

#include "engine/core/Application.h"

/// The game as the platform sees it. Before the launch, the platform sets the directories of
/// `engine::Files` and the view's frame size; Java, GL and a sound device are all optional.
class CGameDelegate : public engine::Application {
public:
    ~CGameDelegate() override;

    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
    /// The director has ended, and the process is about to.
    void onEnd();
};
