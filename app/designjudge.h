#ifndef DESIGNJUDGE_H
#define DESIGNJUDGE_H

#include "designverdict.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class QThread;

// Judges a picture being drawn off the window's thread, one picture at a
// time: a picture handed in while another is judged stops that judging,
// and only the newest picture's verdict is told. No widget is made here.
class designJudge : public QObject
{
    Q_OBJECT

public:
    designJudge();
    // Stops a judging under way and waits for its thread.
    ~designJudge() override;

    // picture as judgeDesign takes it.
    void judge(int columns, std::vector<linemask> picture);
    // Whether a verdict is still to come.
    bool busy() const { return worker != nullptr; }
    // The newest picture's verdict, once judged has been sent.
    const designverdict &verdict() const { return told; }

signals:
    void judged();

private:
    struct request
    {
        int columns;
        std::vector<linemask> picture;
    };
    void startNext();
    void finished();

    std::unique_ptr<QThread> worker;
    std::optional<request> pending;
    std::atomic<bool> stop{false};
    designverdict reached; // written by the worker, read once it is done
    designverdict told;
};

#endif
