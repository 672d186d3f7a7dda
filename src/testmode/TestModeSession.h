#pragma once
// The conversation of the test-mode window with a radio already in test
// mode (the main window's entry has checked it and handed it over). Every
// user action becomes one command, a short chain of frames, each answered
// before the next:
//
//   test channel    10 n -> 8 bytes, 06 -> 06   (at load: then the signalling)
//   signalling      11 s -> 06
//   transmitter     08 0D (on) or 08 0E (off) -> 06
//   tuning mode     (30 ms) 05 -> 62 bytes, 06 -> 06, (30 ms) c 0D -> 06, hand-over
//   wide, narrow    46 -> 06, 47 -> 06
//   leave           11 s -> 06, (80 ms) 45, not answered
//
// (n the test channel and s the signalling the window shows, c the code of
// the tuning item.) While the transmitter is to be on, or may be on
// (Program::TransmitterMayBeOn: an 08 0D has left and no switch-off has
// been confirmed since), every command but the transmitter's own first
// sends 08 0E -> 06, 08 0E -> 06: the second 06 confirms the switch-off
// (testmode/Transmitter.h); the transmitter's own switch-off sends its
// 08 0E twice as well. While the window shows transmit, the PTT button
// switches off; a window opened while the transmitter may be on shows
// transmit. At a hand-over the port is closed and, 30 ms later, the item's
// tuning dialog is shown; the window's next command opens the port again.
//
// A command given while another runs waits its turn, or takes an earlier
// one's place where it sets the same thing whole (another test channel,
// another signalling, the other bandwidth, the transmitter again; a command
// that switches the transmitter off first replaces a transmitter command;
// any command replaces Tuning Mode; leaving replaces them all), never going
// ahead of one that waits between them: see TestLinkSession. The load's
// test channel and signalling are replaced by nothing but leaving: a command
// given meanwhile waits until the load's signalling is answered. An answer
// refused, or none within 200 ms, raises the link error: Retry starts the
// command again from its first frame once the line is quiet, then the ones
// given meanwhile; Cancel abandons the session (no closing exchange), with
// one last switch-off while the transmitter may be on.
//
// A command whose switch-off the radio does not confirm ends there, without
// an error; the window is put back to what the radio has acknowledged (the
// test channel, the signalling, the bandwidth), except where a command still
// waits to set it. A value whose frame left and got no right answer (lost,
// refused, late, or a link error) is unknown until an answer tells: the
// window then shows none, and the next commands and a tuning dialog keep the
// one last chosen (SelectedTestChannel, SelectedSignalling, NarrowMode).

#include <array>
#include <optional>
#include <utility>

#include <QByteArray>

#include "testmode/TestLinkSession.h"
#include "testmode/TuningItem.h"

namespace vq {

namespace frame {
constexpr char TestChannelRequest = 0x10;
constexpr char TestSignallingCommand = 0x11;
constexpr char TuningDataRequest = 0x05;
constexpr char WideCommand = 0x46;
constexpr char NarrowCommand = 0x47;
}  // namespace frame

constexpr int kTestModeTimeoutMs = 200;

// What the session shows in its window.
// (showTransmit: the PTT, channel and signalling indicators.)
class TestModeView : public TransmitterView {
public:
    // After a command that ended short, what the radio has acknowledged: the
    // bandwidth indicator, the test channel (list and frequencies) and the
    // signalling (list and labels). Unknown (0, or no bandwidth: neither
    // indicator lit) where the radio has taken none from this window, or
    // where a frame that sets it left and no right answer came.
    virtual void showBandwidth(std::optional<bool> narrow) = 0;
    virtual void showTestChannel(int n) = 0;
    virtual void showSignalling(int s) = 0;
    // The radio has entered the tuning item: the window is disabled before
    // the port closes.
    virtual void beginHandOver() = 0;
    // 30 ms after the port closed: show the item's tuning dialog.
    virtual void handOver(TuningDialog dialog) = 0;
    // A command has ended: its last answer is in, nothing more goes out.
    virtual void commandEnded() {}
};

class TestModeSession : public TestLinkSession {
public:
    enum Command { NoCommand = 0, TestChannel = 1, TestSignalling = 2, Transmitter = 3, TuningMode = 4,
                   Wide = 5, Narrow = 6, Leave = 7 };

    explicit TestModeSession(Program &program);

    void setView(TestModeView *view)
    {
        view_ = view;
        setTransmitterView(view);
    }

    // The window's state of the session.
    int TestCommand() const { return front().command; }  // the command running, or the last one
    // The test-channel command ends after its acknowledgement.
    bool ChannelOnly() const { return front().detail != 0; }
    bool PTTOn = false;         // the transmitter is to be on
    bool PTTOffPending = false; // 08 0E goes before the command proper
    bool ExitDone = false;      // the closing exchange has ended (or the session was abandoned)
    int SelectedSignalling = 1; // s: the signalling the window shows, 1 to 9

    // The user's actions; each returns at once. While the session is
    // leaving, nothing starts.
    void selectTestChannel();   // n is SelectedTestChannel
    void selectSignalling(int s);
    void togglePtt();
    void tuningMode();          // the item is SelectedTuneItem
    void wide();
    void narrow();
    // The closing exchange: [08 0E] 11 s, 45. Abandoned after a cancelled
    // link error, it finishes at once.
    void leave();
    // The tuning printout's first step: the transmitter goes off.
    void transmitterOff();
    // The tuning dialog has gone: the transmitter counts as it left it, and
    // the indicators show that.
    void takeBackTransmitter();

    bool isLeaving() const { return leaving_; }

    // LinkSession
    void start() override;
    void onPauseDone() override;

private:
    enum class Pause { None, BeforeTuningData, BeforeEnd, HandOver };
    // TestLinkSession
    bool replaces(const Order &earlier, const Order &later) const override;
    void frontStarts(int firstTickMs) override;
    void sendTick() override;
    void answer(const QByteArray &reply) override;
    bool replacedAnswer(const QByteArray &reply, const Order &replacing) override;
    void resume() override;
    int answerTimeoutMs() const override { return kTestModeTimeoutMs; }
    void closingForGood() override { leaving_ = true; }
    void lastTryEnded() override;
    void abandoned() override { ExitDone = true; }
    void idle() override;

    // Gives command c its turn: the transmitter goes off first while it is
    // to be on. channelOnly: a test channel that ends after its
    // acknowledgement.
    bool begin(Command c, int firstTickMs, bool pendingRule = true, bool channelOnly = false);
    // The command at the front is the window's load: its test channel, then
    // its signalling.
    bool isLoad(const Order &order) const { return order.command == TestChannel && order.detail == 0; }
    // What the window sets in the radio: the test channel, the signalling,
    // the bandwidth (1 narrow).
    enum Setting { ChannelSetting, SignallingSetting, BandwidthSetting, SettingCount };
    // What a frame of this window sets, and to what.
    static std::optional<std::pair<Setting, int>> settingOf(const QByteArray &frame);
    // A frame of this window has left: what it sets is unknown until its
    // answer tells.
    void noteSent(const QByteArray &sent);
    // What the radio has answered to a frame of this window.
    void noteAcknowledged(const QByteArray &sent, const QByteArray &reply);
    // The command at the front ended short: the window shows what the radio
    // has, where no command waits to set it.
    void showWhatTheRadioHas();
    // The command's first frame is the transmitter-off frame.
    bool switchOffFirst() const;
    // prefix: the transmitter-off frame before the command proper. False
    // when the frame did not leave (the line out of step, or not its time
    // yet).
    bool send(const QByteArray &frame, int replyLength, bool prefix = false);
    void buildAndSend();

    TestModeView *view_ = nullptr;
    bool leaving_ = false;
    // What the radio has acknowledged of each setting (none: unknown): no
    // test channel or signalling at first, wide (as the window shows at
    // load). A frame that sets one makes it unknown as it leaves, until its
    // right answer comes.
    std::array<std::optional<int>, SettingCount> acknowledged_{std::nullopt, std::nullopt, 0};
    Pause pause_ = Pause::None;
};

}  // namespace vq
