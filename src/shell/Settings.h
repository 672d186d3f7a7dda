#pragma once
// The per-user settings file VQ-731/VQ-731.conf in the user's config folder:
// group [BackUp] with LastModel and Language, group [Ports] with the device
// of each COM number.

#include <cstdint>
#include <optional>
#include <QSettings>
#include <QString>

namespace vq {

constexpr const char *kDefaultLastModel = "50:36:31:35:33:01:F8:FF";

struct ModelCodes {
    uint8_t bandCode;
    uint8_t modelCode;
};

// BandCode from characters 16-17 and ModelCode from 19-20 (counting from 1);
// nothing when the text is shorter or holds anything but 0-9, A-F there.
std::optional<ModelCodes> ParseLastModel(const QString &text);

// Eight bytes as upper-case hex pairs joined by ":".
QString FormatLastModel(const QByteArray &identity);

// True (Chinese) when the leading decimal number of the text is not 0.
bool ParseLanguage(const QString &text);

struct StartupSettings {
    ModelCodes codes{0x01, 0xF8};
    bool useChinese = false;
};

// The settings file, opened (every user of it goes through here).
QSettings OpenSettings();

class SettingsStore {
public:
    // Start-up: reads the two values, creating the group and the default
    // LastModel on a first run.
    static StartupSettings readAtStartup();
    // Exit: writes both values.
    static void writeAtExit(const QByteArray &modelIdentity, bool useChinese);
    // The device configured for COMn under [Ports], if any.
    static QString portOverride(int comNumber);
    // Full path of the settings file.
    static QString filePath();
};

}  // namespace vq
