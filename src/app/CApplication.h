#pragma once

#include <QApplication>
#include <QTranslator>

// The program's application object: installs the translations of the user's
// language and takes the debug-mode switch from the current preferences.
class CApplication : public QApplication
{
    Q_OBJECT
public:
    CApplication(int& argc, char** argv);
    ~CApplication() override;

    static CApplication* getInstance();
    QTranslator* getTranslator(int type);
    void loadTranslations(const QString& language, bool dotDecimalMark);
    // Loads and installs Qt's own translations ("qt_", "qtbase_") of a language.
    void loadQtTranslations(const QString& code);
    // The code of a language preference: "sys" stands for the system's language.
    static QString languageCode(const QString& language);

private:
    QTranslator m_appTranslator;
    QTranslator m_qtTranslator;
    QTranslator m_qtBaseTranslator;

public:
    bool m_bDebugMode = false;
};
