#pragma once

#include "game/battle/effects/CBurning.h"
#include "game/battle/effects/CEffect.h"
#include "game/battle/effects/CEffectFollow.h"
#include "game/battle/effects/CEffectString.h"
#include "game/battle/effects/CExplosion.h"
#include "game/battle/effects/CIce.h"
#include "game/battle/effects/CPool.h"
#include "game/battle/effects/CPowerBar.h"
#include "game/battle/effects/CShadow.h"

// The battle's visuals all come from a CPool; each factory here only names its members and sheet.

/// Plays effects that end by themselves.
class CEffectFactory : public CPool<CEffect> {
public:
    static CEffectFactory* create() { return engine::create<CEffectFactory>(); }
    bool init() { return initPool("CEffectFactory", effect::kSheet); }
    CEffect* generate(engine::Vec2 point, const CDataEffect& type) {
        return start(take(type), point);
    }
};

/// Lends effects that ride on something. They come hidden.
class CEffectFollowFactory : public CPool<CEffectFollow> {
public:
    static CEffectFollowFactory* create() { return engine::create<CEffectFollowFactory>(); }
    bool init() { return initPool("CEffectFollowFactory", effect::kFollowSheet); }
    CEffectFollow* generate(const CDataEffectFollow& type) { return start(take(type)); }
};

/// Floats amounts of gold over the field.
class CEffectStringFactory : public CPool<CEffectString> {
public:
    static CEffectStringFactory* create() { return engine::create<CEffectStringFactory>(); }
    bool init() { return initPool("CEffectStringFactory", nullptr); }
    CEffectString* generate(engine::Vec2 point, const CDataEffectString& type,
                            const std::string& text) {
        return start(take(type), point, text);
    }
};

/// Plays puffs of smoke.
class CExplosionFactory : public CPool<CExplosion> {
public:
    static CExplosionFactory* create() { return engine::create<CExplosionFactory>(); }
    bool init() { return initPool("CExplosionFactory", effect::kSheet); }
    CExplosion* generate(engine::Vec2 point) { return start(take(), point); }
};

/// Lends the flames of items.
class CBurningFactory : public CPool<CBurning> {
public:
    static CBurningFactory* create() { return engine::create<CBurningFactory>(); }
    bool init() { return initPool("CBurningFactory", effect::kFollowSheet); }
    CBurning* generate() { return start(take()); }
};

/// Lends blocks of ice.
class CIceFactory : public CPool<CIce> {
public:
    static CIceFactory* create() { return engine::create<CIceFactory>(); }
    bool init() { return initPool("CIceFactory", effect::kSheet); }
    CIce* generate() { return start(take()); }
};

/// Lends shadows.
class CShadowFactory : public CPool<CShadow> {
public:
    static CShadowFactory* create() { return engine::create<CShadowFactory>(); }
    bool init() { return initPool("CShadowFactory", effect::kSheet); }
    CShadow* generate() { return start(take()); }
};

/// Lends life bars. They come full and hidden.
class CPowerBarFactory : public CPool<CPowerBar> {
public:
    static CPowerBarFactory* create() { return engine::create<CPowerBarFactory>(); }
    bool init() { return initPool("CPowerBarFactory", "image/share.png"); }
    CPowerBar* generate(float maxValue, float minValue) {
        return start(take(), maxValue, minValue);
    }
};
