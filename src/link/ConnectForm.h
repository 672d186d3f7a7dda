#pragma once
// The transfer dialog: a modal dialog in which OK starts the read or the
// write with the radio and a progress bar shows how far it got. It closes
// itself when the transfer is over; closing it closes the editor windows
// (unless its Cancel was pressed before the transfer) and brings the channel
// list back.

#include <QDialog>

#include "link/TransferSession.h"

class QProgressBar;
class QPushButton;

namespace vq {

struct Program;
class SessionDriver;

class ConnectForm : public QDialog {
    Q_OBJECT
public:
    ConnectForm(Program &program, TransferDirection direction, QWidget *parent = nullptr);
    ~ConnectForm() override;

    QWidget *Picture1 = nullptr;
    QProgressBar *PrgValue = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdHelp = nullptr;
    bool UserCancelled = false;

    TransferSession &session() { return session_; }
    SessionDriver &driver() { return *driver_; }

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    // The close box and Escape: refused while the transfer runs.
    void reject() override;
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void onSessionFinished(LinkOutcome outcome);
    void Form_Unload();

    Program &program_;
    TransferSession session_;
    SessionDriver *driver_ = nullptr;
    bool unloaded_ = false;
};

}  // namespace vq
