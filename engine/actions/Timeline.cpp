// The actions that are made of others.

#include "engine/actions/Actions.h"
#include "engine/actions/WrapperAction.h"

namespace engine::act {
namespace {

/// Plays each of its parts from that part's own starting time.
class Timeline final : public Action {
public:
    // `startSeconds` is fixed when the timeline is built, while `isOver` belongs to the current
    // run and is cleared at each start.
    struct Part {
        Ptr<Action> action;
        float startSeconds = 0.0f;
        bool isOver = false;
    };

    Timeline(float seconds, std::vector<Part> parts) : Action(seconds), m_parts(std::move(parts)) {}

    // The copied parts still point to the original's actions, so each is replaced by a clone;
    // otherwise two timelines would drive the same action.
    Action* clone() const override {
        auto* copy = make<Timeline>(*this);
        for (Part& part : copy->m_parts)
            part.action = part.action->clone();
        return copy;
    }

    // Takes a sequence of 0.5 and 0.25 seconds at progress 0.8: `now` is 0.6, so the first part
    // gets 1 and is stopped, and the second, which starts at 0.5, gets 0.4.
    void update(float progress) override {
        const unsigned run = getRunNumber();
        // At the end `now` is infinite, so every part counts as due, whatever rounding did to the
        // sums of their durations.
        const float now = progress >= 1.0f ? INFINITY : std::max(progress, 0.0f) * getDuration();
        for (Part& part : m_parts) {
            // Parts are in order of starting time, so the first one still to come ends the search.
            // A changed run number means that a part stopped or restarted the timeline, and this
            // pass over the old run must end.
            if (part.startSeconds > now || getRunNumber() != run)
                return;
            if (!part.isOver)
                play(part, now);
        }
    }

    void abandon() override {
        Action::abandon();
        for (Part& part : m_parts)
            part.action->abandon();
    }

private:
    void onStart() override {
        for (Part& part : m_parts)
            part.isOver = false;
    }

    void onStop(Node&) override {
        // Parts that are over or were never started are not running, and `stop` passes them by.
        for (Part& part : m_parts)
            part.action->stop();
    }

    /// Any step may stop or restart the whole timeline, and then the part must be left alone.
    void play(Part& part, float now) {
        const unsigned run = getRunNumber();
        Action& action = *part.action;
        const bool isDue = now >= part.startSeconds + action.getDuration();
        // A part that is not due has a duration above zero, so the division is sound. The cap
        // catches a quotient rounded to just above 1.
        const float progress =
            isDue ? 1.0f : std::min((now - part.startSeconds) / action.getDuration(), 1.0f);

        if (!action.isRunning()) {
            action.start(*getNode());
            // A long frame may enter a part in its middle or at its end, and the part must still
            // see progress 0 first.
            if (action.getDuration() > 0.0f && progress > 0.0f)
                action.update(0.0f);
        }
        if (getRunNumber() == run)
            action.update(progress);
        if (getRunNumber() == run && progress == 1.0f) {
            // Marked before the stop: if stopping the part restarts the timeline, `onStart` clears
            // the mark, and setting it afterwards would make the new run skip this part.
            part.isOver = true;
            action.stop();
        }
    }

    std::vector<Part> m_parts;
};

// Its duration is that of one lap, and `advance` never reports an end, so only a stop or the end
// of its node finishes it.
class Forever final : public WrapperAction {
public:
    using WrapperAction::WrapperAction;

    Action* clone() const override { return make<Forever>(*this); }

    /// Plays at most one lap's end a frame, and carries the time left over into the next lap.
    bool advance(float seconds) override {
        const unsigned run = getRunNumber();
        const float lap = getDuration();
        // The first step after a start drops the time of the previous run, which is why `onStart`
        // need only clear the flag.
        m_lapSeconds = m_hasStepped ? m_lapSeconds + seconds : 0.0f;
        m_hasStepped = true;
        if (m_lapSeconds < lap) {
            update(m_lapSeconds / lap);
            return false;
        }

        update(1.0f);
        if (getRunNumber() != run)
            return false;
        getInner().stop();
        getInner().start(*getNode());
        // With a lap of 1 second, a step from 0.9 to 1.2 plays 1, restarts the inner action and
        // then plays 0 and 0.2. A lap of no length has nothing to carry over and plays once a
        // frame.
        if (lap > 0.0f) {
            m_lapSeconds = std::fmod(m_lapSeconds, lap);
            update(0.0f);
            if (getRunNumber() == run && m_lapSeconds > 0.0f)
                update(m_lapSeconds / lap);
        }
        return false;
    }

    void update(float progress) override { getInner().update(progress); }

private:
    void onStart() override {
        WrapperAction::onStart();
        m_hasStepped = false;
    }

    float m_lapSeconds = 0.0f;
    bool m_hasStepped = false;
};

// Places the parts and finds the total duration. Parts of 0.5 and 2 seconds last 2.5 in a
// sequence, starting at 0 and 0.5, but 2 together, both starting at 0. With no parts left the
// duration is zero, and the action is over in its first step.
Action* timeline(const std::vector<Action*>& actions, bool isOneAfterAnother) {
    std::vector<Timeline::Part> parts;
    float seconds = 0.0f;
    for (Action* action : actions) {
        if (!action)
            continue;
        const float start = isOneAfterAnother ? seconds : 0.0f;
        parts.push_back({action, start});
        seconds = std::max(seconds, start + action->getDuration());
    }
    return make<Timeline>(seconds, std::move(parts));
}

} // namespace

Action* sequence(const std::vector<Action*>& parts) {
    return timeline(parts, true);
}

Action* together(const std::vector<Action*>& parts) {
    return timeline(parts, false);
}

Action* forever(Action* action) {
    return make<Forever>(action);
}

} // namespace engine::act
