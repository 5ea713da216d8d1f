#pragma once

#include "game/battle/CTarget.h"
#include "game/data/CDataItem.h"

class CBurning;
class CEffectFollow;

/// Something in a level that can be smashed for gold. Smashing them all earns the level's cup. It
/// stands still unless its record gives it a path. Its factory owns it.
class CItem : public CTarget {
public:
    bool init(qel::CPhysicsLayer* layer, const CDataItem& record);

    static std::string getFileName(int type);

    /// Puts it in its place, whole.
    void reset(CDataItem& record);
    /// Breaks it.
    void recycle();
    /// The flame and the glint are its own until it is recycled.
    void setBurning(CBurning* burning);
    void setEffectLight(CEffectFollow* light);
    /// The listener hears of it while it still stands in its place.
    void listenDisappear(qel::Listener<CItem*> listener) { m_disappearListener = listener; }

private:
    void onContactBegan(const qel::CPhysicsSprite& other) override;
    void onMoved();
    void followWayPoint();
    /// PointNull past the end of its path.
    engine::Vec2 nextWayPoint() const;

    engine::Ptr<CDataItem> m_pRecord;
    /// The next point of its path.
    std::size_t m_iWayPoint = 0;
    CBurning* m_pBurning = nullptr;
    CEffectFollow* m_pEffectLight = nullptr;
    qel::Listener<CItem*> m_disappearListener;
};
