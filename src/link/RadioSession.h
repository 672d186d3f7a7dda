#pragma once
// The main window's own short sessions with the radio:
//
//   radio information: "PROGRAM" -> 06, 02 -> 8 bytes ("P"...), 06 -> 06,
//       4E 52 4B -> 34 bytes, 06 -> 06, 50 -> 10 bytes, 06 -> 06, 45 -> 06
//   test-mode entry:   "TUNING " -> 06, 02 -> 8 bytes ("P"...), 06 -> 06,
//       05 -> 62 tuning bytes, 06 -> 06,
//       16 x (10 n -> 8 bytes of test channel n, 06 -> 06)
//
// The radio information ends with the information window; the test-mode
// entry ends by handing the radio, still in test mode, to the test-mode
// window once all 16 test channels agree with the document, or with the
// test-frequency mismatch message at the first that does not.

#include <QByteArray>
#include <QString>

#include "link/LinkSession.h"

namespace vq {

constexpr int kRadioInfoLength = 34;
constexpr int kRadioInfoExtraLength = 10;
constexpr int kTuningDataLength = 62;
constexpr int kTestChannelLength = 8;
constexpr int kTestChannelCount = 16;
constexpr int kRadioSessionStartMs = 100;
constexpr int kRadioSessionTimeoutMs = 100;

// Copies the reply into RadioInfoBytes from element 0 on (at most 34 bytes);
// elements beyond the reply keep their values.
void GetDJJInfo(Program &program, const QByteArray &reply);
// Spreads the radio's 62 tuning bytes over the tuning block of the image
// (0x181-0x1AF) and the nine test values.
void StoreTuningReply(Program &program, const QByteArray &reply);
// The "000.00000" text of a 4-byte frequency as the radio sends it; "0" when
// its half-bytes are not all decimal digits.
QString TestFrequencyText(const QByteArray &bcd);
// Writes the texts of test channel n (1 to 16) into TestFrequencyTable.
void StoreTestChannelReply(Program &program, const QByteArray &reply, int n);
// True when the reply agrees with the document's test channel n.
bool TestChannelMatches(const Program &program, const QByteArray &reply, int n);

class RadioSession : public LinkSession {
public:
    // radioInfoMode: true for Tools > Radio Information, false for the
    // test-mode entry.
    RadioSession(Program &program, bool radioInfoMode);

    const bool RadioInfoMode;

    void start() override;
    void onSendTick() override;
    void onTimeout() override;
    void onPauseDone() override;
    void onPromptAnswer(PromptAnswer answer) override;

private:
    void onReceived(const QByteArray &reply) override;
    void portFailed() override;
    void lineOutOfStep() override { rejectReply(); }
    // The length of the answer to the current step's frame.
    int replyLength() const;
    bool sendFrame();
    bool isAcceptable(const QByteArray &reply) const;
    void takeReply(const QByteArray &reply);
    void rejectReply();
    void endAfterPause(LinkOutcome outcome, int ms);
    void afterTestChannelAck();

    LinkPrompt asked_ = LinkPrompt::LinkError;
    LinkOutcome ending_ = LinkOutcome::Cancelled;
};

}  // namespace vq
