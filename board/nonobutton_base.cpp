#include "nonobutton_base.h"

#include <QCommonStyle>
#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

// One style for every button, made on first use and owned by the
// application. A widget uses its style until the end of QWidget's
// destructor (a focused one handles its focus-out there), so no button may
// delete it; widgets all go before the application, which then deletes it.
// An application made after that one gets a style of its own.
QStyle *sharedStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = new QCommonStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

} // namespace

nonobutton_base::nonobutton_base(QWidget *parent) : QPushButton(parent)
{
    setStyle(sharedStyle());
    setMinimumSize(20, 20);
    setMaximumSize(20, 20);
    // The bevel covers every pixel, so nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// A style sheet re-polished its button at every change of colour, which
// cost a 30 x 30 board a third of a second; a new face only repaints.
void nonobutton_base::setColor(QColor color, QString text)
{
    if (!text.isEmpty())
        setText(text);
    const QColor newFace = QColor::fromRgb(color.rgb()); // the alpha is not used
    if (newFace == face)
        return;
    face = newFace;
    light = face.lighter(115);
    dark = face.darker(150);
    update();
}

QColor nonobutton_base::color() const
{
    return face;
}

void nonobutton_base::setSize(int side)
{
    setMinimumSize(side, side);
    setMaximumSize(side, side);
}

QSize nonobutton_base::sizeHint() const
{
    return minimumSize();
}

QSize nonobutton_base::minimumSizeHint() const
{
    return minimumSize();
}

// The look of a "background-color" style sheet on the common style, pixel
// for pixel: the face with a one-pixel bevel, lit from the top left, in the
// shades such a sheet gives a palette. A blank face, the look of most
// cells, is drawn here directly; one with a text, focus or a pressed state
// goes through the style with those shades.
void nonobutton_base::paintEvent(QPaintEvent *)
{
    if (!face.isValid()) {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        painter.drawControl(QStyle::CE_PushButton, option);
        return;
    }
    if (text().trimmed().isEmpty() && icon().isNull() && !hasFocus() && !isDown() && !isChecked()
        && !isDefault()) {
        // A shade that equals the face gives way to the next one, as in the style.
        const QColor bevelDark = dark == face ? face.darker(300) : dark;
        const QColor bevelLight = light == face ? face.lighter(107) : light;
        const int w = width();
        const int h = height();
        QPainter painter(this);
        painter.fillRect(rect(), face);
        painter.fillRect(0, 0, w - 1, 1, bevelLight);
        painter.fillRect(0, 0, 1, h - 1, bevelLight);
        painter.fillRect(0, h - 1, w, 1, bevelDark);
        painter.fillRect(w - 1, 0, 1, h - 1, bevelDark);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.palette.setColor(QPalette::Button, face);
    option.palette.setColor(QPalette::Window, face);
    option.palette.setColor(QPalette::Light, light);
    option.palette.setColor(QPalette::Midlight, face.lighter(107));
    option.palette.setColor(QPalette::Dark, dark);
    option.palette.setColor(QPalette::Shadow, face.darker(300));
    painter.drawControl(QStyle::CE_PushButton, option);
}
