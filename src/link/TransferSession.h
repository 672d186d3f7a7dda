#pragma once
// The programming link: reads the radio's whole 1024-byte memory into the
// document, or writes the editable part of the document into the radio.
//
//   read:  "PROGRAM" -> 06, 02 -> 8 identity bytes, 06 -> 06,
//          17 x (52 AH AL 40 -> 57 AH AL 40 and 64 data bytes, 06 -> 06), 45
//   write: "PROGRAM" -> 06, 02 -> 8 identity bytes, 06 -> 06, model check,
//          49 x (57 AH AL LEN data -> 06), 45
//
// A read is collected apart from the document: only a completed read
// replaces the image, so a read that fails or is given up leaves the
// document as it was.

#include <QByteArray>

#include "link/LinkSession.h"
#include "shell/RadioImage.h"

namespace vq {

enum class TransferDirection { Read = 0, Write = 1 };

constexpr int kReadBlockCount = 17;      // the 17th repeats 0x3C0 and is not stored
constexpr int kReadBlockLength = 0x40;     // data bytes a block request asks for
constexpr int kReadBlockReplyLength = 4 + kReadBlockLength;  // 57 AH AL 40 and the data
constexpr int kWritePacketCount = 49;
constexpr int kReadTimeoutMs = 500;
constexpr int kWriteTimeoutMs = 200;
constexpr int kFirstFrameDelayMs = 10;   // after OK and after Retry
constexpr int kErrorDialogPauseMs = 100;
constexpr int kRetryPauseMs = 1700;
constexpr int kCompletionWaitMs = 50;    // lets the answer to the end frame arrive
constexpr int kCompletionPauseMs = 20;   // port closed, before the notice
constexpr int kCancelWaitMs = 30;      // also after a declined model check
constexpr int kDeclinedCloseMs = 100;  // then the dialog closes

// The radio address and the data of write packet n (1 to 49).
int WritePacketAddress(int n);
QByteArray WritePacketData(const RadioImage &image, int n);
// Clears byte 12 of every channel record and sets 0x00C to FF, as every
// write does before it builds a packet.
void ClearSignalFlags(RadioImage &image);
// True when the radio's identity names another model than the document:
// the band codes differ, or the model codes differ and the radio's is not 33.
bool IsOtherModel(const QByteArray &radioIdent, const RadioImage &image);

class TransferSession : public LinkSession {
public:
    TransferSession(Program &program, TransferDirection direction);

    TransferDirection direction() const { return direction_; }
    bool reading() const { return direction_ == TransferDirection::Read; }
    int progressMaximum() const { return reading() ? 16 : kWritePacketCount; }

    void start() override;
    void onSendTick() override;
    void onTimeout() override;
    void onPauseDone() override;
    void onPromptAnswer(PromptAnswer answer) override;

    // Members the dialog shares with the session.
    QByteArray RadioIdent;
    bool ReadDone = false;
    bool TransferBusy = false;
    bool TransferFinished = false;
    int LinkAddressHigh = 0;
    int LinkAddressLow = 0;
    int progressValue() const { return progress_; }

private:
    enum class After {
        Nothing,
        ShowLinkError,
        Restart,
        CancelDone,
        Declined,
        CloseAfterCompletion,
        ShowCompletion,
    };

    void onReceived(const QByteArray &reply) override;
    void portFailed() override { errorAtOnce(); }
    void lineOutOfStep() override { errorAtOnce(); }
    void resetToHandshake();
    bool sendFrame();
    void acceptAndSendNext();
    void errorAtOnce();
    void stepProgress();
    void AdvanceBlockAddress();
    // 52 AH AL 40: the request of the block at the link address.
    QByteArray ReadBlockRequest() const;
    bool BuildWriteBlock();
    bool StoreReadBlock(const QByteArray &reply);
    void checkModel();
    void complete();
    void applyCompletion();
    int timeoutMs() const { return reading() ? kReadTimeoutMs : kWriteTimeoutMs; }
    int address() const { return LinkAddressHigh * 0x100 + LinkAddressLow; }

    TransferDirection direction_;
    RadioImage staged_;   // the blocks of a read, until it completes
    After after_ = After::Nothing;
    LinkPrompt asked_ = LinkPrompt::LinkError;
    int progress_ = 0;
};

}  // namespace vq
