#include "nonobutton_base.h"

#include <QCommonStyle>
#include <QCoreApplication>
#include <QPointer>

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
}

void nonobutton_base::setColor(QColor color, QString text)
{
    if (!text.isEmpty())
        setText(text);
    const QString sheet = QStringLiteral("background-color: rgb(%1, %2, %3)")
                              .arg(color.red())
                              .arg(color.green())
                              .arg(color.blue());
    // Setting a sheet re-parses and re-polishes it even when it is unchanged,
    // which a hover over a highlighted line would do for every cell.
    if (sheet != styleSheet())
        setStyleSheet(sheet);
}

void nonobutton_base::setSize(int side)
{
    setMinimumSize(side, side);
    setMaximumSize(side, side);
}
