#pragma once
// A CUPS scheduler of the test's own: its configuration, spool and logs in a temporary
// folder, reachable only through its own socket, so that the machine's own CUPS is never
// touched. It goes when the object goes, and with the test process if that dies first.

#include <memory>
#include <string>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class PrivateCupsd {
public:
    PrivateCupsd();
    ~PrivateCupsd();
    PrivateCupsd(const PrivateCupsd&) = delete;
    PrivateCupsd& operator=(const PrivateCupsd&) = delete;

    // Starts the scheduler and waits until it answers; false with the reason in error.
    bool Start(std::string& error);
    void Stop();

    // Adds a queue with default options ("name=value") and makes it the scheduler's
    // default destination.
    bool AddDefaultPrinter(const QString& name, const QString& deviceUri, const QString& ppd,
                           const QStringList& options, std::string& error);

    // Runs a CUPS client tool against this scheduler: its exit status and its output.
    int RunTool(const QString& tool, const QStringList& arguments, QString* output = nullptr);

    // True once no job is pending or printing.
    bool Idle();

    QString Socket() const;
    // The documents of every job so far, as the spooler received them, oldest first.
    QStringList JobDocuments() const;
    // The end of the scheduler's error log, to explain a failure.
    QString LogTail() const;

private:
    QTemporaryDir m_root;
    std::unique_ptr<QProcess> m_daemon;
};
