#pragma once
// The conversation of an open tuning dialog with the radio, for all four
// tuning dialogs. The test-mode window has entered the item in the radio and
// handed the port over; the dialog's user actions become tuning commands,
// each a short chain of frames, every frame answered before the next:
//
//   page select   [08 0E] c(P) 0D -> 06, 07 -> status (6 or 4 bytes), 06 -> 06
//   value change  c(P) 20 v -> 06
//   PTT           08 0D (on) or 08 0E (off) -> 06
//   OK            [08 0E] c(P) 0E -> 06
//   Cancel        [08 0E] c(k) 0D, c(k) 20 v(k) for every page k, c(N) 0E (0F) -> 06 each
//   measure       c 0A -> value, 06 -> 06, 550 ms quiet, again
//
// (c(P): the code of page P; [08 0E]: the transmitter goes off first.) The
// single-value dialog has one page and its Cancel chain is c 0D, c 20 v; the
// measured-value dialog closes with c 20 v -> any byte, c 0E -> 06.
// Closing the dialog runs the OK or the Cancel chain to its end; the
// session then finishes, and the dialog gives the radio back to the
// test-mode window.
//
// An answer is judged by the frame that asked for it. A command given while
// another runs waits its turn, or takes an earlier one's place where it sets
// the same thing whole (a newer value of the same point, another page, the
// transmitter again; a command that switches the transmitter off first
// replaces a transmitter command; Cancel replaces them all; OK replaces only
// measuring), never going ahead of one that waits between them: OK ends the
// dialog only once every command given before it has gone (see
// TestLinkSession). Frames are built when they are sent, so repeated changes
// send the latest value.
//
// The page selected: a page select whose chain ends unsent (the switch-off
// before it not confirmed) puts the dialog back on the page the radio has
// selected, the page whose select frame went last, sending nothing; a click
// on the tab selects it again as usual.
//
// The transmitter: from the moment an 08 0D leaves until a switch-off is
// confirmed (two 08 0E answered 06 one after the other, testmode/
// Transmitter.h) it may be on (Program::TransmitterMayBeOn, shared with the
// test-mode window). Meanwhile a page select, OK and Cancel, and a value
// change once the user has switched it off, switch it off first; a
// switch-off is never dropped. While the dialog shows transmit, the PTT
// button switches off.
//
// The link error: Retry sends the command of the failed frame again, once
// the line is quiet, then the ones given meanwhile; Cancel ends the session,
// with one last switch-off while the transmitter may be on.

#include <memory>
#include <vector>

#include "testmode/RecalcTunePoints.h"
#include "testmode/TestLinkSession.h"
#include "testmode/Transmitter.h"
#include "testmode/TuneItemSetup.h"

namespace vq {

// What the session shows in its dialog (showTransmit: PicPtt).
class TuneView : public TransmitterView {
public:
    // After a page select: show the page's value in its controls.
    virtual void showPageValue(int page) = 0;
    // A page select ended unsent: show the page the radio has selected, with
    // its value, starting nothing.
    virtual void showSelectedPage(int page) = 0;
    // A value measured by the radio (measured-value dialog).
    virtual void showMeasuredValue(int value) = 0;
};

namespace frame {
constexpr uint8_t TuneStatusRequest = 0x07;
constexpr uint8_t TuneMeasureRequest = 0x0A;
constexpr uint8_t TunePointSelect = 0x0D;
constexpr uint8_t TunePointKeep = 0x0E;
constexpr uint8_t TunePointRelease = 0x0F;
constexpr uint8_t TunePointSetValue = 0x20;
}  // namespace frame

class TuneSession : public TestLinkSession {
public:
    // TuneCommand values; the measured-value dialog uses 3 for measuring.
    enum Command { NoCommand = -1, PageSelect = 0, SliderChange = 1, TextChange = 2, PttToggle = 3,
                   Measure = 3, Ok = 4, Cancel = 5 };

    // valuesAtLoad: one value per page (TuneValuesAtLoad). pointTx: the
    // transmit frequency of each page's point (index 0 unused) and
    // testFrequency the Test page's, in units of 10 Hz, for the six-page
    // dialog's recalculation before it sends a value.
    TuneSession(Program &program, TuneItemSetup setup, std::vector<int> valuesAtLoad,
                std::vector<int64_t> pointTx = {}, int64_t testFrequency = 0);

    // The session of a dialog as the document and the test-mode window leave
    // it: the values at load, the points' frequencies from the document's
    // band, the test channel chosen.
    static std::unique_ptr<TuneSession> forDialog(Program &program, const TuneItemSetup &setup);

    void setView(TuneView *view)
    {
        view_ = view;
        setTransmitterView(view);
    }

    const TuneItemSetup &setup() const { return setup_; }
    TuningDialog dialog() const { return setup_.dialog; }
    int lastPage() const { return setup_.lastPage(); }

    // The dialog's values (TuneValues, TuneValuesAtOpen, the limit flags);
    // for the single-value and measured-value dialogs page 0 is the value
    // (TuneValue, MeasuredValue).
    TunePoints &points() { return points_; }
    const TunePoints &points() const { return points_; }
    // RecalcTunePoints for the page shown.
    void recalc();

    // The command running, or the last one.
    int TuneCommand() const { return front().command; }
    int TunePage = 0;
    bool PTTOn = false;
    bool PTTOffPending = false;
    bool TuneDone = false;
    bool MeasureRunning = false;
    // Closing began (OK, Cancel or the close box): nothing else starts.
    bool isClosing() const { return closing_; }
    // A frame was sent and its answer is not in yet.
    bool awaitingReply() const { return isAwaitingReply(); }

    // The user's actions; each returns at once.
    void selectPage(int page);          // a tab click
    void sendValue(Command change);     // SliderChange or TextChange, after the page's value was set
    void togglePtt();
    void startStop();                   // the measured-value dialog's Start button
    void ok();
    // Cancel, Escape, the close box and every other way of closing: the
    // transmitter goes off first when it is on.
    void cancel();
    // A value change was refused on the Test page: a change of its value
    // whose frame has not gone yet is dropped (never one that failed).
    void dropUnsent();
    // The value last sent for a page (its value at open before any).
    int sentValue(int page) const { return sentValues_.at(static_cast<size_t>(page)); }

    // LinkSession
    void start() override;
    void onPauseDone() override {}

private:
    // TestLinkSession
    bool replaces(const Order &earlier, const Order &later) const override;
    void frontStarts(int firstTickMs) override;
    void sendTick() override;
    void answer(const QByteArray &reply) override;
    bool replacedAnswer(const QByteArray &reply, const Order &replacing) override;
    bool retryPrepared() override;
    void resume() override;
    int answerTimeoutMs() const override;
    void closingForGood() override;
    void lastTryEnded() override;
    void abandoned() override { TuneDone = true; }

    bool multiPage() const;
    bool measured() const { return setup_.dialog == TuningDialog::TunningForm2; }
    int retryMs() const;
    uint8_t code(int page) const { return setup_.codes[static_cast<size_t>(page)]; }
    static bool isValueChange(int command) { return command == SliderChange || command == TextChange; }
    void beginClosing(Command command);
    void kick(int ms);
    QByteArray buildFrame(int &replyLength, bool &prefix);
    // Command c, due now, goes with the transmitter-off frame first.
    bool switchesOffFirst(int c) const;
    // The command's first frame is the transmitter-off frame.
    bool switchOffFirst() const;
    // The answer to the frame sent is right.
    bool answerRight(const QByteArray &reply) const;
    enum class Judged { Right, SwitchOffUnconfirmed, Refused };
    // Judges an answer; a refused one raises the link error (refuse()).
    Judged judge(const QByteArray &reply);
    // What an accepted answer tells of the transmitter and the value measured.
    void note(const QByteArray &reply);
    void recalcPage(int page);
    // The page select at the front ends unsent: unless another waits, the
    // dialog goes back to the radio's page.
    void pageSelectEndsUnsent();
    void done();

    TuneItemSetup setup_;
    TunePoints points_;
    std::vector<int> sentValues_;
    std::vector<int64_t> pointTx_;
    int64_t testFrequency_ = 0;
    TuneView *view_ = nullptr;
    bool closing_ = false;
    bool quiet_ = false;         // the pause between measuring cycles
    bool portReady_ = false;     // the port opened at load
    // The page the radio has selected: the one whose select frame went last
    // (before any, the Test page, whose point the item's entry selected).
    int radioPage_ = 0;
};

}  // namespace vq
