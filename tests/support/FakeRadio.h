#pragma once
// A radio that speaks the programming protocol ("PROGRAM") and test mode
// ("TUNING ") from its own memory, for tests and benchmarks. It only parses
// bytes and answers; FakeRadioPty puts it on a pseudo-terminal and
// VirtualLink next to a session on a virtual clock.
//
// Faults strike the answer to the k-th frame of a session (the handshake is
// frame 1), or to the next frame that begins with given bytes; each strikes
// once unless told otherwise, so that Retry can complete the transfer. A
// frame whose answer a fault struck changes nothing of the radio's test mode,
// unless the fault only loses the answer on its way back (acted).

#include <QByteArray>
#include <QList>
#include <QMap>

namespace vqtest {

struct RadioFault {
    enum Kind {
        Silence,         // the answer is not sent
        ShortReply,      // the answer lacks its last byte
        WrongFirstByte,  // the answer's first byte is 15 (NAK)
        Garbage,         // noise instead of the answer
        LineDrop,        // the line goes dead: nothing is answered any more
        Doubled,         // the answer is sent twice
        StrayAfter,      // the answer is followed by the byte stray
        RefusedThenRight,  // the answer with 15 for its first byte, then the right one
        Shifted,         // the byte stray comes before the answer, whose last byte is lost
    };
    Kind kind = Silence;
    int frame = 1;
    bool once = true;
    char stray = 0x06;
    QByteArray prefix;  // when set: the next frame that begins with these bytes, whatever its number
    bool acted = false;  // the radio acted on the frame; only its answer is struck

    static RadioFault at(Kind kind, int frame) { return RadioFault{kind, frame, kind != LineDrop, 0x06, {}}; }
    static RadioFault strayAfter(int frame, char byte) { return RadioFault{StrayAfter, frame, true, byte, {}}; }
    // The answer to the frame arrives one byte late behind byte, and one short.
    static RadioFault shifted(int frame, char byte) { return RadioFault{Shifted, frame, true, byte, {}}; }
    static RadioFault onFrame(Kind kind, const QByteArray &prefix)
    {
        return RadioFault{kind, 0, kind != LineDrop, 0x06, prefix};
    }
    // The radio acts on the next frame that begins with prefix; its answer is lost.
    static RadioFault answerLost(const QByteArray &prefix)
    {
        RadioFault f = onFrame(Silence, prefix);
        f.acted = true;
        return f;
    }
    // Frame numbers of a read and a write session.
    static int readBlockFrame(int k) { return 3 + 2 * k - 1; }   // 52 AH AL 40 of block k
    static int readAckFrame(int k) { return 3 + 2 * k; }         // 06 after block k
    static int writePacketFrame(int n) { return 3 + n; }         // packet n
    static RadioFault nakAtPacket(int n) { return at(WrongFirstByte, writePacketFrame(n)); }
};

class FakeRadio {
public:
    FakeRadio();

    // The radio's own state.
    QByteArray memory;          // 1024 bytes
    QByteArray identity;        // 8 bytes: "P6153", band, model, FF
    QByteArray radioInfo;       // 34 bytes answered to "NRK"
    QByteArray radioInfoExtra;  // 10 bytes answered to "P"
    QByteArray tuningData;      // 62 bytes answered to 05
    QList<RadioFault> faults;

    // Test mode: entered by "TUNING ", left only by 45, however long the
    // line stays quiet in between. Neither switches the transmitter.
    struct TestMode {
        bool active = false;
        int channel = 0;            // the last test channel asked for (10 n)
        int signalling = 0;         // the last test signalling (11 s)
        bool transmitting = false;  // 08 0D switches the transmitter on, 08 0E off
        bool narrow = false;        // 47 narrow, 46 wide
        int item = 0;               // the code of the last tuning item entered (c 0D)
        int selected = 0;           // the code of the last c 0D: an item entered, or a point of it
        // Tuning: the values set (c 20 v) by point code; the item codes that
        // also name a narrow value hold one value per bandwidth (tuneKey).
        QMap<int, int> tuneValues;
        int kept = -1;      // the code of the last c 0E
        int released = -1;  // the code of the last c 0F
    };
    TestMode testMode;
    // The item codes that enter a tuning item (c 0D).
    static bool isTuningItemCode(uint8_t code);
    // Answers to c 0A (measure) in turn; the last one repeats.
    QList<int> measureValues{0x5A};
    // The key of a tuning code's value in the present bandwidth.
    int tuneKey(int code) const;
    // A tuning code's value as the radio holds it now: set, or as in tuningData.
    int tuneValue(int code) const;
    // The answer to 05: tuningData with the values set in their places, so a
    // value set returns at the next request.
    QByteArray tuningReply() const;

    // Sets the identity's band and model codes (bytes 6 and 7).
    void setModel(uint8_t bandCode, uint8_t modelCode);

    // Bytes from the host, arrived completely at nowMs; returns the answer.
    QByteArray receive(const QByteArray &bytes, qint64 nowMs);

    bool lineDropped() const { return lineDropped_; }
    void dropLine() { lineDropped_ = true; }

    // Every byte the host sent, handshake or not.
    QByteArray heard;
    // What the host sent: every frame parsed, in order, over all sessions.
    QList<QByteArray> frames;
    QList<qint64> frameTimes;
    int sessions = 0;

    // A programming session not continued for this long is forgotten.
    static constexpr qint64 kSessionIdleResetMs = 1000;

private:
    enum class Mode { Idle, Program, Tuning };
    bool takeFrame(QByteArray &frame);
    QByteArray answer(const QByteArray &frame);
    QByteArray answerTestMode(const QByteArray &frame);
    qsizetype tuningFrameLength() const;
    QByteArray answerTuning(const QByteArray &frame);
    // The answer as the faults leave it; struck tells whether one did.
    QByteArray applyFaults(QByteArray reply, const QByteArray &frame, bool &struck);

    Mode mode_ = Mode::Idle;
    QByteArray pending_;
    qint64 lastByteMs_ = 0;
    int frameInSession_ = 0;
    bool lineDropped_ = false;
    TestMode nextTestMode_;  // the test mode once the frame in hand is answered
};

}  // namespace vqtest
