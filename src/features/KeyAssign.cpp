/*
 * Builds the side-key window on the shared feature-editor frame. For each key it adds a label and
 * a list from that key's row, then the key drawing, Close and Help, and the tab order through the
 * lists and buttons. Each list's focus handler redraws the drawing for its key. Both lists are
 * loaded from the image before the first list takes the focus.
 */
#include "features/KeyAssign.h"

#include "features/KeyFunctions.h"
#include "features/KeyPictures.h"
#include "platform/Twips.h"
#include "shell/Program.h"

namespace vq {

namespace {
constexpr int kCaptionId = 1141;
constexpr int kButtonHelp = 4300;
}  // namespace

KeyAssign::KeyAssign(Program &program, QWidget *parent)
    : FeatureEditor(program, SlotKeyAssignment, kDesignWidth, kDesignHeight, parent)
{
    setObjectName(QStringLiteral("KeyAssign"));
    panel()->setObjectName(QStringLiteral("picKeyAssign"));
    setWindowTitle(word(kCaptionId));

    for (int k = 0; k < 2; ++k) {
        // Rows sit 600 twips apart: key k's label is at 438 + 600k and its list at 400 + 600k, so
        // 1038 and 1000 for PF2.
        lblKey[size_t(k)] = addLabel(k == 0 ? "lblKey(0)" : "lblKey(1)", QRect(120, 438 + 600 * k, 375, 225));
        lblKey[size_t(k)]->setText(k == 0 ? QStringLiteral("PF1") : QStringLiteral("PF2"));
        cboKey[size_t(k)] = addList(key_functions::KeyRow(k), QRect(594, 400 + 600 * k, 3715, 315));
    }
    Pickey = new QLabel(panel());
    Pickey->setObjectName(QStringLiteral("Pickey"));
    Pickey->move(twipsPoint(4560, 390));
    // Only the position goes through twipsPoint; the size is given directly in pixels.
    Pickey->resize(111, 256);
    addButtons(QRect(1320, 3850, 1090, 375), QRect(2520, 3850, 1090, 375), kButtonHelp);
    setTabOrder(cboKey[0], cboKey[1]);
    setTabOrder(cboKey[1], cmdClose);
    setTabOrder(cmdClose, cmdHelp);

    // k is captured by value, so each list's handler marks its own key.
    for (int k = 0; k < 2; ++k)
        setGotFocus(cboKey[size_t(k)], [this, k] { cboKey_GotFocus(k); });

    loadList(cboKey[0], key_functions::cboKey0);
    loadList(cboKey[1], key_functions::cboKey1);
    // The window opens with the focus in the PF1 list.
    cboKey[0]->setFocus(Qt::OtherFocusReason);
    // The drawing is set here directly rather than left to a focus event. markedKey_ is still -1
    // at this point, so the call always draws PF1.
    cboKey_GotFocus(0);
}

void KeyAssign::cboKey_GotFocus(int key)
{
    // Focusing the list of the key already marked leaves the drawing as it is.
    if (key == markedKey_)
        return;
    markedKey_ = key;
    Pickey->setPixmap(KeyPicture(key));
}

}  // namespace vq
