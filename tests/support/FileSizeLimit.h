#pragma once

// A full disk without root: work runs under a file-size limit (RLIMIT_FSIZE) with SIGXFSZ
// ignored, so a write past the limit fails with the system's "File too large" exactly where a
// full disk would fail with "No space left on device".
#include <QByteArray>
#include <QProcess>
#include <QString>

#include <functional>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

inline void ApplyFileSizeLimit(qint64 limitBytes)
{
    ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit;
    limit.rlim_cur = rlim_t(limitBytes);
    limit.rlim_max = rlim_t(limitBytes);
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

// Lets a process started by process run under the limit.
inline void LimitFileSize(QProcess* process, qint64 limitBytes)
{
    process->setChildProcessModifier([limitBytes] { ApplyFileSizeLimit(limitBytes); });
}

struct TLimitedRun
{
    bool finished = false; // the child ended normally
    bool ok = false; // what work answered
    QString error; // the error text work gave
};

// Runs work in a child process under the limit; its answer and error text come back through a
// pipe. The child never returns into the test.
inline TLimitedRun RunWithFileSizeLimit(
    qint64 limitBytes, const std::function<bool(QString*)>& work)
{
    TLimitedRun run;
    int fds[2];
    if (::pipe(fds) != 0)
        return run;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        ApplyFileSizeLimit(limitBytes);
        QString error;
        const bool ok = work(&error);
        const QByteArray message = QByteArray(ok ? "1" : "0") + error.toUtf8();
        qsizetype done = 0;
        while (done < message.size()) {
            const ssize_t n = ::write(fds[1], message.constData() + done, message.size() - done);
            if (n <= 0)
                break;
            done += n;
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    QByteArray message;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        message.append(buffer, n);
    }
    ::close(fds[0]);
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid)
        return run;
    run.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0 && !message.isEmpty();
    run.ok = message.startsWith('1');
    run.error = QString::fromUtf8(message.mid(1));
    return run;
}
#endif
