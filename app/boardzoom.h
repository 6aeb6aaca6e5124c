#ifndef BOARDZOOM_H
#define BOARDZOOM_H

#include "settingsstore.h"

#include <QObject>

// The cell size the running board is shown at. It starts at the size the
// settings store and comes back to it with every new board; the player
// zooms in and out from there (the View menu, Ctrl with the wheel over the
// board), and a puzzle file's board larger than the screen starts smaller.
// Zooming never changes the stored size.
class boardZoom : public QObject
{
    Q_OBJECT

public:
    // Below this a cell is too small to hit surely with the pointer; a
    // board that does not fit at it scrolls.
    static constexpr int smallestCell = 12;
    static constexpr int largestCell = settingsStore::maximumFieldSize;

    explicit boardZoom(QObject *parent = nullptr);

    int size() const { return shown; }
    int storedSize() const { return stored; }
    bool canZoomIn() const { return shown < largestCell; }
    bool canZoomOut() const { return shown > smallestCell; }

    // A new stored size, from the settings; the board is shown at it.
    void setStoredSize(int size);
    // Each emits changed() when the size changes.
    void zoomIn();
    void zoomOut();
    void actualSize();
    // The largest size up to the stored one at which cells lines of cells
    // and fixed pixels besides take no more than room; never below
    // smallestCell.
    int fittingSize(int cells, int fixed, int room) const;
    void setSize(int size);

    // Turns Ctrl with the wheel over the watched widget into zooming.
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void changed(int size);

private:
    int stored = 20;
    int shown = 20;
};

#endif
