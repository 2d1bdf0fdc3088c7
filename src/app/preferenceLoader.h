#pragma once

#include "app/WriteFailure.h"
#include "app/preferenceSettings.h"

#include <QString>
#include <QStringList>

// Supplies the compiled-in preferences.
class defaultPreferenceLoader
{
public:
    virtual ~defaultPreferenceLoader() = default;

    // Fills every field with its default; the path is not used.
    virtual bool load(const QString& path, preferenceSettings* out);
    virtual void save(const QString& path, const preferenceSettings* record);

protected:
    QString m_sExtension;
};

// Reads and writes a key-per-line preference text file.
class txtPreferenceLoader : public defaultPreferenceLoader
{
public:
    txtPreferenceLoader();

    // Defaults, then the file over them: every value that converts and lies
    // within its range is kept, any other keeps its default and is logged
    // with its line. True when the file was read, holds a number and no
    // value was refused.
    bool load(const QString& path, preferenceSettings* out) override;
    void save(const QString& path, const preferenceSettings* record) override;

    bool readFile(const QString& path, preferenceSettings* out);
    // Replaces the file as a whole; a failed write leaves the old file intact
    // and puts the system's reason into error.
    bool writeFile(const QString& path, const preferenceSettings* record, QString* error = nullptr);
    // The record as the file's lines, one a field, in the file's order.
    static QStringList lines(const preferenceSettings* record);
    static bool writeLines(const QString& path, const QStringList& lines, QString* error);
};

// Front object for the preference files "curPreference" and "defPreference"
// in the data folder's "machine" directory.
class preferenceLoader
{
public:
    preferenceLoader() = default;

    void loadPreference(const QString& path, preferenceSettings* out);
    void loadCurrentPreference(preferenceSettings* out);
    void loadDefaultPreference(preferenceSettings* out);
    // False when the file could not be written; failure then names it and the reason.
    bool savePreference(const QString& path, const preferenceSettings* record, WriteFailure* failure = nullptr);
    bool saveCurrentPreference(const preferenceSettings* record, WriteFailure* failure = nullptr);
    // Writes over "curPreference" the fields in which record differs from
    // base, keeping the file's other fields: another copy of the program
    // may have written them since base was read.
    bool saveCurrentPreferenceChanges(const preferenceSettings& base, const preferenceSettings& record,
                                      WriteFailure* failure = nullptr);

private:
    // Rewrite the file from the record read when loading it fails, keeping
    // the file as it was with the suffix ".bad".
    bool m_bRewriteOnFailure = false;
};
