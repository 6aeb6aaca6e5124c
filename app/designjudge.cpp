#include "designjudge.h"

#include <QThread>

designJudge::designJudge() = default;

designJudge::~designJudge()
{
    stop = true;
    if (worker)
        worker->wait();
}

// The running judging is stopped rather than waited for: its picture is
// already out of date. Its thread's end starts the newest request.
void designJudge::judge(int columns, std::vector<linemask> picture)
{
    pending = request{columns, std::move(picture)};
    if (worker) {
        stop = true;
        return;
    }
    startNext();
}

void designJudge::startNext()
{
    request job = std::move(*pending);
    pending.reset();
    stop = false;
    worker.reset(QThread::create([this, job = std::move(job)] {
        reached = judgeDesign(job.columns, job.picture, [this] { return stop.load(); });
    }));
    // Queued: the thread has left its function when this runs.
    connect(worker.get(), &QThread::finished, this, &designJudge::finished, Qt::QueuedConnection);
    worker->start();
}

void designJudge::finished()
{
    worker->wait();
    worker.reset();
    if (pending) {
        startNext();
        return;
    }
    told = std::move(reached);
    emit judged();
}
