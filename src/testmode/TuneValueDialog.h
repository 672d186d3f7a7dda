#pragma once
// The tuning dialogs whose value the user sets: the six-page and four-page
// dialogs (a Test page and one page per frequency point) and the
// single-value dialog (its one Test page). Each page's slider, value box,
// arrow keys and up-down buttons set the page's value, and all of the page's
// controls show it; a settled change is sent to the radio, a slider being
// dragged only shows. In the multi-page dialogs the Test page refuses a
// change beyond the limit where a point reached 255 or 0, and a change moves
// the other pages' values (their controls show them once the page is
// selected).

#include <vector>

#include "testmode/TuneDialogBase.h"

class QLabel;
class QPushButton;
class QTabWidget;

namespace vq {

class TuneValuePage;

class TuneValueDialog : public TuneDialogBase {
    Q_OBJECT
public:
    QTabWidget *SSTabTune = nullptr;
    std::vector<TuneValuePage *> pages;
    QPushButton *CmdPTT = nullptr;
    QLabel *PicPtt = nullptr;
    // False while the dialog itself sets the value controls: their change
    // events then start nothing (the Test page's limit check still runs).
    bool ControlsReady = false;

    TuneValuePage *page(int p) const { return pages.at(static_cast<size_t>(p)); }

    // TuneView
    void showTransmit(bool transmitting) override;
    void showPageValue(int page) override;
    void showSelectedPage(int page) override;
    void showMeasuredValue(int) override {}

protected:
    // tabCaptionIds: one string id per page, the Test page first.
    TuneValueDialog(Program &program, const TuneItemSetup &setup, const char *name,
                    const std::vector<int> &tabCaptionIds);

private:
    bool hasTestPageLimits() const;
    void showValue(int p, int value);
    bool testPageLimitCheck(int p, int value, bool settled);
    void SSTabTune_Click(int index);
    // Only the slider of the page shown is a tab stop.
    void setTabStops(int index);
    void SldValue_Scroll(int p, int value);
    void SldValue_Change(int p, int value);
    void txtTuneValue_Change(int p);
    void arrowKey(int p, bool up);
    void updValue_UpClick(int p);
    void updValue_DownClick(int p);
    int &value(int p);
};

}  // namespace vq
