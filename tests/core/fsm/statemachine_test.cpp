// The state machine: switching by name, the order of a state's operations, timers, warnings.
#include "core/fsm/statemachine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using log_t = std::vector<std::string>;

// A state that writes what it runs into a shared log and goes where it is told.
class logging_state : public State {
public:
    logging_state(const std::u16string& n, log_t& log, bool count = true) : log_(log), count_(count) { set_name(n); }
    void do_actions() override {
        // Only the base step advances timer, so a state built with count false keeps whatever
        // timer it had; TimerCountsOnlyThroughTheBaseStep relies on this.
        if (count_) State::do_actions();
        log_.push_back(tag() + ".do");
    }
    State* check_conditions() override {
        log_.push_back(tag() + ".check");
        // Null means stay in this state; any other pointer asks the machine to switch to a state
        // of that pointer's name.
        return next;
    }
    void entry_actions() override {
        // Resetting here lets a state that is re-entered, including one that returns itself, start
        // counting from 0 again.
        timer = 0;
        log_.push_back(tag() + ".entry");
    }
    void exit_actions() override { log_.push_back(tag() + ".exit"); }

    State* next = nullptr;
    std::string id;  // tells apart states of one name

private:
    // States sharing a name set id so the log can tell them apart; otherwise the name is narrowed
    // one unit per char, which keeps ASCII names intact.
    std::string tag() const { return id.empty() ? std::string(name.begin(), name.end()) : id; }
    log_t& log_;
    bool count_;
};

// Returns everything run printed to stdout, so tests can check both warnings and silence.
std::string capture_stdout(const std::function<void()>& run) {
    ::testing::internal::CaptureStdout();
    run();
    return ::testing::internal::GetCapturedStdout();
}

}  // namespace

TEST(StateMachine, IdleMachineDoesNothing) {
    log_t log;
    StateMachine m;
    auto a = std::make_shared<logging_state>(u"a", log);
    EXPECT_EQ(capture_stdout([&] { m.think(); }), "");
    m.add_state(a);
    m.set_state(u"a");
    m.set_state(u"");  // idle, without a's exit actions
    EXPECT_EQ(capture_stdout([&] { m.think(); }), "");
    EXPECT_EQ(log, (log_t{"a.entry"}));
    EXPECT_EQ(m.active_state, nullptr);
}

TEST(StateMachine, StepActsThenFollowsTheConditions) {
    log_t log;
    StateMachine m;
    auto a = std::make_shared<logging_state>(u"state_positioning", log);
    auto b = std::make_shared<logging_state>(u"state_diving", log);
    m.add_state(a);
    m.add_state(b);
    m.set_state(u"state_positioning");
    // Each think runs do_actions and then check_conditions; with next null both steps stay in a,
    // and the timer reaches 2.
    m.think();
    m.think();
    EXPECT_EQ(a->timer, 2);
    a->next = b.get();
    // On this step do_actions runs before the switch and exit_actions does not reset the timer, so
    // a ends at 3.
    m.think();
    EXPECT_EQ(m.active_state, b);
    EXPECT_EQ(log, (log_t{"state_positioning.entry", "state_positioning.do", "state_positioning.check",
                          "state_positioning.do", "state_positioning.check", "state_positioning.do",
                          "state_positioning.check", "state_positioning.exit", "state_diving.entry"}));
    EXPECT_EQ(a->timer, 3);

    // A state that returns itself is left and entered again.
    log.clear();
    b->next = b.get();
    m.think();
    EXPECT_EQ(log, (log_t{"state_diving.do", "state_diving.check", "state_diving.exit", "state_diving.entry"}));
    EXPECT_EQ(b->timer, 0);  // its entry actions reset it
}

TEST(StateMachine, TimerCountsOnlyThroughTheBaseStep) {
    log_t log;
    StateMachine m;
    auto still = std::make_shared<logging_state>(u"still", log, false);
    m.add_state(still);
    m.set_state(u"still");
    still->timer = 5;
    for (int i = 0; i < 3; ++i) m.think();
    EXPECT_EQ(still->timer, 5);
}

TEST(StateMachine, UnknownNameWarnsAndKeepsTheOldState) {
    log_t log;
    StateMachine m;
    auto a = std::make_shared<logging_state>(u"state_positioning", log);
    auto ghost = std::make_shared<logging_state>(u"state_nowhere", log);
    m.add_state(a);
    m.set_state(u"state_positioning");
    log.clear();
    // Matching is exact (case and trailing blank count). Each failed call still runs the current
    // state's exit actions but enters nothing, so a stays active after three exits.
    for (const std::u16string name : {u"State_Positioning", u"state_positioning ", u"missing"}) {
        EXPECT_EQ(capture_stdout([&] { m.set_state(name); }),
                  "Warning! Cannot find state: " + std::string(name.begin(), name.end()) + "\n");
    }
    EXPECT_EQ(m.active_state, a);
    EXPECT_EQ(log, (log_t{"state_positioning.exit", "state_positioning.exit", "state_positioning.exit"}));

    // Conditions that name a state outside the list give the same warning on that step.
    log.clear();
    // ghost was never added; the machine looks up the returned state by its name, finds none and
    // warns.
    a->next = ghost.get();
    EXPECT_EQ(capture_stdout([&] { m.think(); }), "Warning! Cannot find state: state_nowhere\n");
    EXPECT_EQ(m.active_state, a);
}

TEST(StateMachine, EveryStateOfTheNameIsEnteredAndTheLastStays) {
    log_t log;
    StateMachine m;
    auto first = std::make_shared<logging_state>(u"twin", log);
    auto second = std::make_shared<logging_state>(u"twin", log);
    first->id = "first";
    second->id = "second";
    auto once = std::make_shared<logging_state>(u"twice", log);
    m.add_state(first);
    m.add_state(once);
    m.add_state(second);
    m.add_state(once);
    // Every state named twin is entered in list order and the last match becomes active; only that
    // one is exited on the next switch. once, added twice, is entered twice.
    m.set_state(u"twin");
    EXPECT_EQ(m.active_state, second);
    m.set_state(u"twice");
    EXPECT_EQ(log, (log_t{"first.entry", "second.entry", "second.exit", "twice.entry", "twice.entry"}));
    EXPECT_EQ(m.active_state, once);
}

TEST(State, ToStringWritesNameAndTimer) {
    State s;
    s.set_name(u"state_positioning");
    s.timer = 12;
    // Preset to a non-empty value to prove ToString overwrites it with an empty string while
    // printing "name:timer".
    std::u16string result = u"x";
    EXPECT_EQ(capture_stdout([&] { result = s.ToString(); }), "state_positioning:12\n");
    EXPECT_EQ(result, u"");
    EXPECT_EQ(s.check_name(u"state_positioning"), 1);
    // check_name compares exactly and answers 1 or 0.
    EXPECT_EQ(s.check_name(u"STATE_POSITIONING"), 0);
    EXPECT_EQ(s.check_conditions(), nullptr);
}
