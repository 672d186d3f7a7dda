/*
 * Reads and writes the per-user settings: the last model's identity as colon-joined hex, the
 * language as a number, and a device per COM number. Each call opens the file afresh through
 * OpenSettings and keeps no state between calls; readAtStartup takes back only the band and model
 * codes from what writeAtExit stores.
 */
#include "shell/Settings.h"

#include <QSettings>

namespace vq {
QSettings OpenSettings()
{
    // The native format of Linux is an INI text file, <config>/VQ-731/VQ-731.conf.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VQ-731"),
                     QStringLiteral("VQ-731"));
}

namespace {

// Only upper-case hex digits count, the form FormatLastModel writes; 'a' gives nothing.
std::optional<int> hexDigit(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return c.unicode() - 'A' + 10;
    return std::nullopt;
}

// Needs first + 1 inside text; ParseLastModel's length check of 20 covers indices 15 to 19.
std::optional<uint8_t> hexPair(const QString &text, int first)
{
    const auto hi = hexDigit(text[first]);
    const auto lo = hexDigit(text[first + 1]);
    if (!hi || !lo)
        return std::nullopt;
    return static_cast<uint8_t>(*hi * 16 + *lo);
}

}  // namespace

std::optional<ModelCodes> ParseLastModel(const QString &text)
{
    // Pair n of the colon-joined text starts at index 3n, so 15 and 18 are pairs 5 and 6; the
    // default LastModel yields band 0x01 and model 0xF8, the same as StartupSettings' defaults.
    if (text.size() < 20)
        return std::nullopt;
    const auto band = hexPair(text, 15);
    const auto model = hexPair(text, 18);
    if (!band || !model)
        return std::nullopt;
    return ModelCodes{*band, *model};
}

QString FormatLastModel(const QByteArray &identity)
{
    QStringList pairs;
    for (char b : identity)
        pairs << QStringLiteral("%1").arg(static_cast<uint8_t>(b), 2, 16, QLatin1Char('0')).toUpper();
    return pairs.join(QLatin1Char(':'));
}

// An optional sign, then ASCII digits: "-1" and "007" give true, while "0", "0x1" and text with no
// leading digits give false.
bool ParseLanguage(const QString &text)
{
    int i = 0;
    const QString t = text.trimmed();
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        ++i;
    const int digitsFrom = i;
    while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128)
        ++i;
    if (i == digitsFrom)
        return false;
    bool nonZero = false;
    for (int k = digitsFrom; k < i; ++k)
        nonZero = nonZero || t[k] != QLatin1Char('0');
    return nonZero;
}

StartupSettings SettingsStore::readAtStartup()
{
    QSettings s = OpenSettings();
    StartupSettings result;
    s.beginGroup(QStringLiteral("BackUp"));
    // The group counts as present when it holds any key; a first run writes only LastModel,
    // leaving Language unset until exit.
    const bool existed = !s.childKeys().isEmpty();
    if (!existed) {
        s.setValue(QStringLiteral("LastModel"), QString::fromLatin1(kDefaultLastModel));
        s.endGroup();
        s.sync();
        return result;  // first run: default model, English
    }
    // An unreadable LastModel keeps the default codes instead of failing the start-up.
    if (const auto codes = ParseLastModel(s.value(QStringLiteral("LastModel")).toString()))
        result.codes = *codes;
    result.useChinese = ParseLanguage(s.value(QStringLiteral("Language")).toString());
    s.endGroup();
    return result;
}

void SettingsStore::writeAtExit(const QByteArray &modelIdentity, bool useChinese)
{
    QSettings s = OpenSettings();
    s.beginGroup(QStringLiteral("BackUp"));
    s.setValue(QStringLiteral("LastModel"), FormatLastModel(modelIdentity));
    s.setValue(QStringLiteral("Language"), QLatin1String(useChinese ? "1" : "0"));
    s.endGroup();
    s.sync();
}

QString SettingsStore::portOverride(int comNumber)
{
    QSettings s = OpenSettings();
    // COM3 reads the key Ports/COM3; a missing key gives an empty text.
    return s.value(QStringLiteral("Ports/COM%1").arg(comNumber)).toString();
}

QString SettingsStore::filePath()
{
    return OpenSettings().fileName();
}

}  // namespace vq
