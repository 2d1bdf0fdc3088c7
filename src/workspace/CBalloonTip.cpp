#include "workspace/CBalloonTip.h"

#include <QBitmap>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace {

constexpr int kIconSize = 18;
constexpr int kCloseSize = 15;

int availableWidth(const QWidget* widget)
{
    return widget->screen()->availableGeometry().width();
}

// Rows below the bubble: room for the arrow.
constexpr int kArrowHeight = 18;
// The arrow's point from the balloon's side, and its width.
constexpr int kArrowOffset = 18;
constexpr int kArrowWidth = 18;
// Gap kept between a balloon and the screen's edge.
constexpr int kScreenGap = 2;

// The bubble's line and fill: the mask is drawn with the same pen.
QPen outlinePen(const QColor& color)
{
    return QPen(QBrush(color), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// The rounded bubble of a w x h balloon; the lowest 18 rows stay outside,
// but for an arrow down from its bottom edge to the balloon's last row.
QPainterPath outline(int w, int h, CBalloonTip::Arrow arrow)
{
    const int bottom = h - kArrowHeight - 1;
    QPainterPath path;
    path.moveTo(7, 0);
    path.lineTo(w - 8, 0);
    path.arcTo(QRectF(w - 15, 0, 14, 14), 90, -90);
    path.lineTo(w - 1, h - 26);
    path.arcTo(QRectF(w - 15, h - 33, 14, 14), 0, -90);
    // The point lies a row below the balloon: a line leaves out its last pixel.
    if (arrow == CBalloonTip::Arrow::Right) {
        path.lineTo(w - kArrowOffset, bottom);
        path.lineTo(w - kArrowOffset, h);
        path.lineTo(w - kArrowOffset - kArrowWidth, bottom);
    } else if (arrow == CBalloonTip::Arrow::Left) {
        path.lineTo(kArrowOffset + kArrowWidth, bottom);
        path.lineTo(kArrowOffset, h);
        path.lineTo(kArrowOffset, bottom);
    }
    path.lineTo(7, bottom);
    path.arcTo(QRectF(0, h - 33, 14, 14), -90, -90);
    path.lineTo(0, 7);
    path.arcTo(QRectF(0, 0, 14, 14), 180, -90);
    return path;
}

} // namespace

CBalloonTip::CBalloonTip(QWidget* parent, QIcon icon, QString title, QString message)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint),
      m_pTitleLabel(new QLabel),
      m_pMessageLabel(new QLabel),
      m_pCloseButton(new QPushButton)
{
    initWindow();

    m_pTitleLabel->setText(title);
    QFont font = m_pTitleLabel->font();
    font.setWeight(QFont::Bold);
    m_pTitleLabel->setFont(font);
    m_pTitleLabel->setTextFormat(Qt::PlainText);

    m_pCloseButton->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    m_pCloseButton->setIconSize(QSize(kCloseSize, kCloseSize));
    m_pCloseButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pCloseButton->setFixedSize(kCloseSize, kCloseSize);
    connect(m_pCloseButton, &QPushButton::clicked, this, &CBalloonTip::closeButtonClicked);

    m_pMessageLabel->setText(message);
    m_pMessageLabel->setTextFormat(Qt::PlainText);
    m_pMessageLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    fitMessage();

    auto* layout = new QGridLayout;
    if (!icon.isNull()) {
        auto* iconLabel = new QLabel;
        iconLabel->setPixmap(icon.pixmap(kIconSize, kIconSize, QIcon::Normal, QIcon::Off));
        iconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        iconLabel->setMargin(2);
        layout->addWidget(iconLabel, 0, 0);
        layout->addWidget(m_pTitleLabel, 0, 1);
    } else {
        layout->addWidget(m_pTitleLabel, 0, 0, 1, 2);
    }
    layout->addWidget(m_pCloseButton, 0, 2);
    layout->addWidget(m_pMessageLabel, 1, 0, 1, 3);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(3, 3, 3, 3);
    setLayout(layout);
}

CBalloonTip::CBalloonTip(QWidget* parent, QString message)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_pMessageLabel(new QLabel)
{
    initWindow();

    m_pMessageLabel->setText(message);
    m_pMessageLabel->setTextFormat(Qt::PlainText);
    m_pMessageLabel->setAlignment(Qt::AlignCenter);
    m_pMessageLabel->setWordWrap(true);
    fitMessage();

    auto* layout = new QGridLayout;
    layout->addWidget(m_pMessageLabel, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(3, 3, 3, 3);
    setLayout(layout);
}

CBalloonTip::~CBalloonTip() = default;

void CBalloonTip::initWindow()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 255, 128));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    connect(&m_timer, &QTimer::timeout, this, &CBalloonTip::timerEvent);
}

// The message label's size for its text: a message-only balloon is half the
// available width wide; a titled one between a quarter and a third of it.
void CBalloonTip::fitMessage()
{
    QLabel* label = m_pMessageLabel;
    // The last fit's size would bound the new one.
    label->setMinimumSize(0, 0);
    label->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (!m_pTitleLabel) {
        const int width = availableWidth(label) / 2;
        label->setFixedSize(width, label->heightForWidth(width));
        return;
    }
    label->setWordWrap(false);
    const int limit = availableWidth(label) / 3;
    if (label->sizeHint().width() > limit) {
        label->setWordWrap(true);
        label->setFixedSize(limit, label->heightForWidth(limit));
    }
    if (label->sizeHint().width() < (3 * limit) / 4)
        label->setFixedWidth((3 * limit) / 4);
}

void CBalloonTip::setText(QString text)
{
    m_pMessageLabel->setText(text);
    fitMessage();
}

void CBalloonTip::showBalloon(QPoint pos, int msecs, bool arrowFlag, CBalloonTip** owner)
{
    m_ppOwner = owner;
    const QSize size = fitToMargins(QMargins(4, 3, 4, 3));
    move(pos.x() - (size.width() + 18) / 2, arrowFlag ? pos.y() - size.height() : pos.y());
    shapeAndShow(Arrow::None, msecs);
}

void CBalloonTip::showBalloonOnScreen(QPoint pos, int msecs, bool arrowFlag)
{
    m_ppOwner = nullptr;
    const QSize size = fitToMargins(QMargins(4, 3, 4, kArrowHeight + 3));
    const int w = size.width();
    const QScreen* screen = QGuiApplication::screenAt(pos);
    const QRect area = (screen ? screen : QGuiApplication::primaryScreen())->geometry();
    const bool atLeft = pos.x() - kArrowOffset + w - 1 <= area.right() - kScreenGap;
    const int left = atLeft ? qMax(pos.x() - kArrowOffset, area.left() + kScreenGap)
                            : qMin(pos.x() - w + kArrowOffset, area.right() - w - kScreenGap);
    move(left, pos.y() - size.height());
    const Arrow arrow = !arrowFlag ? Arrow::None : atLeft ? Arrow::Left : Arrow::Right;
    shapeAndShow(arrow, msecs);
}

QSize CBalloonTip::fitToMargins(const QMargins& margins)
{
    setContentsMargins(margins);
    updateGeometry();
    // A shown balloon takes its new fixed size now, not on the next layout pass.
    layout()->activate();
    return sizeHint();
}

void CBalloonTip::shapeAndShow(Arrow arrow, int msecs)
{
    m_arrow = arrow;
    applyMask();
    if (m_timer.isActive())
        m_timer.stop();
    if (msecs > 0)
        m_timer.start(msecs);
    show();
}

// Only the outline's inside takes clicks and is shown, at the balloon's
// present size: a later resize reshapes it, so no unpainted row shows.
void CBalloonTip::applyMask()
{
    QBitmap bitmap(size());
    bitmap.fill(Qt::color0);
    {
        QPainter painter(&bitmap);
        painter.setPen(outlinePen(Qt::color1));
        painter.setBrush(QBrush(Qt::color1));
        painter.drawPath(outline(width(), height(), m_arrow));
    }
    setMask(bitmap);
}

// Every close, the balloon's own or one from outside (the window manager,
// a log-out closing all windows), deletes it: the owner forgets it first.
void CBalloonTip::closeEvent(QCloseEvent* event)
{
    // Once told, the owner's pointer may come to hold another balloon.
    if (m_ppOwner) {
        *m_ppOwner = nullptr;
        m_ppOwner = nullptr;
    }
    QWidget::closeEvent(event);
}

void CBalloonTip::timerEvent()
{
    m_timer.stop();
    close();
}

void CBalloonTip::closeButtonClicked()
{
    emit ManuallyClosed();
    close();
}

void CBalloonTip::mousePressEvent(QMouseEvent* event)
{
    close();
    if (event->button() == Qt::LeftButton)
        emit MessageClicked();
}

void CBalloonTip::resizeEvent(QResizeEvent*)
{
    applyMask();
}

void CBalloonTip::paintEvent(QPaintEvent*)
{
    const QColor window = palette().color(QPalette::Current, QPalette::Window);
    QPainter painter(this);
    painter.setPen(outlinePen(window.darker(160)));
    painter.setBrush(window);
    painter.drawPath(outline(width(), height(), m_arrow));
}
