/*
 * Draws a ring of eight buttons with curved labels and reports a click by the button's index. The
 * index runs clockwise from 3 o'clock and is shared by the labels, pictures, flags, outlines and
 * rectangles, so their orders must agree. A resize or a language change goes through rebuild(),
 * which caches everything that depends on size or text; paintEvent() then picks a picture and fill
 * for each button from its flags. Mouse presses are matched to a sector with the same gap that the
 * outlines use.
 */
#include "dashboard/CRoundButtons.h"

#include "dashboard/DialMath.h"
#include "dashboard/DialPainting.h"
#include "dashboard/makerWebShop.h"

#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

// The position is the button's index, in the same order as the texts in fillLabels().
const char* const kStems[8] = {"build_level", "fillament", "dashboard", "settings",
                               "select_file", "jog_mode",  "camera",    "vendaro"};
const QString kLogo = QStringLiteral(":/home/Images/logo.png");

double bisector(int sector)
{
    // Each sector is an eighth of a turn, about 0.7854 radians. Sector 0 gives 22.5 degrees; as y
    // grows downwards on screen, sectors 0 to 3 fill the lower half and 4 to 7 the upper.
    return (sector + 0.5) * 0.7853975;
}

} // namespace

CRoundButtons::CRoundButtons(QWidget* parent) : QWidget(parent)
{
    fillLabels();
    // True also creates the flags, so they can be set before the widget has been shown.
    loadImages(true);
}

CRoundButtons::~CRoundButtons()
{
    delete m_pBackground;
}

// The texts are translated when this runs, so a language change has to run it again.
void CRoundButtons::fillLabels()
{
    m_labels = QStringList{tr("build level"), tr("filament"), tr("dashboard"), tr("setting"),
                           tr("select file"), tr("jog mode"), tr("camera"),    makerWebShopHost()};
}

QPixmap CRoundButtons::scaledPicture(const QString& path) const
{
    const QImage image(path);
    // The pictures are drawn for a widget 480 wide: at 240 a picture of 100 x 60 becomes 50 x 30.
    const float s = m_fWidth == 0 ? 1.0f : m_fWidth / 480.0f;
    const int w = int(image.width() * s);
    const int h = int(image.height() * s);
    // A missing picture, or one that would shrink to nothing, gives a null pixmap. It still takes
    // its place in the list, so the indexes hold, and paintEvent() skips it.
    if (image.isNull() || w <= 0 || h <= 0)
        return QPixmap();
    return QPixmap::fromImage(image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void CRoundButtons::loadImages(bool init)
{
    m_offPictures.clear();
    m_onPictures.clear();
    m_disabledPictures.clear();
    m_sourceRects.clear();
    const auto load = [this](QList<QPixmap>& list, const char* state) {
        for (const char* stem : kStems)
            list.append(scaledPicture(QStringLiteral(":/home/Images/%1_%2.png").arg(stem, state)));
    };
    load(m_offPictures, "off");
    load(m_onPictures, "on");
    load(m_disabledPictures, "dis");
    for (const QPixmap& picture : qAsConst(m_offPictures)) {
        // The off picture's size serves for the on and disabled pictures too.
        m_sourceRects.append(QRect(0, 0, picture.width(), picture.height()));
        // The flags are added only once; later reloads replace the pictures and keep the buttons'
        // states.
        if (init) {
            m_enabled.append(true);
            m_checkable.append(false);
            m_checked.append(false);
        }
    }
}

// Emits no clicked(). An index out of range changes nothing, and the flag shows only on a
// checkable button.
void CRoundButtons::setChecked(int iButtonIndex, bool bChecked)
{
    if (iButtonIndex >= 0 && iButtonIndex < m_checked.size())
        m_checked[iButtonIndex] = bChecked;
    update();
}

void CRoundButtons::setButtonEnabled(int index, bool enabled, bool update)
{
    if (index >= 0 && index < m_enabled.size())
        m_enabled[index] = enabled;
    // With update false a caller can change several buttons and repaint once. The parameter hides
    // QWidget::update(), hence the this->.
    if (update)
        this->update();
}

void CRoundButtons::setCheckable(int index, bool checkable)
{
    if (index >= 0 && index < m_checkable.size())
        m_checkable[index] = checkable;
}

bool CRoundButtons::isChecked(int index, bool* ok) const
{
    const bool valid = index >= 0 && index < m_checked.size();
    // ok may be null; it tells an unchecked button from an index that does not exist.
    if (ok)
        *ok = valid;
    return valid && m_checked.at(index);
}

void CRoundButtons::resizeEvent(QResizeEvent*)
{
    rebuild();
}

void CRoundButtons::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The labels are painted into the background, so the new texts must be there before it is
        // rebuilt.
        fillLabels();
        rebuild();
    }
    QWidget::changeEvent(event);
}

void CRoundButtons::rebuild()
{
    m_fWidth = width();
    m_fHeight = height();
    delete m_pBackground;
    m_pBackground = nullptr;
    m_outlines.clear();
    m_targetRects.clear();
    // Without an area the background stays null, and paintEvent() draws nothing.
    if (width() <= 0 || height() <= 0)
        return;

    const float W = m_fWidth;
    const float H = m_fHeight;
    const float m = std::min(W, H);
    m_pBackground = new QPixmap(size());
    m_pBackground->fill(Qt::transparent);
    QPainter painter(m_pBackground);
    painter.setRenderHint(QPainter::Antialiasing);

    const QImage logo(kLogo);
    painter.drawImage(QPoint(int(W * 0.5f - logo.width() / 2), int(H * 0.5f - logo.height() / 2)), logo);

    const QPointF centre(int(W * 0.5f), int(H * 0.5f));
    const int outerShadow = int(m * 0.5f);
    const int ringOuter = int(m * m_fOuterRatio) / 2;
    const int ringInner = int(m * m_fInnerRatio) / 2;
    const int innerShadow = int(m * m_fInnerRatio * 0.6f) / 2;

    QRadialGradient outer(centre, outerShadow, centre);
    // The outer shadow fades from nine tenths of the radius to nothing at the edge; the inner one
    // fades from the ring's inner edge to nothing at 0.6 of that radius.
    outer.setColorAt(0.9, m_shadow);
    outer.setColorAt(1, m_transparentWhite);
    painter.fillPath(DialPainting::annulus(centre, outerShadow, ringOuter), outer);
    painter.fillPath(DialPainting::annulus(centre, ringOuter, ringInner), m_ring);
    QRadialGradient inner(centre, ringInner, centre);
    inner.setColorAt(1, m_shadow);
    inner.setColorAt(0.6, m_transparentWhite);
    painter.fillPath(DialPainting::annulus(centre, ringInner, innerShadow), inner);

    // The labels come before the outlines, because drawLabel() sets m_fGap and sectorOutline()
    // works with it.
    for (int k = 0; k < m_labels.size(); ++k)
        drawLabel(painter, k, m_labels.at(k));
    painter.end();

    loadImages(false);
    for (int k = 0; k < 8; ++k) {
        m_outlines.append(sectorOutline(k));
        const double theta = bisector(k);
        QRect target = m_sourceRects.value(k);
        // The picture is centred on the sector's bisector at 0.3 of the shorter side. In a 480 x
        // 480 widget that is 144 from the middle, so sector 0 has its centre at (373, 295).
        target.moveCenter(
            QPoint(int(int(W * 0.5f) + std::cos(theta) * 0.3 * m), int(int(H * 0.5f) + std::sin(theta) * 0.3 * m)));
        m_targetRects.append(target);
    }
}

void CRoundButtons::drawLabel(QPainter& painter, int sector, QString text)
{
    const float W = m_fWidth;
    const float H = m_fHeight;
    const float m = std::min(W, H);
    QFont font(QStringLiteral("times"));
    font.setPointSize(std::max(1, int(W / 480.0f * 18.0f)));
    const QFontMetrics metrics(font);
    const int a = metrics.averageCharWidth();
    // Set before the early return below, so the gap is known even when the ring is too small for
    // text.
    m_fGap = int(metrics.height() * 0.8f);
    const int g = int(m_fGap);

    const int r = int(m * m_fOuterRatio) / 2 - g / 2;
    if (r <= 0)
        return;
    // Letters are spaced by the average width, so n letters span n - 1 steps. With a = 10 and r =
    // 200 the six letters of "camera" span 0.25 radians and start 0.125 before the bisector.
    const float span = float(a) * (text.size() - 1) / r;
    // Letters are placed clockwise, which runs right to left in the lower half; reversed there,
    // the word reads from left to right.
    if (sector < 4)
        std::reverse(text.begin(), text.end());
    float phi = float((sector + 0.5) * 0.7853975 - span / 2);
    const QRectF cell(-a / 2.0, -g / 2.0, a, g);
    for (const QChar c : qAsConst(text)) {
        painter.save();
        painter.translate(W * 0.5 + std::cos(phi) * r, H * 0.5 + std::sin(phi) * r);
        // Keeps letters upright: 90 + 270 at the bottom and 270 + 90 at the top both make a full
        // turn.
        painter.rotate(phi * DialMath::kRadToDeg + (sector < 4 ? 270 : 90));
        painter.drawText(cell, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, QString(c));
        painter.restore();
        phi += float(a) / r;
    }
}

QPainterPath CRoundButtons::sectorOutline(int k) const
{
    const float W = m_fWidth;
    const float H = m_fHeight;
    const float m = std::min(W, H);
    const float g = m_fGap;
    // One and a half gaps are left free at the outside for the label, and half a gap at the
    // inside.
    const float rOut = m * m_fOuterRatio * 0.5f - 1.5f * g;
    const float rIn = m * m_fInnerRatio * 0.5f + 0.5f * g;
    const int dOut = int(2 * rOut);
    const int dIn = int(2 * rIn);
    const double theta = bisector(k);
    // Moving the corner half a gap outwards along the bisector leaves a space between neighbouring
    // sectors.
    const int cx = int(W * 0.5f + int(std::cos(theta) * g / 2));
    const int cy = int(H * 0.5f + int(std::sin(theta) * g / 2));
    const float a0 = DialMath::roundMenuStartAngle(k);
    const float a1 = DialMath::roundMenuEndAngle(k);

    QPainterPath outer;
    outer.setFillRule(Qt::WindingFill);
    outer.moveTo(cx, cy);
    // Qt's arc angles run counter-clockwise, so the start is negated and a0 - a1 is a clockwise
    // sweep.
    outer.arcTo(QRectF(int(cx - rOut), int(cy - rOut), dOut, dOut), -a0, a0 - a1);

    float start = -a0;
    float sweep = a0 - a1;
    // The cut-out is 1.1 degrees wider than the sector, before its start for 2 to 4 and past its
    // end from 5 on. For sector 2 with angles 90 and 135 it starts at -88.9 and sweeps -46.1,
    // still ending at -135.
    if (k >= 2 && k <= 4) {
        start = 1.1f - a0;
        sweep = a0 - a1 - 1.1f;
    } else if (k >= 5) {
        sweep = a0 - a1 - 1.1f;
    }
    QPainterPath inner;
    inner.setFillRule(Qt::WindingFill);
    inner.moveTo(cx, cy);
    inner.arcTo(QRectF(int(cx - rIn), int(cy - rIn), dIn, dIn), start, sweep);
    return outer.subtracted(inner);
}

void CRoundButtons::paintEvent(QPaintEvent*)
{
    if (!m_pBackground)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPixmap(0, 0, *m_pBackground);
    for (int k = 0; k < m_outlines.size() && k < m_offPictures.size(); ++k) {
        const QPixmap* picture = &m_offPictures.at(k);
        QColor fill = m_sectorBlue;
        if (!m_enabled.at(k)) {
            picture = &m_disabledPictures.at(k);
            // Disabled comes first, whatever the checked or pressed state.
            fill = m_disabledBlue;
        } else if (m_checkable.at(k) ? m_checked.at(k) : m_iPressed == k) {
            picture = &m_onPictures.at(k);
            // An invalid colour means no fill: the on picture is drawn straight on the background.
            fill = QColor();
        }
        if (fill.isValid())
            painter.fillPath(m_outlines.at(k), fill);
        if (!picture->isNull())
            painter.drawPixmap(m_targetRects.at(k), *picture, m_sourceRects.at(k));
    }
}

void CRoundButtons::mousePressEvent(QMouseEvent* event)
{
    const int sector = DialMath::roundMenuSector(event->x(), event->y(), m_fWidth, m_fHeight, m_fGap);
    if (sector < 0 || sector >= m_checkable.size())
        return;
    m_iPressed = sector;
    // The flip happens on the press, so a slot for clicked() already reads the new state from
    // isChecked().
    if (m_checkable.at(sector))
        m_checked[sector] = !m_checked.at(sector);
    update();
}

void CRoundButtons::mouseReleaseEvent(QMouseEvent*)
{
    if (m_iPressed == -1)
        return;
    // The button that was pressed is reported, wherever the pointer is released; a disabled one
    // stays silent.
    const int index = m_iPressed;
    if (m_enabled.at(index))
        emit clicked(index);
    m_iPressed = -1;
    update();
}
