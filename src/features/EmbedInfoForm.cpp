#include "features/EmbedInfoForm.h"

#include "features/EmbeddedMessage.h"
#include "shell/Program.h"

namespace vq {

namespace {
constexpr int kCaptionId = 1047;
constexpr int kHelpContext = 4800;
}  // namespace

EmbedInfoForm::EmbedInfoForm(Program &program, QWidget *parent)
    : FeatureEditor(program, SlotEmbeddedMessage, kDesignWidth, kDesignHeight, parent)
{
    setObjectName(QStringLiteral("EmbedInfoForm"));
    panel()->setObjectName(QStringLiteral("picEmbeddedMsg"));
    Scroller->setCornerBoxDrop(20);
    setWindowTitle(word(kCaptionId));

    for (int k = 0; k < 2; ++k) {
        // The lines sit 390 twips apart, at 460 and 850. Passing false keeps the platform's edit
        // menu on the box.
        EntryField *line = addEntry(k == 0 ? "txtMsg(0)" : "txtMsg(1)", QRect(160, 460 + 390 * k, 4500, 320),
                                    embedded_message::kLineTyping, kHelpContext, false);
        txtMsg[size_t(k)] = line;
        line->setText(embedded_message::LoadLine(program_.image, k));
        addField(line, [this, k] {
            // The box is read at accept time and the store never refuses, so leaving a line always
            // keeps its text.
            embedded_message::StoreLine(program_.image, k, txtMsg[size_t(k)]->text());
            return true;
        });
    }
    addButtons(QRect(2370, 1450, 1100, 370), QRect(3530, 1450, 1100, 370), kHelpContext);
    setTabOrder(txtMsg[0], txtMsg[1]);
    setTabOrder(txtMsg[1], cmdClose);
    setTabOrder(cmdClose, cmdHelp);
}

}  // namespace vq
