/*
 * Gives tool pop-ups a frameless window that places itself beside an anchor and paints its own
 * background. The constructor sets up the grid with the title bar in row 0, and placeForm adds the
 * designer form below it. show() positions the window through updateWindowPos; once the user drags
 * the title bar, m_bMoved stops further repositioning until the next show() or hide(). The
 * background is drawn into a pixmap on each resize, and painting merely copies that pixmap.
 */
#include "popups/CPopupFormBase.h"

#include "app/CGlobalSettings.h"
#include "app/screenArea.h"

#include <QIcon>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QPolygon>
#include <QSizeGrip>

namespace {

constexpr int kBandHeight = 33;
constexpr int kGripSize = 32;

const QColor kLightGrey(241, 241, 241);
const QColor kWhite(255, 255, 255);
const QColor kOffWhite(245, 245, 245);
const QColor kBorderGrey(220, 222, 223);

} // namespace

bool CPopupFormBase::s_bUseStyle = true;

CPopupFormBase::CPopupFormBase(int placement, QWidget* parent)
    : QDialog(parent), m_pSizeGrip(new QSizeGrip(this)), m_iPlacement(placement)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    m_layout.setContentsMargins(0, 0, 0, 0);
    m_layout.setSpacing(6);
    m_layout.addWidget(&m_titleBar, 0, 0, 1, 1);
    if (placement == 0)
        m_layout.setContentsMargins(21, 0, 9, 12);
    m_layout.setRowStretch(1, 1);
    // The layout and title bar are value members. They are destroyed, and detach themselves,
    // before the QDialog base deletes its remaining children.
    setLayout(&m_layout);
    connect(this, &CPopupFormBase::WindowTitleChanged, &m_titleBar, &CWindowTitleBar::UpdateWindowTitle);
    connect(&m_titleBar, &CWindowTitleBar::FormWasMoved, this, &CPopupFormBase::formWasMoved);
    applyNumberLocale();
}

CPopupFormBase::CPopupFormBase(int placement, int numerator, int denominator, QWidget* anchor, QWidget* parent)
    : QDialog(parent), m_pSizeGrip(new QSizeGrip(this)), m_iPlacement(placement)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    applyNumberLocale();
    setAnchor(anchor, numerator, denominator, 0);
}

CPopupFormBase::~CPopupFormBase() = default;

void CPopupFormBase::applyNumberLocale(QWidget* content)
{
    const QString& name = CGlobalSettings::numberLocaleName;
    if (name.isEmpty())
        return;
    setLocale(QLocale(name));
    if (content)
        content->setLocale(QLocale(name));
}

void CPopupFormBase::placeForm(QWidget* content)
{
    if (objectName().isEmpty())
        setObjectName(content->objectName());
    resize(content->size());
    if (!content->windowIcon().isNull())
        setWindowIcon(content->windowIcon());
    // Spans of -1 stretch the form to the grid's last row and column.
    m_layout.addWidget(content, 1, 0, -1, -1);
}

void CPopupFormBase::setTitle(const QString& title)
{
    setWindowTitle(title);
    m_titleBar.setText(title);
}

void CPopupFormBase::setAnchor(QWidget* anchor, int numerator, int denominator, int xOffset)
{
    m_pAnchor = anchor;
    m_iNumerator = numerator;
    // updateWindowPos divides by this value, so zero is replaced by 1.
    m_iDenominator = denominator == 0 ? 1 : denominator;
    m_iXOffset = xOffset;
}

void CPopupFormBase::setXOffset(int xOffset)
{
    m_iXOffset = xOffset;
}

void CPopupFormBase::setFormGeometry(const QRect& rect)
{
    if (rect.width() != 0 && rect.height() != 0)
        setGeometry(rect);
}

void CPopupFormBase::formWasMoved()
{
    m_bMoved = true;
}

void CPopupFormBase::updateWindowPos()
{
    if (!m_pAnchor || m_bMoved)
        return;
    const int w = m_pAnchor->width();
    const int h = m_pAnchor->height();
    // This is the midpoint of offset and anchor width: width 100 gives 50 with offset 0, and 60
    // with offset 20.
    const int dx = m_iXOffset - (m_iXOffset - w) / 2;
    // Dividing as double keeps the fraction: a height of 30 at 1/3 gives 10, plus 2.
    const int dy = static_cast<int>(double(h) / m_iDenominator * m_iNumerator) + 2;
    const QWidget* parent = parentWidget();
    // pos() is relative to the anchor's own parent, so mapping it through the pop-up's parent fits
    // only when both have the same parent.
    QPoint point = parent ? parent->mapToGlobal(m_pAnchor->pos()) : m_pAnchor->mapToGlobal(QPoint());
    point += QPoint(dx, dy);
    // Placement 1 puts the window left of the point, 2 above it and 3 a little lower; other values
    // leave it at the point.
    switch (m_iPlacement) {
    case 1: point.rx() -= width() + 2; break;
    case 2: point.ry() -= height() + 2; break;
    case 3: point.ry() += 12; break;
    default: break;
    }
    // Next to the anchor as far as the screen lets it: the whole pop-up stays on it.
    const QRect placed(point, size());
    setGeometry(fittedToArea(placed, availableAreaAt(placed), size()));
}

void CPopupFormBase::show()
{
    // Must be cleared first, or updateWindowPos would return early after an earlier drag.
    m_bMoved = false;
    updateWindowPos();
    QDialog::show();
}

void CPopupFormBase::hide()
{
    m_bMoved = false;
    QDialog::hide();
}

void CPopupFormBase::paintEvent(QPaintEvent*)
{
    // There is no pixmap until the first resize event.
    if (!m_pBackground)
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, *m_pBackground);
}

void CPopupFormBase::resizeEvent(QResizeEvent* event)
{
    // Since drawing happens only here, a change of s_bUseStyle or of the palette becomes visible
    // at the next resize.
    m_pBackground = std::make_unique<QPixmap>(size());
    m_pBackground->fill(Qt::transparent);
    const int W = width() - 1;
    const int H = height() - 1;
    {
        // The inner scope ends the painter before the pixmap is used elsewhere.
        QPainter painter(m_pBackground.get());
        paintBackground(painter, W, H);
    }
    // The grip covers the last 32 pixels each way: at width 300, W is 299 and the grip starts at
    // 268.
    m_pSizeGrip->move(W - (kGripSize - 1), H - (kGripSize - 1));
    m_pSizeGrip->resize(kGripSize, kGripSize);
    QDialog::resizeEvent(event);
}

void CPopupFormBase::paintBackground(QPainter& painter, int W, int H) const
{
    QPolygon band;
    QPolygon body;
    if (m_iPlacement == 0) {
        band << QPoint(1, 1) << QPoint(1, kBandHeight) << QPoint(W, kBandHeight) << QPoint(W, 1);
        body << QPoint(1, kBandHeight) << QPoint(1, H) << QPoint(W, H) << QPoint(W, kBandHeight);
    } else if (m_iPlacement == 1) {
        // Truncation makes this W - 12 (W = 200 gives 188), level with the body's right edge. The
        // band continues from there to an arrow tip at W, pointing right.
        const int x0 = static_cast<int>(W - 11.55 + 0.5);
        band << QPoint(x0, 0) << QPoint(W - 12, 10) << QPoint(W, 17) << QPoint(W - 12, 23)
             << QPoint(W - 12, kBandHeight) << QPoint(0, kBandHeight) << QPoint(0, 0);
        body << QPoint(W - 12, kBandHeight) << QPoint(W - 12, H) << QPoint(0, H) << QPoint(0, kBandHeight);
    } else {
        // Other placements keep the transparent pixmap.
        return;
    }

    QLinearGradient gradient(0, 0, 0, kBandHeight);
    if (s_bUseStyle) {
        painter.setPen(QPen(kBorderGrey, 1, Qt::SolidLine));
        gradient.setColorAt(0, kWhite);
        gradient.setColorAt(1, kOffWhite);
    } else {
        painter.setPen(Qt::NoPen);
        gradient.setColorAt(0, palette().color(QPalette::Current, QPalette::Light));
        gradient.setColorAt(0.5, palette().color(QPalette::Current, QPalette::Light));
        gradient.setColorAt(1, palette().color(QPalette::Current, QPalette::Midlight));
    }
    painter.setBrush(gradient);
    painter.drawPolygon(band, Qt::OddEvenFill);
    // Without the style only the band is painted, and the body area of the pixmap stays
    // transparent.
    if (s_bUseStyle) {
        painter.setBrush(kLightGrey);
        painter.drawPolygon(body);
    }
}

void CPopupFormBase::showEvent(QShowEvent*)
{}
