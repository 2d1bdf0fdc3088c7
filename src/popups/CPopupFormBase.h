#pragma once

#include "popups/CWindowTitleBar.h"

#include <QDialog>
#include <QGridLayout>
#include <QPixmap>

#include <memory>

class QSizeGrip;

// Base of the workspace's tool pop-ups: a frameless tool window with its own
// title bar, a painted background, a size grip and a position next to an
// anchor widget. Subclasses build their designer form with setupForm().
//
// show() and hide() hide QWidget's functions of those names: call them
// through a CPopupFormBase pointer.
class CPopupFormBase : public QDialog
{
    Q_OBJECT

public:
    CPopupFormBase(int placement, QWidget* parent);
    // Window flags, locale and anchor only: no title bar layout.
    CPopupFormBase(int placement, int numerator, int denominator, QWidget* anchor, QWidget* parent);
    ~CPopupFormBase() override;

    void setTitle(const QString& title);
    void setAnchor(QWidget* anchor, int numerator, int denominator, int xOffset);
    void setXOffset(int xOffset);
    void setFormGeometry(const QRect& rect);

    // Whether pop-ups paint their own styled background.
    static bool s_bUseStyle;

signals:
    void WindowTitleChanged();

public slots:
    void formWasMoved();
    void updateWindowPos();
    void show();
    void hide();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // Builds a designer form on a content widget in row 1 of the grid (a
    // form's top-level layout cannot join the grid once the pop-up has its
    // layout); the pop-up takes the form's size, icon and object name.
    template <class Form>
    QWidget* setupForm(Form& form)
    {
        auto* content = new QWidget(this);
        form.setupUi(content);
        placeForm(content);
        return content;
    }
    // The number locale of the pop-ups (CGlobalSettings::numberLocaleName)
    // on the pop-up and on a content widget that set a locale of its own.
    void applyNumberLocale(QWidget* content = nullptr);

    QGridLayout m_layout;
    CWindowTitleBar m_titleBar;

private:
    void placeForm(QWidget* content);
    void paintBackground(QPainter& painter, int W, int H) const;

    QSizeGrip* m_pSizeGrip = nullptr;
    std::unique_ptr<QPixmap> m_pBackground;
    int m_iPlacement = 0;
    int m_iNumerator = 0;
    int m_iDenominator = 1;
    bool m_bMoved = false;
    QWidget* m_pAnchor = nullptr;
    int m_iXOffset = 0;
};
