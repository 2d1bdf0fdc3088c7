#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class CPrintableObject;

// Front object for model files: file-dialog filters, the reader chosen by
// extension, the ".sup" support file beside a model, the queue of a
// project's files, and load progress.
class MeshLoader : public QObject
{
    Q_OBJECT
public:
    explicit MeshLoader(QObject* parent = nullptr);
    // Queues project entries "path:extruder:merge flag".
    MeshLoader(const QStringList& entries, QObject* parent = nullptr);
    // Emits progress(100).
    ~MeshLoader() override;

    QString getOpenFilter() const;
    QString getSaveFilter() const;
    QString getWriteExtensions() const;

    // The machine's height, beyond which no rod of a ".sup" file may reach.
    void setMachineHeight(float height) { m_fMachineHeight = height; }
    // The first layer's height, below which no rod of a ".sup" file may end.
    void setFirstLayerHeight(float height) { m_fFirstLayerHeight = height; }

    // With the check on, the load of an enciphered STL file stops before
    // reading when no password is set (the process-wide one) or the set one
    // is not the file's; passwordStop() then tells which.
    enum class PasswordStop { None, Missing, Wrong };
    void setPasswordCheck(bool check) { m_bPasswordCheck = check; }
    PasswordStop passwordStop() const { return m_passwordStop; }

    // Pool-thread jobs.
    bool load(CPrintableObject* obj, QString file, QString ext);
    bool loadNext(CPrintableObject* obj);
    bool loadStl(CPrintableObject* obj, QString file);

    // The object and the file of the last load or save.
    CPrintableObject* getObject() const { return m_pObject; }
    QString getCurrentFile() const { return m_sCurrentFile; }
    // Why the last load failed, for the user.
    QString errorText() const { return m_sError; }
    // Why the ".sup" file beside the last model was refused, for the user;
    // empty when it loaded or there was none.
    QString supportRefusal() const { return m_sSupportRefusal; }

    QString getNextFile() const;
    QString takeNextFile();
    int takeNextExtruder();
    int takeNextMergeFlag();

    bool save(CPrintableObject* obj, const QString& file, const QString& ext, bool withSupports, int extruder);

    // The lower-cased text after the first "." of the file name.
    static QString fileSuffix(const QString& path);
    // The file name with everything after its last "." replaced by "sup";
    // "" when the file name has no ".".
    static QString supportFileName(const QString& modelFile);
    // For obj whole, loaded from modelFile: when a rod of its ".sup" file
    // stands far from it, the file's rods are taken off again; returns why,
    // for the user, or "".
    static QString refuseDistantRods(CPrintableObject* obj, const QString& modelFile);

signals:
    void progress(int val);

private:
    void queueEntry(const QString& entry);
    static QString refusalText(const QString& supportFile, const QString& reason);
    PasswordStop passwordStopFor(const QString& file, const QString& ext) const;

    QStringList m_readExtensions{QStringLiteral("stl")};
    QStringList m_writeExtensions{QStringLiteral("stl")};
    CPrintableObject* m_pObject = nullptr;
    QString m_sCurrentFile;
    QString m_sError;
    QString m_sSupportRefusal;
    float m_fMachineHeight = 0;
    float m_fFirstLayerHeight = 0;
    bool m_bPasswordCheck = false;
    PasswordStop m_passwordStop = PasswordStop::None;
    QStringList m_pendingFiles;
    QList<int> m_pendingExtruders;
    QList<int> m_pendingMergeFlags;
};
