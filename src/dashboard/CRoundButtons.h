/*
 * Declares a widget that keeps its buttons as parallel lists: a button's label, outline, picture
 * rectangles, pixmaps and flags sit at the same index in each of them. Callers set the flags by
 * that index, and clicked() carries an index back to them. Mouse, paint, resize and change events
 * are overridden here, so the ring is handled by this one widget rather than by child buttons.
 */
#pragma once

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

// The dashboard's home menu: a white ring of eight sector buttons with
// pictures and curved labels around the logo.
class CRoundButtons : public QWidget
{
    Q_OBJECT
public:
    explicit CRoundButtons(QWidget* parent = nullptr);
    ~CRoundButtons() override;

    void setButtonEnabled(int index, bool enabled, bool update);
    void setCheckable(int index, bool checkable);
    bool isChecked(int index, bool* ok) const;
    // QList::value() accepts an index outside the list, such as the -1 that m_iPressed starts
    // with, and gives false instead of failing an assertion.
    bool isButtonEnabled(int index) const { return m_enabled.value(index, false); }
    void loadImages(bool init);

    float gap() const { return m_fGap; }
    int pressedIndex() const { return m_iPressed; }
    bool hasBackground() const { return m_pBackground != nullptr; }
    QString label(int index) const { return m_labels.value(index); }
    QPainterPath outline(int index) const { return m_outlines.value(index); }
    QRect pictureRect(int index) const { return m_targetRects.value(index); }
    // An unknown index yields a null pixmap, whose size is 0 by 0.
    QSize pictureSize(int index) const { return m_offPictures.value(index).size(); }

signals:
    void clicked(int iButtonIndex);

public slots:
    void setChecked(int iButtonIndex, bool bChecked);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fillLabels();
    void rebuild();
    void drawLabel(QPainter& painter, int sector, QString text);
    QPainterPath sectorOutline(int sector) const;
    QPixmap scaledPicture(const QString& path) const;

    // Starts at -1, which is not a valid list index, so the getters above give their defaults for
    // it.
    int m_iPressed = -1;
    QPixmap* m_pBackground = nullptr;
    float m_fWidth = 100;
    float m_fHeight = 100;
    float m_fInnerRatio = 0.3f;
    float m_fOuterRatio = 0.9f;
    float m_fGap = 10;
    QColor m_shadow{127, 127, 127, 255};
    QColor m_transparentWhite{255, 255, 255, 0};
    QColor m_ring{"white"};
    QColor m_sectorBlue{68, 120, 190, 255};
    QColor m_disabledBlue{159, 194, 229, 255};
    QStringList m_labels;
    QList<QPainterPath> m_outlines;
    QList<QRect> m_targetRects;
    QList<QRect> m_sourceRects;
    QList<QPixmap> m_offPictures;
    QList<QPixmap> m_onPictures;
    QList<QPixmap> m_disabledPictures;
    QList<bool> m_enabled;
    QList<bool> m_checkable;
    QList<bool> m_checked;
};
