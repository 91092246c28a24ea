// updateSessionStatus: the state and time stamp under the activity lock, the
// lock's flag byte, lock failures and re-entry, and the entry trace.

#include <gtest/gtest.h>

#include <pthread.h>

#include <cerrno>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Qor/Activity.h"
#include "Qor/Exception.h"
#include "RuzizuVE/VeredeCommonTypes.h"

namespace {

using RuzizuVE::SessionStatus;

// Dereferences the anchor's pointer with no null check, so the anchor must already hand out a lock
// when the fixture's SetUp first calls this.
Qor::ActivityLock& activityLock() { return *Qor::ActivityLockAnchor::lock(); }

// The mutex is error-checking: a relock by the owner answers EDEADLK.
bool heldByThisThread() {
    // A probe that succeeds has just taken the mutex itself and must give it back, or the probe
    // would change what it measures. With EDEADLK nothing was acquired, so there is nothing to
    // undo. If another thread held the mutex, this call would block.
    int const r = pthread_mutex_lock(&activityLock().mutex);
    if (r == 0) pthread_mutex_unlock(&activityLock().mutex);
    return r == EDEADLK;
}

// Mutex ownership belongs to a thread, so the probe needs a thread of its own. It uses trylock so
// that a mutex still held gives a failed expectation and not a hang, and it unlocks on the thread
// that locked. The join comes before r is read, which orders the write and the read.
bool takableByAnotherThread() {
    int r = -1;
    std::thread([&] {
        r = pthread_mutex_trylock(&activityLock().mutex);
        if (r == 0) pthread_mutex_unlock(&activityLock().mutex);
    }).join();
    return r == 0;
}

// Writes one line per hook: who, what, and the session and lock as the hook
// saw them.
class Recorder : public SessionStatus::Notifiee {
public:
    // The recorder keeps bare pointers to the session and the log, so both must outlive it;
    // TearDown clears the observers before it drops the session.
    Recorder(std::string tag, SessionStatus* session, std::vector<std::string>* log)
        : tag_(std::move(tag)), session_(session), log_(log) {}

    std::function<void()> whileState;  // run inside onSessionState, after the line
    // Takes effect last in the hook, so a hook that throws has already written its line and run
    // whileState.
    bool throwInState = false;
    // Attribute ids handed to the exception handler, in order of arrival; an id is stored even
    // when the handler then throws on.
    std::vector<Qor::AttributeId> reported;

    void onSessionState() override {
        note("state");
        if (whileState) whileState();
        if (throwInState) throw std::runtime_error("observer failed");
    }
    void onLastStateChangeTime() override { note("time"); }

    using SessionStatus::Notifiee::onNotificationException;
    bool rethrow = false;  // the handler throws the hook's exception on
    // The bare throw needs an exception that is being handled at that moment, so this must be
    // called from within a catch block; elsewhere it would end the process.
    void onNotificationException(Qor::AttributeId id) override {
        reported.push_back(id);
        if (rethrow) throw;
        SessionStatus::Notifiee::onNotificationException(id);
    }

private:
    // A line reads, for example, "A time stateUnknown t=101.5 flag=1 held=1". %g drops trailing
    // zeros, so 100.0 is written as t=100. The tests compare whole lines, so a change of format
    // here breaks their expected strings.
    void note(char const* what) {
        log_->push_back(Qor::format("%s %s %s t=%g flag=%u held=%d", tag_.c_str(), what,
                                    RuzizuVE::stringValue(session_->sessionState()).c_str(),
                                    session_->lastStateChangeTime(),
                                    unsigned(activityLock().flag), int(heldByThisThread()))
                            .str());
    }
    std::string tag_;
    SessionStatus* session_;
    std::vector<std::string>* log_;
};

// The lock's flag, the facility's switches, the coverage stream, the clock, the trace sink and the
// forced lock results all live outside the fixture. Whatever a test changes there would leak into
// the next one, so SetUp saves or sets them and TearDown puts them back.
class SessionUpdate : public ::testing::Test {
protected:
    void SetUp() override {
        savedFlag_ = activityLock().flag;
        facility_ = Qor::TraceFacility::facility(Qor::String8("RuzizuVE"));
        savedEnabled_ = facility_->enabled();
        savedLevel5_ = facility_->levelEnabled(5);
        savedCoverage_ = Qor::coverageStream_;
        // Both switches and the coverage stream start off because either route can cause an entry
        // trace; a test that wants one turns it on itself.
        facility_->enabledIs(false);
        facility_->levelEnabledIs(5, false);
        Qor::coverageStream_ = nullptr;
        // The sink captures this fixture, so TearDown must replace it before the fixture goes
        // away. The record is stored before sinkAction_ runs, and an action that throws therefore
        // still leaves its record behind.
        Qor::testing::traceSinkIs([this](Qor::testing::TraceRecord const& r) {
            records_.push_back(r);
            if (sinkAction_) sinkAction_();
        });
        session_ = Qor::newCounted<SessionStatus>(Qor::Name("session"));
    }

    void TearDown() override {
        // Observers go first because they point at the session and the log.
        observers_.clear();
        session_ = nullptr;
        // A forced result that a test did not use up, or left behind by an early return, must not
        // reach the next test.
        Qor::testing::lockResultIs(0);
        Qor::testing::unlockResultIs(0);
        Qor::testing::clockIsReal();
        Qor::testing::traceSinkIs({});
        Qor::coverageStream_ = savedCoverage_;
        facility_->enabledIs(savedEnabled_);
        facility_->levelEnabledIs(5, savedLevel5_);
        activityLock().flag = savedFlag_;
    }

    // Observers are notified in the order of these calls, which the expected logs rely on. The
    // returned reference stays good when more observers are added, since observers_ holds counted
    // pointers and its growth moves those and not the recorders.
    Recorder& observe(std::string tag) {
        auto o = Qor::newCounted<Recorder>(std::move(tag), session_.ptr(), &log_);
        o->isRegisteredNotifieeIs(true);
        o->notifierIs(session_);
        observers_.push_back(o);
        return *o;
    }

    void update(RuzizuVE::SessionState s) { RuzizuVE::updateSessionStatus(session_, s); }

    SessionStatus::Ptr session_;
    std::vector<Qor::Ptr<Recorder>> observers_;
    std::vector<std::string> log_;
    std::vector<Qor::testing::TraceRecord> records_;
    std::function<void()> sinkAction_;
    Qor::TraceFacility* facility_ = nullptr;

private:
    std::uint8_t savedFlag_ = 0;
    bool savedEnabled_ = false;
    bool savedLevel5_ = false;
    std::ostream* savedCoverage_ = nullptr;
};

// A new session is in stateUnknown with time 0, so the first update changes the time alone, from 0
// to 100, and the state hook stays silent.
TEST_F(SessionUpdate, SameStateStampsTimeWithoutStateNotification) {
    observe("A");
    Qor::testing::nowIs(100.0);
    update(RuzizuVE::stateUnknown);
    EXPECT_EQ(log_, (std::vector<std::string>{"A time stateUnknown t=100 flag=1 held=1"}));
    EXPECT_EQ(session_->lastStateChangeTime(), 100.0);

    // Nothing differs now, so nobody hears of the second call.
    update(RuzizuVE::stateUnknown);
    EXPECT_EQ(log_.size(), 1u);

    // Moving the clock is enough to make the same call heard again: the state is still equal, but
    // 101.5 differs from 100.
    Qor::testing::nowIs(101.5);
    update(RuzizuVE::stateUnknown);
    ASSERT_EQ(log_.size(), 2u);
    EXPECT_EQ(log_[1], "A time stateUnknown t=101.5 flag=1 held=1");
    EXPECT_EQ(session_->sessionState(), RuzizuVE::stateUnknown);
}

TEST_F(SessionUpdate, ObserversHearStateThenTimeInListOrder) {
    observe("A");
    observe("B");
    Qor::testing::nowIs(200.0);
    update(RuzizuVE::stateConnected);
    Qor::testing::nowIs(201.0);
    update(RuzizuVE::stateDisconnected);
    // The state goes to the whole list before the time is set, so the lines group by attribute and
    // not by observer. State lines still show the previous stamp: t=0 in the first update, and
    // t=200 in the second although the clock already says 201.
    EXPECT_EQ(log_, (std::vector<std::string>{
                        "A state stateConnected t=0 flag=1 held=1",
                        "B state stateConnected t=0 flag=1 held=1",
                        "A time stateConnected t=200 flag=1 held=1",
                        "B time stateConnected t=200 flag=1 held=1",
                        "A state stateDisconnected t=200 flag=1 held=1",
                        "B state stateDisconnected t=200 flag=1 held=1",
                        "A time stateDisconnected t=201 flag=1 held=1",
                        "B time stateDisconnected t=201 flag=1 held=1",
                    }));
    EXPECT_FALSE(heldByThisThread());
}

TEST_F(SessionUpdate, TimeIsReadAfterStateObserversReturn) {
    // The hook moves the clock from 250 to 300 in the middle of the update. A stamp read before
    // the state was set would be 250, so 300 proves the order.
    observe("A").whileState = [] { Qor::testing::nowIs(300.0); };
    Qor::testing::nowIs(250.0);
    update(RuzizuVE::stateConnected);
    EXPECT_EQ(session_->lastStateChangeTime(), 300.0);
}

TEST_F(SessionUpdate, FlagIsOneWhileObserversRunAndRestoredAfter) {
    observe("A");
    double t = 10.0;
    Qor::testing::nowIs(t);
    RuzizuVE::SessionState next = RuzizuVE::stateConnected;
    // Starting from 1 covers a flag that already equals the value used during the call. 0xA5 shows
    // that the whole byte comes back, which a plain reset to 0 or 1 would not do.
    for (std::uint8_t before : {std::uint8_t(0), std::uint8_t(1), std::uint8_t(0xA5)}) {
        SCOPED_TRACE(unsigned(before));
        log_.clear();
        activityLock().flag = before;
        update(next);
        ASSERT_EQ(log_.size(), 2u);
        for (auto const& line : log_) EXPECT_NE(line.find("flag=1 held=1"), std::string::npos) << line;
        EXPECT_EQ(activityLock().flag, before);
        EXPECT_FALSE(heldByThisThread());
        EXPECT_TRUE(takableByAnotherThread());
        // State and time both have to differ in each round, or a hook would stay silent and the
        // log would not hold two lines. The state alternates and the clock goes 10, 11, 12.
        next = next == RuzizuVE::stateConnected ? RuzizuVE::stateDisconnected
                                                : RuzizuVE::stateConnected;
        Qor::testing::nowIs(t += 1.0);
    }
}

TEST_F(SessionUpdate, CallerHoldingTheLockKeepsIt) {
    observe("A");
    Qor::testing::nowIs(20.0);
    ASSERT_EQ(pthread_mutex_lock(&activityLock().mutex), 0);
    activityLock().flag = 0;
    update(RuzizuVE::stateConnected);
    // Both results are taken before anything is checked. If the caller still owns the mutex, the
    // relock answers EDEADLK and the unlock ends the caller's own hold; if the call had released
    // it, the relock would succeed and the unlock would undo that. Either way the mutex ends up
    // free for the next test.
    int const relock = pthread_mutex_lock(&activityLock().mutex);
    int const unlock = pthread_mutex_unlock(&activityLock().mutex);
    EXPECT_EQ(relock, EDEADLK) << "the call released the caller's lock";
    EXPECT_EQ(unlock, 0);
    EXPECT_EQ(log_, (std::vector<std::string>{"A state stateConnected t=0 flag=1 held=1",
                                              "A time stateConnected t=20 flag=1 held=1"}));
    EXPECT_EQ(activityLock().flag, 0);
    EXPECT_EQ(session_->sessionState(), RuzizuVE::stateConnected);
    EXPECT_EQ(session_->lastStateChangeTime(), 20.0);
}

TEST_F(SessionUpdate, ObserverMayUpdateAgainOnTheSameThread) {
    Recorder& a = observe("A");
    std::vector<std::string> afterNested;
    a.whileState = [&] {
        // The nested change runs this same hook again. The guard makes that inner run return at
        // once, so there is one nested update and one entry in afterNested.
        if (session_->sessionState() != RuzizuVE::stateConnected) return;
        update(RuzizuVE::stateDisconnected);
        afterNested.push_back(Qor::format("flag=%u held=%d", unsigned(activityLock().flag),
                                          int(heldByThisThread()))
                                  .str());
    };
    activityLock().flag = 0;
    Qor::testing::nowIs(400.0);
    update(RuzizuVE::stateConnected);
    // There are three lines and not four: the inner update has already stamped 400, so the outer
    // one finds the time unchanged and notifies nobody.
    EXPECT_EQ(log_, (std::vector<std::string>{
                        "A state stateConnected t=0 flag=1 held=1",
                        "A state stateDisconnected t=0 flag=1 held=1",
                        "A time stateDisconnected t=400 flag=1 held=1",
                    }));
    // The inner call leaves the outer call's hold and mark in place.
    EXPECT_EQ(afterNested, (std::vector<std::string>{"flag=1 held=1"}));
    // The inner update ran after the outer one had set its state, so the inner value stands.
    EXPECT_EQ(session_->sessionState(), RuzizuVE::stateDisconnected);
    EXPECT_EQ(activityLock().flag, 0);
    EXPECT_FALSE(heldByThisThread());
    EXPECT_TRUE(takableByAnotherThread());
}

TEST_F(SessionUpdate, LockFailureRaisesAndChangesNothing) {
    observe("A");
    Qor::testing::nowIs(500.0);
    // The session is not reset between rounds. This works because a failed call must leave it
    // untouched, so state, time and log are expected to be at their initial values each time.
    for (int errnum : {EAGAIN, EINVAL, ENOTRECOVERABLE}) {
        SCOPED_TRACE(errnum);
        // 0x5A is neither 0 nor 1, so marking the flag or clearing it on the failing path would
        // show.
        activityLock().flag = 0x5A;
        Qor::testing::lockResultIs(errnum);
        try {
            update(RuzizuVE::stateConnected);
            ADD_FAILURE() << "no exception";
        } catch (Qor::ErrnoException const& e) {
            EXPECT_EQ(e.text().str(), "Failed to grab lock");
            EXPECT_EQ(e.errnum(), errnum);
            // The system's own wording is looked up and not spelled out, since it varies between
            // platforms.
            EXPECT_EQ(std::string(e.what()),
                      "Failed to grab lock: " + Qor::systemErrorText(errnum).str());
        }
        EXPECT_EQ(session_->sessionState(), RuzizuVE::stateUnknown);
        EXPECT_EQ(session_->lastStateChangeTime(), 0.0);
        EXPECT_EQ(activityLock().flag, 0x5A);
        EXPECT_TRUE(log_.empty());
        EXPECT_FALSE(heldByThisThread());
        EXPECT_TRUE(takableByAnotherThread());
    }
}

TEST_F(SessionUpdate, ThrowingStateObserverIsReportedAndTheRestRuns) {
    Recorder& a = observe("A");
    Recorder& b = observe("B");
    a.throwInState = true;
    activityLock().flag = 0;
    Qor::testing::nowIs(600.0);
    EXPECT_NO_THROW(update(RuzizuVE::stateConnected));
    // 258 is the id reported for the state attribute. With rethrow off, the handler passes the
    // exception to the base class, which does not let it out, so B is still notified and the time
    // is still set.
    EXPECT_EQ(a.reported, (std::vector<Qor::AttributeId>{258}));
    EXPECT_TRUE(b.reported.empty());
    EXPECT_EQ(log_, (std::vector<std::string>{
                        "A state stateConnected t=0 flag=1 held=1",
                        "B state stateConnected t=0 flag=1 held=1",
                        "A time stateConnected t=600 flag=1 held=1",
                        "B time stateConnected t=600 flag=1 held=1",
                    }));
    EXPECT_EQ(session_->lastStateChangeTime(), 600.0);
    EXPECT_EQ(activityLock().flag, 0);
    EXPECT_TRUE(takableByAnotherThread());
}

// An exception that leaves the first mutator still restores the flag and
// gives the lock back, so that another thread can take it.
TEST_F(SessionUpdate, ExceptionLeavingAnObserverRestoresTheFlagAndReleasesTheLock) {
    Recorder& a = observe("A");
    // Both switches are needed: the first makes the hook throw, the second makes the handler throw
    // the same exception on, so that it leaves the state mutator and the update.
    a.throwInState = a.rethrow = true;
    activityLock().flag = 0x5A;
    Qor::testing::nowIs(700.0);
    EXPECT_THROW(update(RuzizuVE::stateConnected), std::runtime_error);
    // The new state is not rolled back, because it was stored before the observers ran. The time
    // stays 0, since the exception left before the stamp was set.
    EXPECT_EQ(session_->sessionState(), RuzizuVE::stateConnected);
    EXPECT_EQ(session_->lastStateChangeTime(), 0.0);
    EXPECT_EQ(activityLock().flag, 0x5A);
    EXPECT_FALSE(heldByThisThread());
    EXPECT_TRUE(takableByAnotherThread());
}

TEST_F(SessionUpdate, NullSessionRaisesAfterItsTraceWithoutTakingTheLock) {
    // The trace is switched on so that its single record shows that tracing comes before the null
    // check.
    facility_->enabledIs(true);
    facility_->levelEnabledIs(5, true);
    activityLock().flag = 0x5A;
    // Were the lock taken first, this queued failure would surface instead.
    Qor::testing::lockResultIs(EAGAIN);
    try {
        RuzizuVE::updateSessionStatus(nullptr, RuzizuVE::stateConnected);
        ADD_FAILURE() << "no exception";
    } catch (Qor::RangeException const& e) {
        EXPECT_STREQ(e.what(), "null ValidPtr");
    } catch (std::exception const& e) {
        // A lock failure would arrive here as another exception type, so a wrong order is reported
        // with its text.
        ADD_FAILURE() << "raised " << e.what();
    }
    ASSERT_EQ(records_.size(), 1u);
    EXPECT_EQ(records_[0].line, 14);
    EXPECT_EQ(activityLock().flag, 0x5A);
    // The forced failure was not used, so it is cleared before the lock is probed.
    Qor::testing::lockResultIs(0);
    EXPECT_TRUE(takableByAnotherThread());
}

TEST_F(SessionUpdate, EntryTraceFollowsTheSwitchesAndCoverageStream) {
    struct Case {
        bool facilityOn;
        bool level5On;
        bool coverage;
        bool written;
        bool enabled;
    };
    // All eight combinations of the three switches. A record is enabled when facility and level 5
    // are both on, and it is written when it is enabled or a coverage stream is set. With level 5
    // off and coverage on, for example, it is written but not enabled.
    Case const cases[] = {
        {true, true, false, true, true},    {true, true, true, true, true},
        {true, false, true, true, false},   {false, true, true, true, false},
        {false, false, true, true, false},  {true, false, false, false, false},
        {false, true, false, false, false}, {false, false, false, false, false},
    };
    std::ostringstream coverage;
    std::vector<std::string> atTrace;
    sinkAction_ = [&] {
        atTrace.push_back(Qor::format("flag=%u held=%d", unsigned(activityLock().flag),
                                      int(heldByThisThread()))
                              .str());
    };
    activityLock().flag = 0;
    for (auto const& c : cases) {
        SCOPED_TRACE(Qor::format("facility %d level5 %d coverage %d", c.facilityOn, c.level5On,
                                 c.coverage)
                         .str());
        // Cleared in each round, so that the count of one record applies to a single case.
        records_.clear();
        atTrace.clear();
        facility_->enabledIs(c.facilityOn);
        facility_->levelEnabledIs(5, c.level5On);
        Qor::coverageStream_ = c.coverage ? &coverage : nullptr;
        // From the second round on the state is already stateConnected, so the trace is expected
        // whether or not the call changes the state.
        update(RuzizuVE::stateConnected);
        if (!c.written) {
            EXPECT_TRUE(records_.empty());
            continue;
        }
        ASSERT_EQ(records_.size(), 1u);
        auto const& r = records_[0];
        EXPECT_EQ(r.enabled, c.enabled);
        EXPECT_EQ(r.facility, "RuzizuVE");
        EXPECT_EQ(r.text, "<unknown>");
        EXPECT_EQ(r.stream,
                  "void RuzizuVE::updateSessionStatus(RuzizuVE::SessionStatus::Ptr, "
                  "RuzizuVE::SessionState)");
        EXPECT_EQ(r.level, 5);
        EXPECT_EQ(r.module, "VeredeCommonTypes");
        EXPECT_EQ(r.line, 14);
        EXPECT_EQ(r.function, "updateSessionStatus");
        // Written before the lock is taken.
        EXPECT_EQ(atTrace, (std::vector<std::string>{"flag=0 held=0"}));
    }
}

TEST_F(SessionUpdate, TraceFailureLeavesBeforeAnythingChanges) {
    observe("A");
    facility_->enabledIs(true);
    facility_->levelEnabledIs(5, true);
    activityLock().flag = 0x5A;
    // The exception comes from the sink, before the lock is taken and the flag marked, so the
    // update has nothing to undo.
    sinkAction_ = [] { throw std::runtime_error("trace refused"); };
    EXPECT_THROW(update(RuzizuVE::stateConnected), std::runtime_error);
    EXPECT_EQ(session_->sessionState(), RuzizuVE::stateUnknown);
    EXPECT_EQ(session_->lastStateChangeTime(), 0.0);
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(activityLock().flag, 0x5A);
    EXPECT_FALSE(heldByThisThread());
}

using SessionUpdateDeathTest = SessionUpdate;

// GoogleTest runs suites whose names end in DeathTest ahead of the others, which is what the alias
// gives. The threadsafe style starts the test binary afresh for the child and does not just fork,
// which matters in a program that starts threads.
TEST_F(SessionUpdateDeathTest, FailedReleaseEndsTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The forced unlock failure is set inside the statement, so it takes effect in the child
    // process and leaves the parent's lock alone. The text is matched against what the child
    // writes to stderr.
    EXPECT_DEATH(
        {
            Qor::testing::unlockResultIs(EPERM);
            update(RuzizuVE::stateConnected);
        },
        "Failed to release the lock");
}

}  // namespace
