// The tuning items: captions, entry frames and the dialog by bandwidth.

#include <QtTest>

#include <set>

#include "testmode/TuningItem.h"

using namespace vq;

// Registers TuningDialog with the meta-type system so it can serve as a QTest column type in
// items_data and be read back by QFETCH in items; without it, the addColumn<D> calls do not
// compile.
Q_DECLARE_METATYPE(vq::TuningDialog)

class TuningItemTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Supplies one row per tuning item, 1 to 15, with its position, its English and Chinese
    // captions, the bytes ItemEntryFrame must give, and the dialog TuningDialogFor must pick for
    // the wide and the narrow bandwidth.
    void items_data();
    void items();
    // Walks the whole item list rather than single rows, so it also catches a duplicate code or a
    // gap in the positions.
    void listOrderAndCodes();
};

void TuningItemTest::items_data()
{
    using D = TuningDialog;
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<D>("wide");
    QTest::addColumn<D>("narrow");
    // The row name is the data tag, and it is not always the caption: the "Battery" row expects
    // "Battery Warning Level".
    QTest::newRow("RF High Power") << 1 << "RF High Power" << "RF高功率" << QByteArray("\x12\x0D")
                                   << D::TunningForm1 << D::TunningForm1;
    QTest::newRow("RF Low Power") << 2 << "RF Low Power" << "RF低功率" << QByteArray("\x14\x0D")
                                  << D::TunningForm1 << D::TunningForm1;
    // Here the bandwidth changes the dialog: TunningForm3 for wide, TunningForm4 for narrow. Items
    // 4, 5, 6, 9 and 10 follow the same pattern.
    QTest::newRow("DQT Balance") << 3 << "DQT Balance" << "DQT平衡" << QByteArray("\x18\x0D")
                                 << D::TunningForm3 << D::TunningForm4;
    QTest::newRow("Max Deviation") << 4 << "Max Deviation" << "最大偏差" << QByteArray("\x17\x0D")
                                   << D::TunningForm3 << D::TunningForm4;
    QTest::newRow("QT Fine Deviation") << 5 << "QT Fine Deviation" << "QT细偏差" << QByteArray("\x19\x0D")
                                       << D::TunningForm3 << D::TunningForm4;
    QTest::newRow("DQT Fine Deviation") << 6 << "DQT Fine Deviation" << "DQT细偏差" << QByteArray("\x1A\x0D")
                                        << D::TunningForm3 << D::TunningForm4;
    // DTMF Fine Deviation and MSK Fine Deviation use TunningForm4 in both bandwidths, while
    // Sensitivity uses TunningForm3 in both.
    QTest::newRow("DTMF Fine Deviation") << 7 << "DTMF Fine Deviation" << "DTMF细偏差"
                                         << QByteArray("\x1D\x0D") << D::TunningForm4 << D::TunningForm4;
    QTest::newRow("Sensitivity") << 8 << "Sensitivity" << "灵敏度" << QByteArray("\x1F\x0D")
                                 << D::TunningForm3 << D::TunningForm3;
    QTest::newRow("Squelch(Tight)") << 9 << "Squelch(Tight)" << "最紧静噪" << QByteArray("\x0D\x0D")
                                    << D::TunningForm3 << D::TunningForm4;
    QTest::newRow("Squelch(Open)") << 10 << "Squelch(Open)" << "静噪打开" << QByteArray("\x0C\x0D")
                                   << D::TunningForm3 << D::TunningForm4;
    QTest::newRow("MSK Fine Deviation") << 11 << "MSK Fine Deviation" << "MSK频偏差" << QByteArray("\x1B\x0D")
                                        << D::TunningForm4 << D::TunningForm4;
    // Items 12 to 15 all open TunningForm2 in either bandwidth.
    QTest::newRow("Battery") << 12 << "Battery Warning Level" << "电池告警电平" << QByteArray("\x1C\x0D")
                             << D::TunningForm2 << D::TunningForm2;
    QTest::newRow("VOX1") << 13 << "VOX1" << "VOX1" << QByteArray("\x21\x0D") << D::TunningForm2
                          << D::TunningForm2;
    QTest::newRow("VOX10") << 14 << "VOX10" << "VOX10" << QByteArray("\x23\x0D") << D::TunningForm2
                           << D::TunningForm2;
    QTest::newRow("RSSI") << 15 << "RSSI" << "RSSI" << QByteArray("\x22\x0D") << D::TunningForm2
                          << D::TunningForm2;
}

// For TuningItemCaption the bool selects Chinese when true. For TuningDialogFor it selects narrow
// when true.
void TuningItemTest::items()
{
    QFETCH(int, position);
    QFETCH(QString, english);
    QFETCH(QString, chinese);
    QFETCH(QByteArray, frame);
    QFETCH(TuningDialog, wide);
    QFETCH(TuningDialog, narrow);
    // The item is looked up by its position, and the position field is checked as well, so a
    // lookup that returned a neighbouring entry would fail here.
    const TuningItem &item = TuningItemAt(position);
    QCOMPARE(item.position, position);
    QCOMPARE(TuningItemCaption(item, false), english);
    QCOMPARE(TuningItemCaption(item, true), chinese);
    QCOMPARE(ItemEntryFrame(item), frame);
    QCOMPARE(TuningDialogFor(item, false), wide);
    QCOMPARE(TuningDialogFor(item, true), narrow);
}

void TuningItemTest::listOrderAndCodes()
{
    // Positions run 1 to 15 in list order, every item has its own code and a
    // caption in both languages.
    std::set<int> codes;
    // Index i in TuningItems() must hold the item at position i + 1, so the list order is the
    // position order.
    for (int i = 0; i < kTuningItemCount; ++i) {
        const TuningItem &item = TuningItems()[size_t(i)];
        QCOMPARE(item.position, i + 1);
        QVERIFY(!TuningItemCaption(item, false).isEmpty());
        QVERIFY(!TuningItemCaption(item, true).isEmpty());
        codes.insert(item.itemCode);
    }
    // The set drops repeats, so its size equals kTuningItemCount only when every itemCode differs.
    QCOMPARE(int(codes.size()), kTuningItemCount);
}

// No QApplication is created, because these checks use no widgets.
QTEST_APPLESS_MAIN(TuningItemTest)
#include "tst_tuning_item.moc"
