#pragma once

// Qt's own standard texts: the message-box buttons OK, Cancel, Yes and No and
// the file dialog's "Look in:" label.
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

// As the installed translators show them now.
inline QStringList qtStandardTexts()
{
    QStringList texts;
    QMessageBox box;
    for (QMessageBox::StandardButton button : {QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::No})
        texts << box.addButton(button)->text();
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    texts << dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"))->text();
    return texts;
}

// As the system's Qt translation of a language gives them; the English texts
// where it has none.
inline QStringList installedQtStandardTexts(const QString& code)
{
    QTranslator translator;
    translator.load(QStringLiteral("qtbase_") + code, QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    const auto text = [&translator](const char* context, const char* source) {
        const QString translated = translator.translate(context, source);
        return translated.isEmpty() ? QString::fromLatin1(source) : translated;
    };
    return {text("QPlatformTheme", "OK"), text("QPlatformTheme", "Cancel"), text("QPlatformTheme", "&Yes"),
            text("QPlatformTheme", "&No"), text("QFileDialog", "Look in:")};
}
