#include "nonobutton_base.h"

#include <QCommonStyle>
#include <QCoreApplication>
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

// The face and its bevel take the shades that a "background-color" style
// sheet would give them, so a button looks the same as one coloured by a
// sheet, pixel for pixel; a palette only repaints the button, where a
// sheet re-polishes it, which cost a 30 x 30 board a third of a second.
void nonobutton_base::setColor(QColor color, QString text)
{
    if (!text.isEmpty())
        setText(text);
    const QColor face = QColor::fromRgb(color.rgb()); // the alpha is not used
    if (palette().color(QPalette::Button) == face && testAttribute(Qt::WA_SetPalette))
        return;
    QPalette shades = palette();
    shades.setColor(QPalette::Button, face);
    shades.setColor(QPalette::Window, face);
    shades.setColor(QPalette::Light, face.lighter(115));
    shades.setColor(QPalette::Midlight, face.lighter(107));
    shades.setColor(QPalette::Dark, face.darker(150));
    shades.setColor(QPalette::Shadow, face.darker(300));
    setPalette(shades);
}

QColor nonobutton_base::color() const
{
    return testAttribute(Qt::WA_SetPalette) ? palette().color(QPalette::Button) : QColor();
}

void nonobutton_base::setSize(int side)
{
    setMinimumSize(side, side);
    setMaximumSize(side, side);
}

// A blank face has no text to lay out and draw, and most cells are blank:
// without focus, such a button is its bevel alone.
void nonobutton_base::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const bool bevelOnly = option.text.trimmed().isEmpty() && option.icon.isNull()
        && !(option.state & QStyle::State_HasFocus);
    painter.drawControl(bevelOnly ? QStyle::CE_PushButtonBevel : QStyle::CE_PushButton, option);
}
