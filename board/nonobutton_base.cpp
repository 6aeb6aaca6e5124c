#include "nonobutton_base.h"

#include <QCommonStyle>

nonobutton_base::nonobutton_base(QWidget *parent)
    : QPushButton(parent), ownStyle(new QCommonStyle)
{
    setStyle(ownStyle);
    setMinimumSize(20, 20);
    setMaximumSize(20, 20);
}

// A user may have installed another style since; ours is deleted all the same.
nonobutton_base::~nonobutton_base()
{
    delete ownStyle;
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
