#ifndef SETTINGSDIALOG_H
#define SETTINGSDIALOG_H

#include "displaysettings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class QSpinBox;
class nonobutton_base;

// Edits every persisted setting on its own copies: default rows and
// columns, click mode, cell size and the five colours, shown as swatches of
// the current cell size, and whether finished clues are greyed out. The caller reads the getters only after Accepted.
class settingsDialog : public QDialog
{
    Q_OBJECT

public:
    settingsDialog(QWidget *parent, int columns, int rows, displaySettings display, int clickMode);
    ~settingsDialog() override;

    int getColumns() const;
    int getRows() const;
    int getClickMode() const;
    displaySettings getDisplaySettings() const;

private slots:
    void setSolid();
    void setBlank();
    void setUndecided();
    void setHintSolid();
    void setHintBlank();
    void setFieldSize();
    void reset();

private:
    // Opens the colour picker on current; a cancelled pick keeps current.
    QColor pickColor(QColor current);
    void resizeSwatches(int size);
    void paintSwatches();

    int columns;
    int rows;
    displaySettings display;

    QSpinBox *columnsBox;
    QSpinBox *rowsBox;
    QLabel *rowsLabel;
    QLabel *columnsLabel;
    QLabel *clickModeLabel;
    QComboBox *clickModeList;
    QSpinBox *fieldSizeBox;
    QLabel *fieldSizeLabel;
    QLabel *solidLabel;
    nonobutton_base *solidSwatch;
    QLabel *blankLabel;
    nonobutton_base *blankSwatch;
    QLabel *undecidedLabel;
    nonobutton_base *undecidedSwatch;
    QLabel *hintSolidLabel;
    nonobutton_base *hintSolidSwatch;
    QLabel *hintBlankLabel;
    nonobutton_base *hintBlankSwatch;
    QPushButton *resetButton;
    QCheckBox *greyFinishedCluesBox;
    QDialogButtonBox *buttonBox;
};

#endif
