/*
 * Keeps document-level state on the Program without touching any window. TakeImageSnapshot and
 * IsImageModified compare image with SavedImage, and BuildMainCaption puts the model row and the
 * file name in the title. The Quorlink checks read the own fleet and ID bytes. IsImageModified
 * writes into SavedImage, so after each call the snapshot carries the current PTT ID type byte.
 */
#include "shell/Document.h"

#include <QFileInfo>

#include "shell/Program.h"

namespace vq {

void TakeImageSnapshot(Program &program)
{
    program.SavedImage = program.image;
}

bool IsImageModified(Program &program)
{
    program.SavedImage[addr::PTTIDType] = program.image[addr::PTTIDType];
    return !(program.SavedImage == program.image);
}

QString FileNameOfPath(const QString &path)
{
    if (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\')))
        return QString();
    return QFileInfo(path).fileName();
}

QString BuildMainCaption(const Program &program)
{
    QString caption = QStringLiteral("VQ-731 [");
    const uint8_t model = program.image.modelCode();
    const uint8_t band = program.image.bandCode();
    std::optional<ModelBandRow> row;
    // Models F8, F9 and FC are looked up with their band; any other model falls back to the row of
    // model F9 with band 0.
    if (model == 0xF8 || model == 0xF9 || model == 0xFC)
        row = FindModelBand(model, band);
    else
        row = FindModelBand(0xF9, 0x00);
    // Without a matching row the caption holds only the file part, without the "File Name:" label.
    if (row) {
        caption += QStringLiteral("%1: %2: %3(%4)] [ ")
                       .arg(row->model)
                       .arg(QLatin1String(row->vhf ? "VHF" : "UHF"))
                       .arg(QLatin1String(row->range))
                       .arg(QLatin1String(row->suffix));
        caption += program.pick("文件名:", "File Name:");
    }
    // The default name of a document with no file is shown as it stands; any other name is shown
    // without its folder.
    if (!program.HasFile && program.CurrentFileName == QLatin1String(kDefaultFileName))
        caption += program.CurrentFileName;
    else
        caption += FileNameOfPath(program.CurrentFileName);
    caption += QLatin1Char(']');
    return caption;
}

bool QuorlinkOwnIDMissing(const RadioImage &img)
{
    if (img.at(addr::PTTIDType) != 1)
        return false;
    const uint8_t fleet = img.at(addr::QuorlinkOwnFleet);
    const uint8_t idLow = img.at(addr::QuorlinkOwnIDLow);
    const uint8_t idHigh = img.at(addr::QuorlinkOwnIDHigh);
    const bool fleetMissing = fleet == 0x00 || fleet == kErased;
    // E.g. a low byte of 0x00 with a high byte of 0x00 counts as missing, but a low byte of 0x00
    // with a high byte of 0x01 does not.
    const bool idMissing = idHigh == kErased || (idLow == 0x00 && idHigh == 0x00);
    return fleetMissing || idMissing;
}

bool OpenClearsQuorlinkOwnIDInvalid(const Program &program)
{
    return !QuorlinkOwnIDMissing(program.image);
}

}  // namespace vq
