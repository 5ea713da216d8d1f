#pragma once

#include "engine/scene/Node.h"

/// The crest that opens the game: its halves fly together, flash, and fade with the game's name.
/// It plays once from the moment it is in the running scene, and leaves nothing in view.
class CLogoAnimation : public engine::Node {
public:
    static CLogoAnimation* create() { return engine::create<CLogoAnimation>(); }
    bool init();

private:
    void addCrest();
    void addFlash();
    void addHalves();
    void addHorns();
    void playLogoSound();
};
