#pragma once
// Seeded runs of the test-mode window's session, and of each kind of tuning
// dialog's, against a radio that keeps its own transmitter: keyed by an
// 08 0D it acts on, unkeyed by an 08 0E it acts on. The line loses frames
// (the radio never acts on them), loses, refuses, delays (up to a second
// beyond the time-out), doubles (the copy up to a few milliseconds later) or
// cuts answers (the radio has acted), or goes dead for good; on some lines
// the radio acts and its answers are lost or spoilt, or it refuses, often.
// Seeded user actions come at any time, some within a millisecond of
// another, some while the window waits for a quiet line, some while a
// frame's answer is on its way (the last action again) or in the moment
// between a line refused and its link error, and the link errors
// are answered Retry or Cancel, sometimes before a late answer has come, so
// that it lands in a later exchange. Some sessions start with the radio
// keyed (an earlier one ended with the warning); on some lines the radio
// sends bytes of its own accord, now and then or for seconds on end. When
// the session ends the radio is unkeyed, or the user was told it may still
// transmit; no frame lies outside the session's frame table; and the rules
// of when a frame may leave were kept (VirtualLink::brokenLineRule).
//
// At every idle moment (the session runs, no command runs or waits, no
// prompt stands, no wait for a quiet line, no frame's answer outstanding)
// the radio holds what the window or dialog shows: the test channel, the
// signalling and the bandwidth, unless the window shows one as unknown,
// which it may only where a frame that sets it got no right answer; the
// radio keyed means transmit is shown, and transmit shown means the
// transmitter may be on; in tuning, every point the user changed holds the
// value shown, at OK too, and after Cancel every point is back at its value
// at open; a multi-page dialog shows the page whose select frame went last,
// and the radio has that page selected unless that frame got no right
// answer. What cannot be known is left out: a run is no longer compared
// once an answer was taken for a frame the line lost (the radio never heard
// it), nor after Cancel in a link error.
//
// A run of one kind or another drives the sessions directly or through the
// real windows: it gives the user's actions and tells what is shown.

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <QString>

#include "shell/Program.h"
#include "support/FakeRadio.h"
#include "support/VirtualLink.h"
#include "testmode/TuneItemSetup.h"

namespace vq {
class TestLinkSession;
class TestModeSession;
class TuneSession;
}  // namespace vq

namespace vqtest {

enum class Live { TestMode, SixPages, FourPages, SingleValue, MeasuredValue };

class SeededRun {
public:
    // Draws the line, the radio's tuning values and transmitter, and for a
    // tuning dialog its item; the run's session comes with attach().
    SeededRun(Live live, quint32 seed);
    virtual ~SeededRun();
    SeededRun(const SeededRun &) = delete;
    SeededRun &operator=(const SeededRun &) = delete;

    // Empty when every rule was kept.
    QString run();
    // What was written, prompted and delivered, for a failure's report.
    QString trace() const;

    bool warned = false;
    int linkErrors = 0;
    bool everKeyed = false;
    // Idle moments at which the radio was compared with what is shown.
    int idleMoments() const { return idleMoments_; }
    // The window showed a value as unknown after a frame that sets it left
    // and got no right answer (one it had acknowledged before), and, of
    // those, where the radio's value was no longer the acknowledged one.
    bool reachedUnknown = false;
    bool unknownHidesAChange = false;
    // The user acted between a line refused (an answer refused, the line
    // out of step) and its link error, and, of those, while a command waited
    // to replace the one whose answer was refused.
    bool actedBeforeLinkError = false;
    bool actedWhileReplacementWaited = false;
    // A multi-page dialog showed, at an idle moment, another page than the
    // one the user chose last (a page select that ended unsent put it
    // back), and, of those, where the select frame that went last got no
    // right answer, so that the radio's page could not be compared.
    bool pagePutBack = false;
    bool pagePutBackUnknown = false;

protected:
    // What the test-mode window shows of the radio's values (none: unknown).
    struct TestModeShown {
        std::optional<int> channel;
        std::optional<int> signalling;
        std::optional<bool> narrow;
    };

    // --- What each kind of run does
    // The user's action: 0 to 8 (test mode: PTT, PTT, a test channel, a
    // signalling, Wide, Narrow, Tuning Mode, another, leaving; tuning: PTT
    // or Start, PTT, a page, a value, a value, PTT, OK, Cancel, Cancel).
    virtual void act(int action) = 0;
    // The window takes input, beyond what the session and the link allow.
    virtual bool windowTakesInput() const { return true; }
    // Transmit shown.
    virtual bool showsTransmit() const = 0;
    // What the test-mode window shows; a sentence when it contradicts
    // itself.
    virtual QString shownTestMode(TestModeShown &shown) const = 0;
    // Tuning: what the dialog's controls show against the radio (empty when
    // they agree), beyond the values of the points the user changed.
    virtual QString shownValuesMismatch() const { return QString(); }

    // The run's session: binds the virtual link to it (draws the pacing and
    // the radio's own bytes).
    void attach(vq::TestModeSession *testMode, vq::TuneSession *tune);
    // A tuning dialog has the radio for a while, then gives it back.
    void handBackLater(std::function<void()> back);
    // The user set page's value, which goes to the radio: on the six pages
    // a Test value moves the other points, and a point's value the Test
    // value, when it is sent: those show estimates of the program's own.
    void userSetsValue(int page);
    // The Test value refused: the dialog no longer shows the user's.
    void testValueRefused() { changedPages_.erase(0); }
    // A point moved by a change of another page: it shows an estimate of
    // the program's own, not sent.
    void pageEstimated(int page) { changedPages_.erase(page); }
    // The page shows a value of the user's, which went to the radio.
    bool userChanged(int page) const { return changedPages_.count(page) > 0; }
    // The user chose a page (a tab).
    void userSelectsPage(int page) { chosenPage_ = page; }
    // OK or Cancel (or another way of closing).
    void userCloses(bool ok);
    // The user's clicks reach the window now.
    bool takesInput() const;
    // The user's actions in the run so far, for a failure's report.
    void note(const QString &what);

    int any(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
    double anyMs(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random_); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }

    Live live_;
    std::mt19937 random_;
    vq::Program p_;
    FakeRadio radio_;
    std::optional<vq::TuneItemSetup> setup_;
    vq::TestModeSession *testMode_ = nullptr;
    vq::TuneSession *tune_ = nullptr;
    std::unique_ptr<VirtualLink> link_;
    bool handedOver_ = false;  // a tuning dialog has the radio
    double inputBlockedUntil_ = 0;

private:
    enum What { None, LineDies, LoseFrame, RadioRefuses, DropAnswer, Refuse, Delay, Double, Cut };
    vq::TestLinkSession &session() const;
    int timeoutMs() const;
    What drawFault();
    bool loseFrame(const QByteArray &frame);
    QList<VirtualLink::Piece> carry(const QByteArray &frame, const QByteArray &answer);
    vq::PromptAnswer decide(vq::LinkPrompt kind);
    void scheduleActions();
    // The user's action, where the window takes input now.
    void userActs(int action);
    // Now and then a click comes while a frame's answer is on its way, or
    // within the moment between a line refused and its link error (a random
    // stream of its own, so that the runs that meet none go as before).
    void quickClicks();
    void scheduleChatter();
    void closeAgain();
    bool inFrameTable(const QByteArray &frame) const;
    // After every event: the radio against what is shown, at idle moments.
    void compare();
    bool idle() const;
    QString mismatch();
    QString testModeMismatch();
    // A multi-page dialog: the page shown against the select frames and the
    // radio's page.
    QString pageMismatch();
    // Of the window's test channel, signalling and bandwidth, or of a
    // multi-page dialog's page: a frame that sets it was written and got no
    // right answer taken.
    void noteFramesAndAnswers();
    QString valuesMismatch(bool atOpen) const;
    void fail(const QString &what);

    double rate_ = 0;
    bool lineDead_ = false;
    bool lateLine_ = false;
    bool answersLine_ = false;
    std::deque<What> faults_;  // per frame the radio heard, what its answer meets
    std::set<int> changedPages_;  // the points the user changed, still showing a value of the user's
    enum class Closing { None, Ok, Cancel } closing_ = Closing::None;
    std::set<int> lostFrames_;  // frames the line lost, by their index in written
    int deliveriesSeen_ = 0;
    bool unknowable_ = false;  // an answer was taken for a lost frame
    int idleMoments_ = 0;
    QString mismatch_;  // the first difference found
    QStringList actions_;
    // Per value of the test-mode window (channel, signalling, bandwidth) or
    // of a multi-page dialog (the point selected, by its code): what the
    // radio answered right last (-1 none), and whether a frame that sets it
    // was written since without a right answer.
    enum Value { ChannelValue, SignallingValue, BandwidthValue, PageValue };
    std::array<int, 4> acknowledged_{-1, -1, 0, -1};  // wide, as the window shows at load
    std::array<bool, 4> uncertain_{false, false, false, false};
    int selectWritten_ = -1;  // the code of the last select frame written (the item entered at first)
    int chosenPage_ = 0;
    int writtenSeen_ = 0;
    std::mt19937 quickClicks_;
    bool awaitingSeen_ = false;
    int lastAction_ = -1;
    bool linkErrorDueSeen_ = false;
};

}  // namespace vqtest
