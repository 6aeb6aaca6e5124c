#ifndef NONOBUTTON_BASE_H
#define NONOBUTTON_BASE_H

#include <QPushButton>

// A fixed-size square push button of one colour: the base of every cell,
// the settings dialog's colour swatches and the main window's click-state
// buttons. Starts 20 x 20 with the plain QCommonStyle that all of them
// share, no text and no colour.
class nonobutton_base : public QPushButton
{
    Q_OBJECT

public:
    explicit nonobutton_base(QWidget *parent);

    // Paints the background with color's RGB; a non-empty text replaces the
    // button's text, an empty one keeps it.
    void setColor(QColor color, QString text);
    // The colour last set, or an invalid colour before the first.
    QColor color() const;
    // Fixes the button to side x side pixels.
    void setSize(int side);
    // The fixed size: a push button's own hint lays out its text, for
    // every cell of the board at each layout, for a size it never takes.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor face; // invalid until the first setColor: the style's own look
    // The bevel's shades of the face, made as it changes rather than at
    // every paint: a highlight repaints hundreds of cells.
    QColor light;
    QColor dark;
};

#endif
